// A tab strip: its tabs across the top and its children, each seen only on its own tab.
#include <QPainter>
#include <QSignalBlocker>
#include <QTabBar>
#include <QWidget>

#include "forms/form.h"
#include "qt/control_views.h"
#include "qt/convert.h"
#include "qt/form_view.h"
#include "qt/widget_view.h"

namespace qtview {

namespace {

using forms::Prop;

// A tab strip holds its children directly; the bar across its top is left out for a strip whose
// tabs the person does not see (a page container).
class TabStripWidget : public QWidget {
public:
    QTabBar* bar;
    TabStripWidget() : bar(new QTabBar(this)) {
        bar->setDrawBase(false);
        // Every tab stays in sight across the strip's width, shortened when space is short.
        bar->setExpanding(true);
        bar->setUsesScrollButtons(false);
        bar->setElideMode(Qt::ElideRight);
        // Narrow padding so that captions fit as they do on the designed strips.
        bar->setStyleSheet(QStringLiteral(
            "QTabBar::tab { padding: 3px 4px; border: 1px solid #a0a0a0; margin-right: -1px; background: #e2e2e2; }"
            "QTabBar::tab:selected { background: palette(window); border-bottom-color: palette(window); }"));
    }
    void placeBar() {
        bar->setGeometry(0, 0, width(), bar->sizeHint().height());
        bar->lower();
    }

protected:
    void resizeEvent(QResizeEvent*) override { placeBar(); }
    void paintEvent(QPaintEvent*) override {
        if (bar->isHidden()) return;
        QPainter p(this);
        p.setPen(palette().color(QPalette::Mid));
        int top = bar->height() - 1;
        p.drawRect(QRect(0, top, width() - 1, height() - 1 - top));
    }
};

class TabStripView : public WidgetView<TabStripWidget, forms::TabStrip> {
public:
    TabStripView(FormView& f, forms::TabStrip& c) : WidgetView(f, c, new TabStripWidget) {
        w_->setAutoFillBackground(true);
        QObject::connect(w_->bar, &QTabBar::tabBarClicked, w_, [this](int i) {
            if (i < 0) return;
            fromUser([&] { model().setActiveTab(i); });
        });
    }

protected:
    void applyKind(Prop p) override {
        forms::TabStrip& t = model();
        QSignalBlocker block(w_->bar);
        switch (p) {
            case Prop::Items:
                while (w_->bar->count() > 0) w_->bar->removeTab(0);
                for (int i = 0; i < t.tabCount(); ++i) w_->bar->addTab(qs(t.tabCaption(i)));
                w_->placeBar();
                applyKind(Prop::Value);
                break;
            case Prop::Other:
                w_->bar->setVisible(!t.tabsHidden());
                w_->update();
                break;
            case Prop::Value:
                if (t.activeTab() >= 0 && t.activeTab() < w_->bar->count()) w_->bar->setCurrentIndex(t.activeTab());
                // Children are seen only on their tab.
                if (form_.alive())
                    for (forms::Control* child : form_.form()->children(control_))
                        if (ControlView* v = form_.viewOf(*child)) v->apply(Prop::Visible);
                break;
            case Prop::Font: w_->placeBar(); break;
            default: break;
        }
    }
};

}  // namespace

std::unique_ptr<ControlView> makeTabStripView(FormView& f, forms::Control& c) {
    return std::make_unique<TabStripView>(f, static_cast<forms::TabStrip&>(c));
}

}  // namespace qtview
