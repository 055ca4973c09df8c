// A combo box: its items, the chosen one and, for an editable combo, the text typed into it.
#include <QComboBox>
#include <QLineEdit>

#include "qt/control_views.h"
#include "qt/convert.h"
#include "qt/widget_view.h"

namespace qtview {

namespace {

using forms::Prop;

// Keeps a QComboBox equal to a forms::ComboBox model: style 0 makes it editable, any other style a
// fixed list.
class ComboBoxView : public WidgetView<QComboBox, forms::ComboBox> {
public:
    ComboBoxView(FormView& f, forms::ComboBox& c) : WidgetView(f, c, new QComboBox) {
        w_->setEditable(c.style() == 0);
        // Enter in the editable box adds no item, so the list always holds only the model's items.
        w_->setInsertPolicy(QComboBox::NoInsert);
        // activated comes only from a choice the person makes, so the model's own index changes
        // never return as user actions.
        QObject::connect(w_, &QComboBox::activated, w_, [this](int i) { fromUser([&] { model().setListIndex(i); }); });
        connectEdit();
    }

protected:
    void applyKind(Prop p) override {
        forms::ComboBox& c = model();
        switch (p) {
            case Prop::Other:
                // Switching editability creates or drops the line edit, so its textEdited is
                // connected again and the shown text re-applied.
                if (w_->isEditable() != (c.style() == 0)) {
                    w_->setEditable(c.style() == 0);
                    connectEdit();
                    applyKind(Prop::Value);
                }
                break;
            case Prop::Items: {
                // clear() drops the current index, which the Value step sets again once the new
                // items are in.
                w_->clear();
                QStringList items;
                for (const auto& s : c.items()) items << qs(s);
                w_->addItems(items);
                applyKind(Prop::Value);
                break;
            }
            case Prop::Text:
            case Prop::Value:
                // Comparing first leaves a widget that already matches the model untouched.
                if (w_->currentIndex() != c.listIndex()) w_->setCurrentIndex(c.listIndex());
                if (w_->isEditable() && w_->currentText() != qs(c.text())) w_->setEditText(qs(c.text()));
                break;
            default: break;
        }
    }

private:
    void connectEdit() {
        // A combo that is not editable has no line edit to connect.
        if (!w_->lineEdit()) return;
        // textEdited comes from typing only, not from setEditText, so the text written here is not
        // sent back to the model.
        QObject::connect(w_->lineEdit(), &QLineEdit::textEdited, w_,
                         [this](const QString& t) { fromUser([&] { model().setText(u8(t)); }); });
    }
};

}  // namespace

std::unique_ptr<ControlView> makeComboBoxView(FormView& f, forms::Control& c) {
    return std::make_unique<ComboBoxView>(f, static_cast<forms::ComboBox&>(c));
}

}  // namespace qtview
