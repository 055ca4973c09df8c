// The view of one control: a widget kept equal to the control's model. Model changes arrive as
// apply(prop) and are applied with the widget's signals blocked; a user action writes the model
// once and then brings the widget back to whatever the model (and its handlers) made of it.
#pragma once

#include <QWidget>

#include "forms/control.h"

namespace qtview {

class FormView;

class ControlView {
public:
    ControlView(FormView& form, forms::Control& c);
    virtual ~ControlView();
    ControlView(const ControlView&) = delete;
    ControlView& operator=(const ControlView&) = delete;

    forms::Control& control() const { return *control_; }
    FormView& formView() const { return form_; }
    // The widget that shows the control; null for controls without one (timers, menus).
    virtual QWidget* widget() const = 0;
    // Where the control's children go.
    virtual QWidget* container() const { return widget(); }

    // Brings the view up to the model for one kind of change: what every control shares, then
    // what the control's kind adds (applyKind).
    virtual void apply(forms::Prop p);
    void applyAll();
    // The model's visible flag and, for a child of a tab strip, whether its tab is active.
    bool shownByModel() const;
    // The form is gone: drop every reference to the model.
    virtual void detach() { control_ = nullptr; }
    bool attached() const { return control_ != nullptr; }
    // True while the view writes the model or applies it: notifications for this control are
    // then left to the view, which applies the whole control when it is done.
    bool busy() const { return busy_ > 0; }

protected:
    // What a kind of control adds to apply; runs only while the view is attached, with the
    // widget's signals blocked.
    virtual void applyKind(forms::Prop) {}
    // Sets the widget once (parented into the container of the control's parent).
    void adopt(QWidget* w);
    virtual void applyGeometry();
    virtual void applyColours();
    virtual void applyFont();
    void applyVisibility();
    void applyParent();
    struct Busy {
        explicit Busy(ControlView& v) : v_(v) { ++v_.busy_; }
        ~Busy() { --v_.busy_; }
        ControlView& v_;
    };
    // Runs a user action on the model unless the view is busy or detached; then re-applies.
    template <class F>
    void fromUser(F&& f) {
        if (!attached() || busy()) return;
        {
            Busy b(*this);
            f();
        }
        if (attached()) applyAll();
    }
    // The person clicked the control: its Click, as a user action.
    void clickFromUser();
    // Mouse clicks and double clicks on a passive widget raise Click and DblClick.
    void forwardClicks(QWidget* w);

    FormView& form_;
    forms::Control* control_;
    int busy_ = 0;
};

}  // namespace qtview
