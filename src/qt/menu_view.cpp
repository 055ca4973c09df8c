// A menu without a parent is an entry of the menu bar; a menu under another is an entry of that
// menu's drop-down, which exists once the first entry arrives. "-" is a separator.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "forms/form.h"
#include "qt/control_views.h"
#include "qt/convert.h"
#include "qt/form_view.h"

namespace qtview {

namespace {

using forms::Prop;

// Owns one QAction, plus a QMenu once a child menu asks for a drop-down; it has no widget of its
// own.
class MenuView : public ControlView {
public:
    MenuView(FormView& f, forms::Menu& c) : ControlView(f, c), action_(new QAction(&f)) {
        QObject::connect(action_, &QAction::triggered, action_, [this] { clickFromUser(); });
        if (!c.parent()) {
            f.menuBar()->addAction(action_);
        } else if (c.parent()->kind() == forms::Kind::Menu) {
            if (auto* parent = dynamic_cast<MenuView*>(f.viewOf(*c.parent()))) parent->submenu()->addAction(action_);
        }
    }
    // The view owns the action and the drop-down; menu_ may still be null, which delete allows.
    ~MenuView() override {
        delete action_;
        delete menu_;
    }
    QWidget* widget() const override { return nullptr; }

    QMenu* submenu() {
        if (!menu_) {
            menu_ = new QMenu;
            // The drop-down takes the action's current text; later captions reach it under
            // Prop::Text.
            menu_->setTitle(action_->text());
            QObject::connect(menu_, &QMenu::aboutToShow, menu_, [this] {
                // A bar menu counts as clicked when it opens; drop-downs nested deeper do not.
                if (!control_ || control_->parent()) return;  // only the bar's menus click when opened
                clickFromUser();
            });
            action_->setMenu(menu_);
        }
        return menu_;
    }

    void apply(Prop p) override {
        // Without a control nothing is applied.
        if (!control_) return;
        auto& m = static_cast<forms::Menu&>(*control_);
        switch (p) {
            case Prop::Text:
                // A caption of "-" makes the action a separator; its text is still set.
                action_->setSeparator(m.caption() == "-");
                action_->setText(qs(m.caption()));
                if (menu_) menu_->setTitle(qs(m.caption()));
                break;
            case Prop::Visible:
                action_->setVisible(m.visible());
                // Showing or hiding an entry of the bar has the form update its menu bar.
                if (!m.parent()) form_.updateMenuBar();
                break;
            case Prop::Enabled: action_->setEnabled(m.enabled()); break;
            case Prop::Value:
                action_->setCheckable(m.checked());
                action_->setChecked(m.checked());
                break;
            default: break;
        }
    }

private:
    QAction* action_;
    QMenu* menu_ = nullptr;
};

}  // namespace

std::unique_ptr<ControlView> makeMenuView(FormView& f, forms::Control& c) {
    return std::make_unique<MenuView>(f, static_cast<forms::Menu&>(c));
}

}  // namespace qtview
