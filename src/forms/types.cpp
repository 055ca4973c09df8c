/*
 * Turns a control kind into its printable name and picks the answer a message box gives when it is
 * closed without a button.
 */
#include "forms/types.h"

namespace forms {

const char* kindName(Kind k) {
    switch (k) {
        case Kind::Label: return "Label";
        case Kind::TextBox: return "TextBox";
        case Kind::CommandButton: return "CommandButton";
        case Kind::CheckBox: return "CheckBox";
        case Kind::OptionButton: return "OptionButton";
        case Kind::ComboBox: return "ComboBox";
        case Kind::ListBox: return "ListBox";
        case Kind::Frame: return "Frame";
        case Kind::TabStrip: return "TabStrip";
        case Kind::ProgressBar: return "ProgressBar";
        case Kind::ScrollBar: return "ScrollBar";
        case Kind::PictureBox: return "PictureBox";
        case Kind::Image: return "Image";
        case Kind::Line: return "Line";
        case Kind::Timer: return "Timer";
        case Kind::Menu: return "Menu";
        case Kind::WebView: return "WebView";
        case Kind::Grid: return "Grid";
    }
    // Reached only by a value outside the listed kinds, since every listed case returns.
    return "?";
}

// Each button set answers with its cancelling button if it has one, so YesNo gives No,
// AbortRetryIgnore gives Abort and a lone OK gives OK.
Answer escapeAnswer(Buttons b) {
    switch (b) {
        case Buttons::OK: return Answer::OK;
        case Buttons::OKCancel: return Answer::Cancel;
        case Buttons::YesNo: return Answer::No;
        case Buttons::YesNoCancel: return Answer::Cancel;
        case Buttons::RetryCancel: return Answer::Cancel;
        case Buttons::AbortRetryIgnore: return Answer::Abort;
    }
    // Only a value outside the enum gets here.
    return Answer::Cancel;
}

}  // namespace forms
