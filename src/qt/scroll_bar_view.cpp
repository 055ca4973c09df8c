// A scroll bar: its range, steps, thumb size and value; the person's moves set the model's value.
#include <algorithm>

#include <QScrollBar>

#include "qt/control_views.h"
#include "qt/widget_view.h"

namespace qtview {

namespace {

using forms::Prop;

class ScrollBarView : public WidgetView<QScrollBar, forms::ScrollBar> {
public:
    ScrollBarView(FormView& f, forms::ScrollBar& c) : WidgetView(f, c, new QScrollBar) {
        QObject::connect(w_, &QScrollBar::valueChanged, w_, [this](int v) { fromUser([&] { model().setValue(v); }); });
        // The page step shapes the thumb; a click on the track still moves by the large change.
        QObject::connect(w_, &QScrollBar::actionTriggered, w_, [this](int action) {
            if (!attached()) return;
            int large = model().largeChange();
            if (action == QAbstractSlider::SliderPageStepAdd)
                w_->setSliderPosition(std::min(w_->maximum(), w_->value() + large));
            if (action == QAbstractSlider::SliderPageStepSub)
                w_->setSliderPosition(std::max(w_->minimum(), w_->value() - large));
        });
    }

protected:
    void applyKind(Prop p) override {
        const forms::ScrollBar& b = model();
        if (p == Prop::Other) w_->setOrientation(b.vertical() ? Qt::Vertical : Qt::Horizontal);
        if (p == Prop::Value) {
            w_->setRange(b.min(), std::max(b.min(), b.max()));
            w_->setSingleStep(b.smallChange());
            // A thumb of p percent of the track: page / (span + page) = p / 100.
            int span = std::max(b.min(), b.max()) - b.min();
            int thumb = std::clamp(b.thumbPercent(), 1, 99);
            w_->setPageStep(span > 0 ? std::max(1, (thumb * span + (100 - thumb) / 2) / (100 - thumb))
                                     : b.largeChange());
            w_->setValue(b.value());
        }
    }
};

}  // namespace

std::unique_ptr<ControlView> makeScrollBarView(FormView& f, forms::Control& c) {
    return std::make_unique<ScrollBarView>(f, static_cast<forms::ScrollBar&>(c));
}

}  // namespace qtview
