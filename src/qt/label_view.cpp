// A label: its caption as plain text, wrapped, aligned as the model says.
#include <QLabel>

#include "qt/control_views.h"
#include "qt/convert.h"
#include "qt/widget_view.h"

namespace qtview {

namespace {

// Shows the model's caption on a QLabel as plain text, so markup in a caption appears as typed.
class LabelView : public WidgetView<QLabel, forms::Label> {
public:
    LabelView(FormView& f, forms::Label& c) : WidgetView(f, c, new QLabel) {
        w_->setTextFormat(Qt::PlainText);
        w_->setWordWrap(true);
        forwardClicks(w_);
    }

protected:
    void applyKind(forms::Prop p) override {
        if (p == forms::Prop::Text) w_->setText(qs(model().caption()));
        // Alignment 1 gives right and 2 gives centre; any other value, such as 0 or 3, gives left.
        // Each is joined with top, so wrapped lines start at the top edge.
        if (p == forms::Prop::Other) {
            const int a = model().alignment();
            Qt::Alignment h = a == 1 ? Qt::AlignRight : a == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
            w_->setAlignment(h | Qt::AlignTop);
        }
    }
    void applyColours() override {
        ControlView::applyColours();
        // After the base colours, a transparent label stops filling its background.
        w_->setAutoFillBackground(!model().transparent());
    }
};

}  // namespace

std::unique_ptr<ControlView> makeLabelView(FormView& f, forms::Control& c) {
    return std::make_unique<LabelView>(f, static_cast<forms::Label&>(c));
}

}  // namespace qtview
