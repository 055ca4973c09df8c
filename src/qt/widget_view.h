// A view whose control is shown by one widget, made with the view and placed at once: the shape
// that most kinds of control share.
#pragma once

#include "qt/control_view.h"

namespace qtview {

// W: the widget; M: the control's class in the model.
template <class W, class M>
class WidgetView : public ControlView {
public:
    WidgetView(FormView& f, M& c, W* w) : ControlView(f, c), w_(w) { adopt(w_); }
    QWidget* widget() const override { return w_; }

protected:
    M& model() const { return static_cast<M&>(*control_); }

    W* w_;
};

}  // namespace qtview
