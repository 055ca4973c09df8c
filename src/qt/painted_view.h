// A view that draws its control itself, from the model, at every paint (frames, picture boxes):
// the surface fills its background, passes clicks on to the form and is painted again when one
// of the given properties changes.
#pragma once

#include <initializer_list>
#include <vector>

#include "qt/painted_widget.h"
#include "qt/widget_view.h"

namespace qtview {

template <class M>
class PaintedView : public WidgetView<PaintedWidget, M> {
public:
    PaintedView(FormView& f, M& c, std::initializer_list<forms::Prop> repaintOn)
        : WidgetView<PaintedWidget, M>(f, c, new PaintedWidget), repaintOn_(repaintOn) {
        this->w_->paint = [this](QPainter& p) {
            if (this->attached()) draw(p);
        };
        this->w_->setAutoFillBackground(true);
        this->forwardClicks(this->w_);
    }

protected:
    void applyKind(forms::Prop p) override {
        for (forms::Prop q : repaintOn_)
            if (p == q) this->w_->update();
    }
    virtual void draw(QPainter& p) = 0;

private:
    std::vector<forms::Prop> repaintOn_;
};

}  // namespace qtview
