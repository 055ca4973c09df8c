// A timer: ticks while it is enabled with an interval and its form is shown.
#include <QTimer>

#include "forms/form.h"
#include "qt/control_views.h"
#include "qt/form_view.h"

namespace qtview {

namespace {

// Runs no widget: it only drives a QTimer that raises Tick on its control, and every apply call
// decides again whether that timer should run.
class TimerView : public ControlView {
public:
    TimerView(FormView& f, forms::Timer& c) : ControlView(f, c), timer_(new QTimer(&f)) {
        QObject::connect(timer_, &QTimer::timeout, timer_, [this] {
            // Attachment is tested again after the Tick handler, since the handler may have
            // detached the view; apply(Value) then picks up any change the handler made to
            // enabled, interval or the form's visibility.
            if (attached() && form_.alive()) form_.form()->raise(*control_, forms::Event::Tick);
            if (attached()) apply(forms::Prop::Value);
        });
    }
    ~TimerView() override { delete timer_; }
    QWidget* widget() const override { return nullptr; }
    void apply(forms::Prop) override {
        if (!control_) return;
        auto& t = static_cast<forms::Timer&>(*control_);
        bool run = t.enabled() && t.interval() > 0 && form_.alive() && form_.form()->visible() && form_.isVisible();
        if (!run) {
            timer_->stop();
        } else if (!timer_->isActive() || timer_->interval() != t.interval()) {
            timer_->start(t.interval());
        }
    }
    void detach() override {
        // Stopping first means no further timeout can raise Tick once the control is gone.
        timer_->stop();
        ControlView::detach();
    }

private:
    QTimer* timer_;
};

}  // namespace

std::unique_ptr<ControlView> makeTimerView(FormView& f, forms::Control& c) {
    return std::make_unique<TimerView>(f, static_cast<forms::Timer&>(c));
}

}  // namespace qtview
