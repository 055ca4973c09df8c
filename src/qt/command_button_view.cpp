// A command button: its caption and picture; a click raises Click.
#include <QPushButton>

#include "qt/control_views.h"
#include "qt/convert.h"
#include "qt/form_view.h"
#include "qt/widget_view.h"

namespace qtview {

namespace {

// Shows a forms::CommandButton as a QPushButton whose clicks reach the model as its Click, through
// the user-action path.
class CommandButtonView : public WidgetView<QPushButton, forms::CommandButton> {
public:
    CommandButtonView(FormView& f, forms::CommandButton& c) : WidgetView(f, c, new QPushButton) {
        // With autoDefault off, focus alone does not make this the button that Enter presses in a
        // dialog.
        w_->setAutoDefault(false);
        QObject::connect(w_, &QPushButton::clicked, w_, [this] { clickFromUser(); });
    }

protected:
    void applyKind(forms::Prop p) override {
        if (p == forms::Prop::Text) w_->setText(plainCaption(model().caption()));
        if (p == forms::Prop::Picture) {
            QPixmap pic = FormView::picture(model().picture());
            // A null pixmap clears the icon instead of leaving the previous picture.
            w_->setIcon(pic.isNull() ? QIcon() : QIcon(pic));
        }
    }
};

}  // namespace

std::unique_ptr<ControlView> makeCommandButtonView(FormView& f, forms::Control& c) {
    return std::make_unique<CommandButtonView>(f, static_cast<forms::CommandButton&>(c));
}

}  // namespace qtview
