// The click on a condition value box Text5(n): the picker's answer goes into the box.
#include "filter/import_dialog.h"
#include "filter/tolerance.h"
#include "filter/value_picker.h"
#include "forms/utf8.h"

namespace filter {

using namespace forms;

namespace {

// Box 0 gets the digits that box 12 lacks, ascending, and is selected whole.
void complementOfBox12(Form& f) {
    const std::string& source = f.get<TextBox>("Text5", 12).text();
    if (source.find_first_not_of(' ') == std::string::npos) return;
    std::string missing;
    for (char d = '0'; d <= '9'; ++d)
        if (source.find(d) == std::string::npos) missing += d;
    auto& box = f.get<TextBox>("Text5", 0);
    box.setText(missing);
    box.setSelStart(0);
    box.setSelLength(utf8::length(box.text()));
}

// The picker mode of a box; 0 for a box that opens no picker.
int pickerModeOf(int box) {
    switch (box) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
        case 10:
        case 11:
        case 13:
        case 15: return box;
        case 16:
        case 17:
        case 18:
        case 19:
        case 20: return 2;
        default: return 0;
    }
}

}  // namespace

void PickConditionValue(Form& form1, PickerState& state, int box) {
    // The picker is built anew for each opening: there is never an old one to close.
    if (box == 0) {
        complementOfBox12(form1);
        return;
    }
    if (box == 9) {
        ShowImportDialog(form1, kSingleNumbersCaption);
        return;
    }
    int mode = pickerModeOf(box);
    if (mode == 0) return;
    state.mode = mode;
    ShowValuePicker(form1, state);
    if (state.result.empty()) return;
    auto& target = form1.get<TextBox>("Text5", box);
    target.setText(state.result);
    if (box == 4 || box == 10 || box == 11) HitRangeRewrite(target);
    target.setToolTip(target.text());
}

}  // namespace filter
