// Controls: plain values holding the properties of one window element. Behaviour lives in the
// handlers of each subsystem; a change of a property is reported to the owning form, which passes
// it to its observer (the Qt view) when it has one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "forms/types.h"

namespace forms {

class Form;
class Grid;

class Control {
public:
    Control(Kind kind, std::string name, int index);
    virtual ~Control() = default;
    Control(const Control&) = default;
    Control& operator=(const Control&) = delete;

    virtual std::unique_ptr<Control> clone() const = 0;

    Kind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    int index() const { return index_; }  // -1 outside a control array
    std::string key() const;              // "Command1(3)" or "msf"

    Form* form() const { return form_; }
    Control* parent() const { return parent_; }
    // The tab of the parent tab strip this control sits on; -1 when the parent is no tab strip.
    int tab() const { return tab_; }

    // Geometry in twips, relative to the parent's top left corner.
    double left() const { return left_; }
    double top() const { return top_; }
    double width() const { return width_; }
    double height() const { return height_; }
    void setLeft(double v);
    void setTop(double v);
    void setWidth(double v);
    void setHeight(double v);
    void move(double left, double top, double width, double height);

    bool visible() const { return visible_; }
    void setVisible(bool v);
    bool enabled() const { return enabled_; }
    void setEnabled(bool v);

    // Caption of labels, buttons, frames, check and option boxes, menus; text of text boxes and
    // combos. Read back exactly as written (trailing blanks included).
    const std::string& caption() const { return text_; }
    void setCaption(const std::string& s);
    const std::string& text() const { return text_; }
    void setText(const std::string& s);

    Colour backColor() const { return back_; }
    void setBackColor(Colour c);
    Colour foreColor() const { return fore_; }
    void setForeColor(Colour c);
    bool bold() const { return bold_; }
    void setBold(bool b);
    double fontSize() const { return fontSize_; }
    void setFontSize(double pt);
    const std::string& fontName() const { return fontName_; }
    void setFontName(const std::string& n);

    const std::string& toolTip() const { return toolTip_; }
    void setToolTip(const std::string& s);
    // A picture is named by an id; the view looks it up among the program's pictures.
    const std::string& picture() const { return picture_; }
    void setPicture(const std::string& id);

    int tabOrder() const { return tabOrder_; }
    void setTabOrder(int v) { tabOrder_ = v; }

protected:
    void changed(Prop p);
    // Called after the text changed; text boxes and combos raise Change.
    virtual void textChanged() {}

private:
    friend class Form;
    Kind kind_;
    std::string name_;
    int index_;
    Form* form_ = nullptr;
    Control* parent_ = nullptr;
    int tab_ = -1;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    std::string text_;
    Colour back_ = kButtonFace;
    Colour fore_ = kBlack;
    bool bold_ = false;
    double fontSize_ = 9;
    std::string fontName_;
    std::string toolTip_;
    std::string picture_;
    int tabOrder_ = 0;
};

template <class Derived, Kind K>
class ControlOf : public Control {
public:
    static constexpr Kind kKind = K;
    ControlOf(std::string name, int index) : Control(K, std::move(name), index) {}
    std::unique_ptr<Control> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

class Label : public ControlOf<Label, Kind::Label> {
public:
    using ControlOf::ControlOf;
    int alignment() const { return alignment_; }  // 0 left, 1 right, 2 centre
    void setAlignment(int a) {
        alignment_ = a;
        changed(Prop::Other);
    }
    bool transparent() const { return transparent_; }
    void setTransparent(bool t) {
        transparent_ = t;
        changed(Prop::Colour);
    }

private:
    int alignment_ = 0;
    bool transparent_ = true;
};

class TextBox : public ControlOf<TextBox, Kind::TextBox> {
public:
    TextBox(std::string name, int index);
    bool multiLine() const { return multiLine_; }
    void setMultiLine(bool v) {
        multiLine_ = v;
        changed(Prop::Other);
    }
    bool locked() const { return locked_; }
    void setLocked(bool v) {
        locked_ = v;
        changed(Prop::Other);
    }
    bool password() const { return password_; }
    void setPassword(bool v) {
        password_ = v;
        changed(Prop::Other);
    }
    int maxLength() const { return maxLength_; }  // 0: no limit
    void setMaxLength(int v) { maxLength_ = v; }
    bool scrollBars() const { return scrollBars_; }
    void setScrollBars(bool v) {
        scrollBars_ = v;
        changed(Prop::Other);
    }
    // Caret position and selection, in characters of the text.
    int selStart() const { return selStart_; }
    void setSelStart(int v);
    int selLength() const { return selLength_; }
    void setSelLength(int v);

protected:
    void textChanged() override;

private:
    bool multiLine_ = false;
    bool locked_ = false;
    bool password_ = false;
    bool scrollBars_ = false;
    int maxLength_ = 0;
    int selStart_ = 0;
    int selLength_ = 0;
};

class CommandButton : public ControlOf<CommandButton, Kind::CommandButton> {
public:
    using ControlOf::ControlOf;
    // The button that Escape presses in its window: a dialog's Cancel, or the button that closes a box.
    bool cancel() const { return cancel_; }
    void setCancel(bool v) { cancel_ = v; }

private:
    bool cancel_ = false;
};

class CheckBox : public ControlOf<CheckBox, Kind::CheckBox> {
public:
    using ControlOf::ControlOf;
    // 0 unticked, 1 ticked. Setting a different value raises Click.
    int value() const { return value_; }
    void setValue(int v);
    bool checked() const { return value_ == 1; }

private:
    int value_ = 0;
};

class OptionButton : public ControlOf<OptionButton, Kind::OptionButton> {
public:
    using ControlOf::ControlOf;
    bool value() const { return value_; }
    // Selecting clears the other option buttons of the same container and raises Click, but
    // only when the selection changes. Clearing from code raises nothing.
    void setValue(bool v);

private:
    friend class Form;
    bool value_ = false;
};

class ComboBox : public ControlOf<ComboBox, Kind::ComboBox> {
public:
    using ControlOf::ControlOf;
    const std::vector<std::string>& items() const { return items_; }
    int listCount() const { return static_cast<int>(items_.size()); }
    std::string item(int i) const;
    void addItem(const std::string& s);
    void removeItem(int i);
    void clear();
    void setItems(std::vector<std::string> items);
    // -1: no item chosen. Choosing an item shows it as the text and raises Click.
    int listIndex() const { return listIndex_; }
    void setListIndex(int i);
    // 0 drop-down combo (editable), 2 drop-down list
    int style() const { return style_; }
    void setStyle(int s) {
        style_ = s;
        changed(Prop::Other);
    }

protected:
    void textChanged() override;

private:
    std::vector<std::string> items_;
    int listIndex_ = -1;
    int style_ = 0;
};

class ListBox : public ControlOf<ListBox, Kind::ListBox> {
public:
    using ControlOf::ControlOf;
    const std::vector<std::string>& items() const { return items_; }
    int listCount() const { return static_cast<int>(items_.size()); }
    std::string item(int i) const;
    // A sorted list box inserts each item at its place in byte order of the text.
    void addItem(const std::string& s);
    void removeItem(int i);
    void clear();
    void setItems(std::vector<std::string> items);
    bool sorted() const { return sorted_; }
    void setSorted(bool v) { sorted_ = v; }
    bool checkStyle() const { return checkStyle_; }
    void setCheckStyle(bool v) {
        checkStyle_ = v;
        changed(Prop::Other);
    }
    // 0: one column that scrolls down; n: the items fill n columns of the width, top to bottom.
    int columns() const { return columns_; }
    void setColumns(int n) {
        columns_ = n;
        changed(Prop::Other);
    }
    bool selected(int i) const;
    void setSelected(int i, bool v);
    // -1: no item. Changing it raises Click.
    int listIndex() const { return listIndex_; }
    void setListIndex(int i);
    int topIndex() const { return topIndex_; }
    void setTopIndex(int i) {
        topIndex_ = i;
        changed(Prop::Value);
    }

private:
    std::vector<std::string> items_;
    std::vector<char> selected_;
    bool sorted_ = false;
    bool checkStyle_ = false;
    int columns_ = 0;
    int listIndex_ = -1;
    int topIndex_ = 0;
};

// A framed panel. Its caption is read back exactly as written: some captions carry state.
class Frame : public ControlOf<Frame, Kind::Frame> {
public:
    using ControlOf::ControlOf;
    int style() const { return style_; }
    void setStyle(int s) {
        style_ = s;
        changed(Prop::Other);
    }
    bool border() const { return border_; }
    void setBorder(bool b) {
        border_ = b;
        changed(Prop::Other);
    }

private:
    int style_ = 0;
    bool border_ = true;
};

// A tab strip: children sit on one of its tabs and are seen only while that tab is active.
class TabStrip : public ControlOf<TabStrip, Kind::TabStrip> {
public:
    using ControlOf::ControlOf;
    int tabCount() const { return static_cast<int>(tabs_.size()); }
    void setTabs(std::vector<std::string> captions);
    std::string tabCaption(int i) const;
    int activeTab() const { return active_; }
    // Changing the active tab raises TabSwitched.
    void setActiveTab(int t);
    // Tabs the user does not see or click (a page container).
    bool tabsHidden() const { return tabsHidden_; }
    void setTabsHidden(bool h) {
        tabsHidden_ = h;
        changed(Prop::Other);
    }
    int tabStyle() const { return tabStyle_; }
    void setTabStyle(int s) { tabStyle_ = s; }

private:
    std::vector<std::string> tabs_;
    int active_ = 0;
    bool tabsHidden_ = false;
    int tabStyle_ = 0;
};

// The fore colour is the colour of the bar.
class ProgressBar : public ControlOf<ProgressBar, Kind::ProgressBar> {
public:
    ProgressBar(std::string name, int index) : ControlOf(std::move(name), index) { setForeColor(rgb(6, 176, 37)); }
    int value() const { return value_; }
    void setValue(int v);
    int min() const { return min_; }
    int max() const { return max_; }
    void setRange(int lo, int hi) {
        min_ = lo;
        max_ = hi;
        changed(Prop::Value);
    }

private:
    int value_ = 0, min_ = 0, max_ = 100;
};

class ScrollBar : public ControlOf<ScrollBar, Kind::ScrollBar> {
public:
    using ControlOf::ControlOf;
    bool vertical() const { return vertical_; }
    void setVertical(bool v) {
        vertical_ = v;
        changed(Prop::Other);
    }
    int value() const { return value_; }
    // Changing the value raises Change.
    void setValue(int v);
    int min() const { return min_; }
    int max() const { return max_; }
    void setRange(int lo, int hi) {
        min_ = lo;
        max_ = hi;
        changed(Prop::Value);
    }
    int smallChange() const { return small_; }
    int largeChange() const { return large_; }
    void setSteps(int small, int large) {
        small_ = small;
        large_ = large;
    }
    // Size of the thumb in percent of the track.
    int thumbPercent() const { return thumb_; }
    void setThumbPercent(int p) {
        thumb_ = p;
        changed(Prop::Value);
    }

private:
    bool vertical_ = true;
    int value_ = 0, min_ = 0, max_ = 100, small_ = 1, large_ = 10, thumb_ = 10;
};

// What was printed on a picture box, in order; the host renders it to an image.
struct PrintedText {
    double x = 0, y = 0;  // twips
    std::string text;
    std::string fontName;
    double fontSize = 9;
    bool bold = false;
    Colour colour = kBlack;
};

class PictureBox : public ControlOf<PictureBox, Kind::PictureBox> {
public:
    using ControlOf::ControlOf;
    const std::vector<PrintedText>& printed() const { return printed_; }
    double currentX() const { return curX_; }
    double currentY() const { return curY_; }
    void setCurrentX(double x) { curX_ = x; }
    void setCurrentY(double y) { curY_ = y; }
    // Prints one line at the current position and moves to the next line.
    void print(const std::string& line);
    void cls();

private:
    std::vector<PrintedText> printed_;
    double curX_ = 0, curY_ = 0;
};

class Image : public ControlOf<Image, Kind::Image> {
public:
    using ControlOf::ControlOf;
};

class Line : public ControlOf<Line, Kind::Line> {
public:
    using ControlOf::ControlOf;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// A timer ticks through the view (or by hand in tests) while it is enabled.
class Timer : public ControlOf<Timer, Kind::Timer> {
public:
    using ControlOf::ControlOf;
    int interval() const { return interval_; }  // milliseconds; 0 never ticks
    void setInterval(int ms) {
        interval_ = ms;
        changed(Prop::Value);
    }

private:
    int interval_ = 0;
};

class Menu : public ControlOf<Menu, Kind::Menu> {
public:
    using ControlOf::ControlOf;
    bool checked() const { return checked_; }
    void setChecked(bool c) {
        checked_ = c;
        changed(Prop::Value);
    }

private:
    bool checked_ = false;
};

// A web view holds its address and the HTML it shows; loading is done by the program.
class WebView : public ControlOf<WebView, Kind::WebView> {
public:
    using ControlOf::ControlOf;
    const std::string& address() const { return address_; }
    const std::string& html() const { return html_; }
    void show(const std::string& address, const std::string& html);

private:
    std::string address_;
    std::string html_;
};

}  // namespace forms
