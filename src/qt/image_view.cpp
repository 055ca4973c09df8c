// An image: its picture scaled to the control, transparent around it.
#include <QLabel>

#include "qt/control_views.h"
#include "qt/form_view.h"
#include "qt/widget_view.h"

namespace qtview {

namespace {

class ImageView : public WidgetView<QLabel, forms::Image> {
public:
    ImageView(FormView& f, forms::Image& c) : WidgetView(f, c, new QLabel) {
        w_->setScaledContents(true);
        forwardClicks(w_);
    }

protected:
    void applyKind(forms::Prop p) override {
        if (p == forms::Prop::Picture) w_->setPixmap(FormView::picture(model().picture()));
    }
    void applyColours() override {}  // an image is transparent around its picture
};

}  // namespace

std::unique_ptr<ControlView> makeImageView(FormView& f, forms::Control& c) {
    return std::make_unique<ImageView>(f, static_cast<forms::Image&>(c));
}

}  // namespace qtview
