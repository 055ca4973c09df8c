// A check box or an option button: its caption and whether it is ticked; a click raises Click,
// and the model decides what the click changes.
#include <QCheckBox>
#include <QRadioButton>

#include "qt/control_views.h"
#include "qt/convert.h"
#include "qt/widget_view.h"

namespace qtview {

namespace {

class CheckableView : public WidgetView<QAbstractButton, forms::Control> {
public:
    CheckableView(FormView& f, forms::Control& c) : WidgetView(f, c, makeButton(c)) {
        w_->setAutoFillBackground(true);
        QObject::connect(w_, &QAbstractButton::clicked, w_, [this] { clickFromUser(); });
    }

protected:
    void applyKind(forms::Prop p) override {
        if (p == forms::Prop::Text) w_->setText(plainCaption(model().caption()));
        if (p == forms::Prop::Value) w_->setChecked(ticked());
    }

private:
    static QAbstractButton* makeButton(const forms::Control& c) {
        if (c.kind() != forms::Kind::OptionButton) return new QCheckBox;
        auto* option = new QRadioButton;
        option->setAutoExclusive(false);  // the model clears the other options of the container
        return option;
    }
    bool ticked() const {
        if (model().kind() == forms::Kind::OptionButton) return static_cast<forms::OptionButton&>(model()).value();
        return static_cast<forms::CheckBox&>(model()).value() == 1;
    }
};

}  // namespace

std::unique_ptr<ControlView> makeCheckableView(FormView& f, forms::Control& c) {
    return std::make_unique<CheckableView>(f, c);
}

}  // namespace qtview
