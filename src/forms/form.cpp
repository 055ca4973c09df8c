/*
 * Keeps one window's controls in a map keyed by name and then index, together with order_, a list
 * of raw pointers in the order the controls were added. Walks over children, the Escape key and
 * option groups use order_. Events are looked up in one handler table keyed by control name and
 * event, with the empty name for form events. Every handler runs through dispatch, so an exception
 * becomes a host message instead of leaving the call. Text edits turn UTF-8 character positions
 * into byte offsets, rebuild the string, then write text, caret and selection back. Changes go to
 * an optional observer, and the host is needed only for showing, hiding and messages.
 */
#include "forms/form.h"

#include <algorithm>
#include <unordered_map>

#include "forms/host.h"
#include "forms/utf8.h"

namespace forms {

// One table serves a form and all its copies, because the copy constructor shares this pointer.
// Form events use the empty string as their control name.
struct Form::Handlers {
    std::map<std::pair<std::string, Event>, Handler> byControl;
};

Form::Form(std::string name) : name_(std::move(name)), handlers_(std::make_shared<Handlers>()) {}

Form::Form(const Form& other)
    : name_(other.name_),
      handlers_(other.handlers_),
      caption_(other.caption_),
      left_(other.left_),
      top_(other.top_),
      width_(other.width_),
      height_(other.height_),
      enabled_(other.enabled_),
      visible_(other.visible_),
      loaded_(other.loaded_),
      topMost_(other.topMost_),
      borderless_(other.borderless_),
      fixedDialog_(other.fixedDialog_),
      maxButton_(other.maxButton_),
      state_(other.state_),
      nonClientW_(other.nonClientW_),
      nonClientH_(other.nonClientH_),
      host_(other.host_) {
    // Maps each source control to its clone so that parents and focus can be repointed. This
    // relies on order_ listing parents before children: map.at(c->parent_) then finds the parent
    // already cloned, and otherwise at() throws out_of_range.
    std::unordered_map<const Control*, Control*> map;
    for (const Control* c : other.order_) {
        std::unique_ptr<Control> copy = c->clone();
        Control* raw = copy.get();
        map[c] = raw;
        raw->form_ = this;
        raw->parent_ = c->parent_ ? map.at(c->parent_) : nullptr;
        controls_[c->name()][c->index()] = std::move(copy);
        order_.push_back(raw);
    }
    // observer_ is not copied and stays null, so the copy reports nothing.
    if (other.focus_) focus_ = map.at(other.focus_);
}

Form::~Form() {
    if (observer_) observer_->formDestroyed();
}

void Form::insert(std::unique_ptr<Control> c, Control* parent, int tab) {
    auto& slot = controls_[c->name()][c->index()];
    // A second control with the same name and index throws here, before c is touched, and the new
    // control is destroyed with c.
    if (slot) throw std::logic_error("control added twice: " + c->key());
    c->form_ = this;
    c->parent_ = parent;
    c->tab_ = tab;
    Control* raw = c.get();
    slot = std::move(c);
    order_.push_back(raw);
    if (observer_) observer_->controlAdded(*raw);
}

bool Form::has(const std::string& name, int index) const { return find(name, index) != nullptr; }

Control* Form::find(const std::string& name, int index) const {
    auto it = controls_.find(name);
    if (it == controls_.end()) return nullptr;
    auto jt = it->second.find(index);
    return jt == it->second.end() ? nullptr : jt->second.get();
}

Control& Form::control(const std::string& name, int index) const {
    Control* c = find(name, index);
    // The key in the message is "name" for index -1 and "name(3)" for index 3.
    if (!c) throw MissingControl(index < 0 ? name : name + "(" + std::to_string(index) + ")");
    return *c;
}

std::vector<int> Form::indexes(const std::string& name) const {
    std::vector<int> out;
    auto it = controls_.find(name);
    if (it == controls_.end()) return out;
    for (const auto& [i, c] : it->second) out.push_back(i);
    return out;
}

std::vector<Control*> Form::children(const Control* parent) const {
    std::vector<Control*> out;
    // Linear walk, so children come out in the order they were added. A null parent yields the
    // controls placed on the form itself.
    for (Control* c : order_)
        if (c->parent_ == parent) out.push_back(c);
    return out;
}

void Form::reparent(Control& c, Control* parent, int tab) {
    c.parent_ = parent;
    c.tab_ = tab;
    notify(c, Prop::Other);
}

void Form::on(const std::string& controlName, Event e, Handler h) {
    handlers_->byControl[{controlName, e}] = std::move(h);
}

void Form::onForm(Event e, Handler h) { handlers_->byControl[{std::string(), e}] = std::move(h); }

bool Form::hasHandler(const std::string& controlName, Event e) const {
    return handlers_->byControl.count({controlName, e}) != 0;
}

void Form::raise(Control& c, Event e) {
    auto it = handlers_->byControl.find({c.name(), e});
    if (it == handlers_->byControl.end()) return;
    // The handler is copied before the call, so a handler that calls on() for the same key does
    // not replace the function while it runs.
    Handler h = it->second;
    EventArgs args{*this, &c, c.index()};
    dispatch(host_, [&] { h(args); });
}

bool Form::raiseForm(Event e) {
    auto it = handlers_->byControl.find({std::string(), e});
    if (it == handlers_->byControl.end()) return false;
    Handler h = it->second;
    EventArgs args{*this, nullptr, -1};
    dispatch(host_, [&] { h(args); });
    // cancel is read after dispatch, so it is returned even when the handler set it and then
    // threw.
    return args.cancel;
}

int Form::typeKey(TextBox& box, int key) {
    auto it = handlers_->byControl.find({box.name(), Event::KeyPress});
    if (it != handlers_->byControl.end()) {
        Handler h = it->second;
        EventArgs args{*this, &box, box.index(), key};
        dispatch(host_, [&] { h(args); });
        key = args.key;
    }
    // A locked box still runs KeyPress but leaves its text as it was.
    if (key == 0 || box.locked()) return key;
    std::string text = box.text();
    int start = box.selStart();
    int len = box.selLength();
    // Selection start and length count characters, and byteOffset turns them into byte positions
    // in the UTF-8 text.
    std::size_t b0 = utf8::byteOffset(text, start);
    std::size_t b1 = utf8::byteOffset(text, start + len);
    if (key == 8) {  // backspace
        if (len > 0) {
            text.erase(b0, b1 - b0);
        } else if (start > 0) {
            // A line break "\r\n" goes as one, as in a multi-line edit box.
            int n = start >= 2 && b0 >= 2 && text.compare(b0 - 2, 2, "\r\n") == 0 ? 2 : 1;
            std::size_t bp = utf8::byteOffset(text, start - n);
            text.erase(bp, b0 - bp);
            start -= n;
        }
        box.setText(text);
        box.setSelStart(start);
        box.setSelLength(0);
        return key;
    }
    // Control characters other than CR and tab leave the text unchanged.
    if (key < 32 && key != '\r' && key != '\t') return key;
    if (key == '\r' && !box.multiLine()) return key;
    std::string ins = key == '\r' ? std::string("\r\n") : utf8::encode(static_cast<char32_t>(key));
    // New length is the old length, minus the selection, plus one. Example: maxLength 5 and
    // "abcde" with no selection gives 5-0+1=6, which is more than 5, so nothing is typed.
    if (box.maxLength() > 0 && utf8::length(text) - len + 1 > box.maxLength()) return key;
    text.replace(b0, b1 - b0, ins);
    box.setText(text);
    // The caret moves past the inserted characters: two for a line break, one otherwise.
    box.setSelStart(start + utf8::length(ins));
    box.setSelLength(0);
    return key;
}

namespace {

// What a paste leaves of the pasted text in a box of the given kind.
std::string insertable(const std::string& text, bool multiLine) {
    std::string out;
    // Reserves an extra eighth of room because a lone "\r" or "\n" grows to "\r\n".
    out.reserve(text.size() + text.size() / 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        char ch = text[i];
        if (ch == '\r' || ch == '\n') {
            if (!multiLine) break;
            // A "\r\n" pair is taken once, and a lone "\r" or "\n" also becomes "\r\n". Example:
            // "a\nb\r\nc" gives "a\r\nb\r\nc" in a multi-line box and "a" in a single-line box.
            if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += "\r\n";
        } else if (static_cast<unsigned char>(ch) >= 32 || ch == '\t') {
            out += ch;
        }
    }
    return out;
}

}  // namespace

bool Form::insertText(TextBox& box, const std::string& text) {
    if (box.locked()) return false;
    std::string ins = insertable(text, box.multiLine());
    if (ins.empty()) return false;
    const std::string& old = box.text();
    const int start = box.selStart();
    const int len = box.selLength();
    if (box.maxLength() > 0) {
        // room is the number of characters left once the selection is gone. Example: maxLength 10
        // with an 8-character text and 3 selected gives 10-5=5, so ins keeps its first five
        // characters.
        int room = std::max(0, box.maxLength() - (utf8::length(old) - len));
        ins.resize(utf8::byteOffset(ins, room));
        // A line break is two characters and never goes in half.
        if (!ins.empty() && ins.back() == '\r') ins.pop_back();
        if (ins.empty()) return false;
    }
    std::size_t b0 = utf8::byteOffset(old, start);
    std::size_t b1 = utf8::byteOffset(old, start + len);
    // Pasting text identical to the selection reports false, yet the text is still set and the
    // caret still moves.
    const bool changed = old.compare(b0, b1 - b0, ins) != 0;
    std::string t;
    t.reserve(old.size() - (b1 - b0) + ins.size());
    // The new text t is built beside old and set only at the end, so old stays readable while its
    // head and tail are copied.
    t.append(old, 0, b0).append(ins).append(old, b1, std::string::npos);
    box.setText(t);
    box.setSelStart(start + utf8::length(ins));
    box.setSelLength(0);
    return changed;
}

void Form::click(Control& c) {
    // On a disabled form or control, nothing changes and Click is not raised.
    if (!enabled_ || !c.enabled()) return;
    switch (c.kind()) {
        case Kind::CheckBox: {
            auto& cb = static_cast<CheckBox&>(c);
            // Any value other than 1 becomes 1, and 1 becomes 0.
            cb.setValue(cb.value() == 1 ? 0 : 1);
            return;
        }
        case Kind::OptionButton: static_cast<OptionButton&>(c).setValue(true); return;
        default: raise(c, Event::Click);
    }
}

bool Form::pressEscape() {
    for (Control* c : order_) {
        // The first cancel button in order_ decides. If it is hidden or disabled, the method
        // returns false without looking for another cancel button.
        if (c->kind() != Kind::CommandButton || !static_cast<CommandButton*>(c)->cancel()) continue;
        if (!enabled_ || !c->visible() || !c->enabled()) return false;
        click(*c);
        return true;
    }
    return false;
}

void Form::clearOtherOptions(OptionButton& chosen) {
    for (Control* c : order_) {
        // Option buttons form a group by sharing a parent container. value_ is written directly
        // and each change is reported as Prop::Value.
        if (c == &chosen || c->kind() != Kind::OptionButton || c->parent_ != chosen.parent_) continue;
        auto* o = static_cast<OptionButton*>(c);
        if (o->value_) {
            o->value_ = false;
            notify(*o, Prop::Value);
        }
    }
}

void Form::setCaption(const std::string& s) {
    caption_ = s;
    formChanged(Prop::Text);
}

void Form::move(double l, double t, double w, double h) {
    left_ = l;
    top_ = t;
    width_ = w;
    height_ = h;
    formChanged(Prop::Geometry);
}

void Form::setWindowState(WindowState s) {
    if (state_ == s) return;
    state_ = s;
    formChanged(Prop::Geometry);
}

// Example: width 4800 with nonClientW_ 120 gives 4680. A frame wider than the window gives 0, not
// a negative value.
double Form::scaleWidth() const { return state_ == WindowState::Minimized ? 0 : std::max(0.0, width_ - nonClientW_); }

double Form::scaleHeight() const { return state_ == WindowState::Minimized ? 0 : std::max(0.0, height_ - nonClientH_); }

// The observer is not told of this change.
void Form::setNonClientSize(double w, double h) {
    nonClientW_ = w;
    nonClientH_ = h;
}

void Form::setEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    formChanged(Prop::Enabled);
}

void Form::setFocus(Control* c) {
    if (focus_ == c) return;
    // focus_ changes before LostFocus runs, so both handlers already see the new focus.
    Control* old = focus_;
    focus_ = c;
    if (old) raise(*old, Event::LostFocus);
    if (c) {
        notify(*c, Prop::Caret);
        raise(*c, Event::GotFocus);
    }
}

void Form::load() {
    if (loaded_) return;
    // loaded_ is set before Load, so a Load handler that calls load or show does not raise Load
    // again.
    loaded_ = true;
    raiseForm(Event::Load);
}

void Form::unload() {
    if (!loaded_) return;
    // Unload runs while the form still counts as loaded. raiseForm's cancel result is not looked
    // at here.
    raiseForm(Event::Unload);
    loaded_ = false;
    bool wasVisible = visible_;
    visible_ = false;
    formChanged(Prop::Visible);
    if (wasVisible && host_) host_->hideForm(*this);
}

void Form::show(bool modal) {
    load();
    // Stops here if a Load handler unloaded the form.
    if (!loaded_) return;
    visible_ = true;
    formChanged(Prop::Visible);
    if (modal)
        host().showModal(*this);
    else
        host().showForm(*this);
}

void Form::hide() {
    if (!visible_) return;
    visible_ = false;
    formChanged(Prop::Visible);
    if (host_) host_->hideForm(*this);
}

Host& Form::host() const {
    if (!host_) throw std::logic_error("form " + name_ + " has no host");
    return *host_;
}

void Form::notify(Control& c, Prop p) {
    if (observer_) observer_->controlChanged(c, p);
}

void Form::formChanged(Prop p) {
    if (observer_) observer_->formChanged(p);
}

bool dispatch(Host* host, const std::function<void()>& work) {
    // The message is shown outside the catch blocks. A failure while showing it is swallowed, so
    // dispatch itself does not throw. Without a host, the error is dropped and only the false
    // return remains.
    std::string what;
    try {
        work();
        return true;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
        what = "unknown error";
    }
    if (host) {
        try {
            host->message("程序运行出错: " + what, Buttons::OK, Icon::Critical);
        } catch (...) {}
    }
    return false;
}

}  // namespace forms
