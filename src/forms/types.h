// Small shared vocabulary of the form runtime: control kinds, events, colours, dialog answers.
#pragma once

#include <cstdint>
#include <string>

namespace forms {

enum class Kind {
    Label,
    TextBox,
    CommandButton,
    CheckBox,
    OptionButton,
    ComboBox,
    ListBox,
    Frame,
    TabStrip,
    ProgressBar,
    ScrollBar,
    PictureBox,
    Image,
    Line,
    Timer,
    Menu,
    WebView,
    Grid,
};

const char* kindName(Kind k);

enum class Event {
    Click,
    DblClick,
    Change,       // text of a text box or combo, value of a scroll bar
    KeyPress,     // text box: the handler may change or drop the key
    TabSwitched,  // tab strip: active tab changed
    Tick,         // timer
    GotFocus,
    LostFocus,
    Load,         // form
    Unload,       // form
    QueryUnload,  // form: the handler may cancel
    Resize,       // form
};

enum class WindowState { Normal, Minimized, Maximized };

// What a property change notification names, so the view updates only what changed.
enum class Prop {
    Geometry,
    Visible,
    Enabled,
    Text,
    Colour,
    Font,
    Value,  // check/option value, progress/scroll value, list index, active tab
    Items,  // combo/list items, tab captions
    Picture,
    Grid,  // any change of a grid's cells or shape
    Caret,
    Other,
};

// Colours are stored as the Windows COLORREF long: red + green*256 + blue*65536.
using Colour = std::uint32_t;
constexpr Colour rgb(int r, int g, int b) {
    return static_cast<Colour>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int red(Colour c) { return static_cast<int>(c & 0xFF); }
constexpr int green(Colour c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blue(Colour c) { return static_cast<int>((c >> 16) & 0xFF); }

constexpr Colour kWhite = rgb(255, 255, 255);
constexpr Colour kBlack = rgb(0, 0, 0);
constexpr Colour kButtonFace = rgb(240, 240, 240);

// Message boxes.
enum class Buttons { OK, OKCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class Icon { None, Information, Exclamation, Critical, Question };
enum class Answer { OK, Cancel, Yes, No, Retry, Abort, Ignore };

struct MessageRequest {
    std::string text;
    Buttons buttons = Buttons::OK;
    Icon icon = Icon::None;
    int defaultButton = 0;  // 0 = first button, 1 = second, 2 = third
    std::string title;      // empty: the application's title
};

// The answer given when the box is closed with Escape or its close button.
Answer escapeAnswer(Buttons b);

}  // namespace forms
