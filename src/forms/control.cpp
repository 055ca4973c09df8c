/*
 * Implements the property setters of the control types. Each setter stores the value and, in most
 * cases only when it differs, reports the property to the owning form through changed(), which
 * does nothing for a control that is not in a form. Some setters also raise Change, Click or
 * TabSwitched on that form. A text change runs the virtual textChanged hook, which text boxes and
 * combos use to fit their selection or chosen item to the new text. The list controls keep their
 * chosen index and per-item ticks in step with insertions and removals.
 */
#include "forms/control.h"

#include <algorithm>

#include "forms/form.h"
#include "forms/utf8.h"

namespace forms {

Control::Control(Kind kind, std::string name, int index) : kind_(kind), name_(std::move(name)), index_(index) {
    // Text, list and combo boxes start with a white back colour, while the other kinds keep the
    // default.
    if (kind == Kind::TextBox || kind == Kind::ListBox || kind == Kind::ComboBox) back_ = kWhite;
}

std::string Control::key() const {
    // Name "Command1" with index 3 gives "Command1(3)", and index -1 gives the name alone.
    if (index_ < 0) return name_;
    return name_ + "(" + std::to_string(index_) + ")";
}

void Control::changed(Prop p) {
    if (form_) form_->notify(*this, p);
}

void Control::setLeft(double v) { move(v, top_, width_, height_); }
void Control::setTop(double v) { move(left_, v, width_, height_); }
void Control::setWidth(double v) { move(left_, top_, v, height_); }
void Control::setHeight(double v) { move(left_, top_, width_, v); }
// A negative width or height becomes 0. The four single-value setters all go through here, so an
// unchanged geometry reports nothing.
void Control::move(double l, double t, double w, double h) {
    if (w < 0) w = 0;
    if (h < 0) h = 0;
    if (l == left_ && t == top_ && w == width_ && h == height_) return;
    left_ = l;
    top_ = t;
    width_ = w;
    height_ = h;
    changed(Prop::Geometry);
}

void Control::setVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    changed(Prop::Visible);
}

void Control::setEnabled(bool v) {
    if (enabled_ == v) return;
    enabled_ = v;
    changed(Prop::Enabled);
}

void Control::setCaption(const std::string& s) { setText(s); }

void Control::setText(const std::string& s) {
    // Equal text returns at once, so no Text report, no textChanged and no Change event follow.
    // setCaption shares this path.
    if (text_ == s) return;
    text_ = s;
    changed(Prop::Text);
    textChanged();
}

void Control::setBackColor(Colour c) {
    if (back_ != c) {
        back_ = c;
        changed(Prop::Colour);
    }
}
void Control::setForeColor(Colour c) {
    if (fore_ != c) {
        fore_ = c;
        changed(Prop::Colour);
    }
}
void Control::setBold(bool b) {
    if (bold_ != b) {
        bold_ = b;
        changed(Prop::Font);
    }
}
void Control::setFontSize(double pt) {
    if (fontSize_ != pt) {
        fontSize_ = pt;
        changed(Prop::Font);
    }
}
void Control::setFontName(const std::string& n) {
    if (fontName_ != n) {
        fontName_ = n;
        changed(Prop::Font);
    }
}
void Control::setToolTip(const std::string& s) {
    // Unlike the other setters, this one reports even when the tooltip is unchanged.
    toolTip_ = s;
    changed(Prop::Other);
}
void Control::setPicture(const std::string& id) {
    if (picture_ != id) {
        picture_ = id;
        changed(Prop::Picture);
    }
}

// ---- TextBox ------------------------------------------------------------------------------

TextBox::TextBox(std::string name, int index) : ControlOf(std::move(name), index) {}

void TextBox::setSelStart(int v) {
    int len = utf8::length(text());
    // Lengths are counted in characters with utf8::length. For "abcd" with a selection length of
    // 4, a start of 3 leaves a length of 1.
    selStart_ = std::clamp(v, 0, len);
    selLength_ = std::min(selLength_, len - selStart_);
    changed(Prop::Caret);
}

void TextBox::setSelLength(int v) {
    int len = utf8::length(text());
    selLength_ = std::clamp(v, 0, len - selStart_);
    changed(Prop::Caret);
}

// A text cut from 10 to 4 characters, with start 6 and length 2, ends up with start 4 and length
// 0. Change is raised only after the selection fits.
void TextBox::textChanged() {
    int len = utf8::length(text());
    if (selStart_ > len) selStart_ = len;
    if (selStart_ + selLength_ > len) selLength_ = len - selStart_;
    if (form()) form()->raise(*this, Event::Change);
}

// ---- CheckBox / OptionButton ----------------------------------------------------------------

void CheckBox::setValue(int v) {
    if (value_ == v) return;
    value_ = v;
    changed(Prop::Value);
    // Click follows any different value, whether it is set from code or by a click.
    if (form()) form()->raise(*this, Event::Click);
}

void OptionButton::setValue(bool v) {
    if (value_ == v) return;
    value_ = v;
    changed(Prop::Value);
    // Clearing reports the value but raises nothing. Selecting clears the sibling options before
    // raising Click.
    if (!v) return;
    if (form()) {
        form()->clearOtherOptions(*this);
        form()->raise(*this, Event::Click);
    }
}

// ---- ComboBox ------------------------------------------------------------------------------

std::string ComboBox::item(int i) const {
    if (i < 0 || i >= listCount()) return {};
    return items_[static_cast<std::size_t>(i)];
}

void ComboBox::addItem(const std::string& s) {
    items_.push_back(s);
    changed(Prop::Items);
}

void ComboBox::removeItem(int i) {
    if (i < 0 || i >= listCount()) return;
    items_.erase(items_.begin() + i);
    // Removing the chosen item leaves none chosen. Removing an earlier item shifts the index down,
    // so with items a, b, c and c chosen, removing a leaves index 1, which is still c.
    if (listIndex_ == i)
        listIndex_ = -1;
    else if (listIndex_ > i)
        --listIndex_;
    changed(Prop::Items);
}

void ComboBox::clear() {
    items_.clear();
    listIndex_ = -1;
    changed(Prop::Items);
    // When the old text was not empty, emptying it here raises Change.
    setText("");
}

void ComboBox::setItems(std::vector<std::string> items) {
    items_ = std::move(items);
    // The index is kept when it still lies within the new list, and the text is left as it was.
    if (listIndex_ >= listCount()) listIndex_ = -1;
    changed(Prop::Items);
}

void ComboBox::setListIndex(int i) {
    // Out-of-range indexes are ignored. Value is reported even for the same index, but Click only
    // when the index changes. Choosing -1 keeps the current text.
    if (i < -1 || i >= listCount()) return;
    bool differs = listIndex_ != i;
    listIndex_ = i;
    if (i >= 0) setText(items_[static_cast<std::size_t>(i)]);
    changed(Prop::Value);
    if (differs && form()) form()->raise(*this, Event::Click);
}

void ComboBox::textChanged() {
    // A typed text that is no item leaves no item chosen.
    if (listIndex_ >= 0 && item(listIndex_) != text()) listIndex_ = -1;
    if (form()) form()->raise(*this, Event::Change);
}

// ---- ListBox -------------------------------------------------------------------------------

std::string ListBox::item(int i) const {
    if (i < 0 || i >= listCount()) return {};
    return items_[static_cast<std::size_t>(i)];
}

void ListBox::addItem(const std::string& s) {
    auto pos = items_.end();
    // In a sorted list, upper_bound places the new item after any equal items. An unticked slot is
    // inserted at the same place, and the chosen index moves up when the insertion is at or before
    // it.
    if (sorted_) pos = std::upper_bound(items_.begin(), items_.end(), s);
    auto at = pos - items_.begin();
    items_.insert(pos, s);
    selected_.insert(selected_.begin() + at, 0);
    if (listIndex_ >= at) ++listIndex_;
    changed(Prop::Items);
}

void ListBox::removeItem(int i) {
    if (i < 0 || i >= listCount()) return;
    items_.erase(items_.begin() + i);
    selected_.erase(selected_.begin() + i);
    if (listIndex_ == i)
        listIndex_ = -1;
    else if (listIndex_ > i)
        --listIndex_;
    changed(Prop::Items);
}

void ListBox::clear() {
    items_.clear();
    selected_.clear();
    listIndex_ = -1;
    topIndex_ = 0;
    changed(Prop::Items);
}

void ListBox::setItems(std::vector<std::string> items) {
    items_ = std::move(items);
    // Every tick is reset and no item is left chosen, while topIndex keeps its value.
    if (sorted_) std::stable_sort(items_.begin(), items_.end());
    selected_.assign(items_.size(), 0);
    listIndex_ = -1;
    changed(Prop::Items);
}

bool ListBox::selected(int i) const {
    if (i < 0 || i >= listCount()) return false;
    return selected_[static_cast<std::size_t>(i)] != 0;
}

void ListBox::setSelected(int i, bool v) {
    // Out-of-range indexes are ignored. Value is reported even when the tick is unchanged, and no
    // Click is raised.
    if (i < 0 || i >= listCount()) return;
    selected_[static_cast<std::size_t>(i)] = v ? 1 : 0;
    changed(Prop::Value);
}

void ListBox::setListIndex(int i) {
    if (i < -1 || i >= listCount()) return;
    // Unlike the combo's setter, the same index returns without any report or Click.
    if (listIndex_ == i) return;
    listIndex_ = i;
    changed(Prop::Value);
    if (form()) form()->raise(*this, Event::Click);
}

// ---- TabStrip, bars --------------------------------------------------------------------------

void TabStrip::setTabs(std::vector<std::string> captions) {
    tabs_ = std::move(captions);
    changed(Prop::Items);
}

std::string TabStrip::tabCaption(int i) const {
    if (i < 0 || i >= tabCount()) return {};
    return tabs_[static_cast<std::size_t>(i)];
}

void TabStrip::setActiveTab(int t) {
    if (t == active_) return;
    active_ = t;
    changed(Prop::Value);
    if (form()) form()->raise(*this, Event::TabSwitched);
}

void ProgressBar::setValue(int v) {
    // Clamped to the range, so with 0 to 100 a value of 150 becomes 100, and a value that ends up
    // equal reports nothing.
    v = std::clamp(v, min_, max_);
    if (v == value_) return;
    value_ = v;
    changed(Prop::Value);
}

void ScrollBar::setValue(int v) {
    // Clamped like the progress bar, and it raises Change only when the clamped value differs.
    v = std::clamp(v, min_, max_);
    if (v == value_) return;
    value_ = v;
    changed(Prop::Value);
    if (form()) form()->raise(*this, Event::Change);
}

// ---- PictureBox, WebView ---------------------------------------------------------------------

void PictureBox::print(const std::string& line) {
    // Each line keeps the position, font and colour in force when it was printed, so later font
    // changes leave it as it is.
    PrintedText t;
    t.x = curX_;
    t.y = curY_;
    t.text = line;
    t.fontName = fontName();
    t.fontSize = fontSize();
    t.bold = bold();
    t.colour = foreColor();
    printed_.push_back(std::move(t));
    // One line further down: the font size in points, at 20 twips a point, plus leading.
    curY_ += fontSize() * 20 * 1.2;
    curX_ = 0;
    changed(Prop::Picture);
}

void PictureBox::cls() {
    // Clears everything printed and returns the print position to the top left corner.
    printed_.clear();
    curX_ = curY_ = 0;
    changed(Prop::Picture);
}

void WebView::show(const std::string& address, const std::string& html) {
    address_ = address;
    html_ = html;
    changed(Prop::Text);
}

}  // namespace forms
