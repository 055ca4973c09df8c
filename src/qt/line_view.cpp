// A line between two points, drawn in the control's fore colour; clicks go through it.
#include "qt/control_views.h"
#include "qt/convert.h"
#include "qt/form_view.h"
#include "qt/painted_widget.h"
#include "qt/widget_view.h"

namespace qtview {

namespace {

class LineView : public WidgetView<PaintedWidget, forms::Line> {
public:
    LineView(FormView& f, forms::Line& c) : WidgetView(f, c, new PaintedWidget) {
        w_->setAttribute(Qt::WA_TransparentForMouseEvents);
        w_->paint = [this](QPainter& p) {
            p.setPen(colour_);
            p.drawLine(line_);
        };
    }

protected:
    void applyKind(forms::Prop p) override {
        if (p == forms::Prop::Other || p == forms::Prop::Value) applyGeometry();
    }
    // A line lies between its two end points; the widget is the box around them.
    void applyGeometry() override {
        const forms::Line& l = model();
        const Scale& s = form_.scale();
        QPoint a(s.px(l.x1), s.px(l.y1)), b(s.px(l.x2), s.px(l.y2));
        QRect box = QRect(a, b).normalized().adjusted(0, 0, 1, 1);
        w_->setGeometry(box);
        line_ = QLine(a - box.topLeft(), b - box.topLeft());
        w_->update();
    }
    void applyColours() override {
        colour_ = toQColor(model().foreColor());
        w_->update();
    }

private:
    QLine line_;  // in the widget's coordinates
    QColor colour_;
};

}  // namespace

std::unique_ptr<ControlView> makeLineView(FormView& f, forms::Control& c) {
    return std::make_unique<LineView>(f, static_cast<forms::Line&>(c));
}

}  // namespace qtview
