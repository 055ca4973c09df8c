// A progress bar: its range and value, the bar in the control's fore colour.
#include <algorithm>

#include <QProgressBar>

#include "qt/control_views.h"
#include "qt/convert.h"
#include "qt/widget_view.h"

namespace qtview {

namespace {

class ProgressBarView : public WidgetView<QProgressBar, forms::ProgressBar> {
public:
    ProgressBarView(FormView& f, forms::ProgressBar& c) : WidgetView(f, c, new QProgressBar) {
        w_->setTextVisible(false);
    }

protected:
    void applyKind(forms::Prop p) override {
        if (p != forms::Prop::Value) return;
        const forms::ProgressBar& b = model();
        w_->setRange(b.min(), std::max(b.min(), b.max()));
        w_->setValue(b.value());
    }
    // The fore colour is the colour of the bar.
    void applyColours() override {
        ControlView::applyColours();
        QPalette pal = w_->palette();
        pal.setColor(QPalette::Highlight, toQColor(model().foreColor()));
        w_->setPalette(pal);
    }
};

}  // namespace

std::unique_ptr<ControlView> makeProgressBarView(FormView& f, forms::Control& c) {
    return std::make_unique<ProgressBarView>(f, static_cast<forms::ProgressBar&>(c));
}

}  // namespace qtview
