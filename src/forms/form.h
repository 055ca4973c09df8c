// A form: one window with its controls (kept by name and index), its handlers and its state.
// Copying a form copies its controls (grids share their cells until written) but not its
// observer, so a copy is quiet: no view sees it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/control.h"
#include "forms/grid.h"
#include "forms/types.h"

namespace forms {

class Host;
class Form;

// Raised when code asks for a control that the form does not have.
class MissingControl : public std::runtime_error {
public:
    explicit MissingControl(const std::string& key) : std::runtime_error("no control " + key) {}
};

struct EventArgs {
    Form& form;
    Control* control;     // null for form events
    int index;            // the control's index in its array, -1 outside one
    int key = 0;          // KeyPress: the character code; set to 0 to drop the key
    bool cancel = false;  // QueryUnload: set to keep the form
};
using Handler = std::function<void(EventArgs&)>;

// Told of every change of the form and its controls; the Qt view is one.
class FormObserver {
public:
    virtual ~FormObserver() = default;
    virtual void controlChanged(Control& c, Prop p) = 0;
    virtual void controlAdded(Control& c) = 0;
    virtual void formChanged(Prop p) = 0;
    // The form is being destroyed: the observer must not touch it or its controls again.
    virtual void formDestroyed() {}
};

template <class T>
class ControlArray;

class Form {
public:
    explicit Form(std::string name);
    Form(const Form& other);
    Form& operator=(const Form&) = delete;
    virtual ~Form();

    const std::string& name() const { return name_; }

    // --- controls -----------------------------------------------------------------------
    // Adds a control; parent null means the form itself; tab names the tab of a tab-strip parent.
    template <class T>
    T& add(const std::string& name, int index = -1, Control* parent = nullptr, int tab = -1) {
        auto c = std::make_unique<T>(name, index);
        T& ref = *c;
        insert(std::move(c), parent, tab);
        return ref;
    }
    bool has(const std::string& name, int index = -1) const;
    Control* find(const std::string& name, int index = -1) const;
    Control& control(const std::string& name, int index = -1) const;
    template <class T>
    T& get(const std::string& name, int index = -1) const {
        Control& c = control(name, index);
        if (c.kind() != T::kKind) throw MissingControl(c.key() + " as " + kindName(T::kKind));
        return static_cast<T&>(c);
    }
    template <class T>
    ControlArray<T> array(const std::string& name) const {
        return ControlArray<T>(this, name);
    }
    // The indexes of a control array, ascending.
    std::vector<int> indexes(const std::string& name) const;
    // Every control in the order it was added (parents before children).
    const std::vector<Control*>& controls() const { return order_; }
    std::vector<Control*> children(const Control* parent) const;
    // Changes the container of a control (parent null: the form).
    void reparent(Control& c, Control* parent, int tab = -1);

    // --- events -------------------------------------------------------------------------
    // Handlers are shared by copies of the form and receive the form the event fired on.
    void on(const std::string& controlName, Event e, Handler h);
    void onForm(Event e, Handler h);
    bool hasHandler(const std::string& controlName, Event e) const;
    // Raises an event through the dispatcher: a handler's exception is shown and swallowed.
    void raise(Control& c, Event e);
    void raise(const std::string& name, int index, Event e) { raise(control(name, index), e); }
    // Returns true when a handler set cancel (QueryUnload).
    bool raiseForm(Event e);
    // The user presses a key in a text box: KeyPress runs, then the (possibly changed) key is
    // typed at the caret unless it was dropped. Returns the key that was typed (0 if none).
    int typeKey(TextBox& box, int key);
    // The user pastes text, or an input method commits it: one edit without KeyPress. The text
    // replaces the selection, the caret goes after it, Change runs once. A single-line box takes
    // the text up to its first line break, a multi-line box keeps every break as "\r\n"; other
    // control characters but the tab are left out, a maximum length keeps the part that fits and
    // a locked box takes nothing. Returns whether the box's text changed.
    bool insertText(TextBox& box, const std::string& text);
    // The user clicks: the value of a check or option box changes as a click would, then Click.
    void click(Control& c);
    void click(const std::string& name, int index = -1) { click(control(name, index)); }
    // The user presses Escape in the window: its cancel button is clicked when it is visible and
    // enabled. Returns whether a button took the key.
    bool pressEscape();

    // --- window -------------------------------------------------------------------------
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& s);
    double left() const { return left_; }
    double top() const { return top_; }
    double width() const { return width_; }
    double height() const { return height_; }
    void move(double left, double top, double width, double height);
    void setWidth(double w) { move(left_, top_, w, height_); }
    void setHeight(double h) { move(left_, top_, width_, h); }
    // Puts the window's centre on the centre of another window (a dialog over the main window).
    void centreOver(const Form& owner) {
        move(owner.left() + (owner.width() - width_) / 2, owner.top() + (owner.height() - height_) / 2, width_,
             height_);
    }
    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    bool visible() const { return visible_; }
    bool loaded() const { return loaded_; }
    bool topMost() const { return topMost_; }
    void setTopMost(bool t) {
        topMost_ = t;
        formChanged(Prop::Other);
    }
    // Window without border and title bar (the splash window).
    bool borderless() const { return borderless_; }
    void setBorderless(bool b) {
        borderless_ = b;
        formChanged(Prop::Other);
    }
    // A dialog window of fixed size, without minimise or maximise box.
    bool fixedDialog() const { return fixedDialog_; }
    void setFixedDialog(bool b) {
        fixedDialog_ = b;
        formChanged(Prop::Other);
    }
    // Whether the window offers a maximise box.
    bool maxButton() const { return maxButton_; }
    void setMaxButton(bool b) {
        maxButton_ = b;
        formChanged(Prop::Other);
    }
    // Window state as the view reports it: normal, minimized or maximized.
    WindowState windowState() const { return state_; }
    void setWindowState(WindowState s);
    // The client area (ScaleWidth, ScaleHeight): the outer size less the frame and title bar
    // the view reports; 0 while minimized.
    double scaleWidth() const;
    double scaleHeight() const;
    void setNonClientSize(double w, double h);

    Control* focus() const { return focus_; }
    void setFocus(Control* c);

    // Load raises Load once; unload raises Unload, hides the form and forgets it is loaded.
    void load();
    void unload();
    // Shows the form; a modal show returns when the form is unloaded (through the host).
    void show(bool modal = false);
    void hide();

    Host& host() const;
    void setHost(Host* h) { host_ = h; }

    // --- view ---------------------------------------------------------------------------
    void setObserver(FormObserver* o) { observer_ = o; }
    FormObserver* observer() const { return observer_; }

    // Called by controls when a property changes.
    void notify(Control& c, Prop p);

private:
    friend class OptionButton;
    void insert(std::unique_ptr<Control> c, Control* parent, int tab);
    void formChanged(Prop p);
    void clearOtherOptions(OptionButton& chosen);

    struct Handlers;
    std::string name_;
    std::map<std::string, std::map<int, std::unique_ptr<Control>>> controls_;
    std::vector<Control*> order_;
    std::shared_ptr<Handlers> handlers_;
    std::string caption_;
    double left_ = 0, top_ = 0, width_ = 4800, height_ = 3600;
    bool enabled_ = true, visible_ = false, loaded_ = false, topMost_ = false, borderless_ = false;
    bool fixedDialog_ = false, maxButton_ = true;
    WindowState state_ = WindowState::Normal;
    double nonClientW_ = 0, nonClientH_ = 0;
    Control* focus_ = nullptr;
    Host* host_ = nullptr;
    FormObserver* observer_ = nullptr;
};

// A view over the members of one control array; indexes may have gaps.
template <class T>
class ControlArray {
public:
    ControlArray(const Form* f, std::string name) : form_(f), name_(std::move(name)) {}
    T& operator[](int i) const { return form_->get<T>(name_, i); }
    bool exists(int i) const { return form_->has(name_, i); }
    std::vector<int> indexes() const { return form_->indexes(name_); }
    std::size_t size() const { return indexes().size(); }
    const std::string& name() const { return name_; }

private:
    const Form* form_;
    std::string name_;
};

// Runs a piece of work so that no exception leaves it: an exception is shown to the person
// as an error message and the program goes on. Returns false when the work failed.
bool dispatch(Host* host, const std::function<void()>& work);

}  // namespace forms
