/*
 * Carries a control's shared properties from its model to its widget: apply handles one kind of
 * change, sets what every control has and then hands over to the kind's applyKind, while applyAll
 * runs every kind in a fixed order under Busy. Input goes the other way through fromUser, and
 * clickFromUser and the ClickForwarder installed by forwardClicks raise the model's Click or
 * DblClick. The model's parent decides which container of the form holds the widget, and a tab
 * strip parent also decides whether it shows.
 */
#include "qt/control_view.h"

#include <QSignalBlocker>

#include "forms/form.h"
#include "qt/click_forwarder.h"
#include "qt/convert.h"
#include "qt/form_view.h"

namespace qtview {

using forms::Control;
using forms::Kind;
using forms::Prop;

ControlView::ControlView(FormView& form, Control& c) : form_(form), control_(&c) {}

ControlView::~ControlView() = default;

void ControlView::adopt(QWidget* w) {
    w->setParent(form_.containerFor(control_->parent()));
    w->setObjectName(QString::fromStdString(control_->key()));
}

bool ControlView::shownByModel() const {
    if (!control_ || !control_->visible()) return false;
    const Control* p = control_->parent();
    // A child of a tab strip shows only while its own tab is the active one; its visible flag
    // alone is not enough.
    if (p && p->kind() == Kind::TabStrip) return control_->tab() == static_cast<const forms::TabStrip*>(p)->activeTab();
    return true;
}

void ControlView::applyVisibility() {
    if (QWidget* w = widget()) w->setVisible(shownByModel());
}

void ControlView::applyParent() {
    QWidget* w = widget();
    if (!w) return;
    QWidget* want = form_.containerFor(control_->parent());
    // Qt hides a widget when it changes parent and places it relative to the new parent, so
    // geometry and visibility are set again after the move.
    if (w->parentWidget() != want) {
        w->setParent(want);
        applyGeometry();
        applyVisibility();
    }
}

void ControlView::applyGeometry() {
    if (QWidget* w = widget())
        w->setGeometry(form_.scale().rect(control_->left(), control_->top(), control_->width(), control_->height()));
}

void ControlView::applyColours() {
    QWidget* w = widget();
    if (!w) return;
    QPalette pal = w->palette();
    QColor back = toQColor(control_->backColor());
    QColor fore = toQColor(control_->foreColor());
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) pal.setColor(role, back);
    // A disabled control keeps its background and shows its text in the style's grey.
    for (auto group : {QPalette::Active, QPalette::Inactive})
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) pal.setColor(group, role, fore);
    w->setPalette(pal);
}

void ControlView::applyFont() {
    if (QWidget* w = widget()) w->setFont(makeFont(control_->fontName(), control_->fontSize(), control_->bold()));
}

void ControlView::apply(Prop p) {
    if (!control_) return;
    QWidget* w = widget();
    if (!w) return;
    QSignalBlocker block(w);
    switch (p) {
        case Prop::Geometry: applyGeometry(); break;
        case Prop::Visible: applyVisibility(); break;
        case Prop::Enabled: w->setEnabled(control_->enabled()); break;
        case Prop::Colour: applyColours(); break;
        case Prop::Font: applyFont(); break;
        case Prop::Other:
            applyParent();
            w->setToolTip(qs(control_->toolTip()));
            break;
        case Prop::Caret:
            // The form gave this control the focus.
            if (form_.alive() && form_.form()->focus() == control_ && w->isVisible() && !w->hasFocus()) w->setFocus();
            break;
        default: break;
    }
    // control_ is checked again because the view may have been detached while the shared part ran.
    if (control_) applyKind(p);
}

void ControlView::applyAll() {
    if (!control_) return;
    Busy b(*this);
    // Other runs first, as its applyParent may move the widget, and Visible runs last, so the
    // widget shows only once it is placed and styled.
    for (Prop p : {Prop::Other, Prop::Font, Prop::Colour, Prop::Items, Prop::Text, Prop::Value, Prop::Caret,
                   Prop::Picture, Prop::Grid, Prop::Geometry, Prop::Enabled, Prop::Visible})
        apply(p);
}

void ControlView::clickFromUser() {
    fromUser([this] { form_.form()->click(*control_); });
}

void ControlView::forwardClicks(QWidget* w) {
    w->installEventFilter(new ClickForwarder(
        w,
        [this] {
            // The filter lives as long as the widget and can fire after the model or form is gone,
            // so both are checked before the event is raised.
            if (attached() && form_.alive()) form_.form()->click(*control_);
        },
        [this] {
            if (attached() && form_.alive()) form_.form()->raise(*control_, forms::Event::DblClick);
        }));
}

}  // namespace qtview
