// The value picker TO852: a modal dialog that offers the values of one condition as check-box
// items, optionally with a hit range ("使用容错"), and answers with one text in the form of a value
// box ("3,5,8," or "3,5,8,容错1-2"). It filters nothing. The dialog is built anew for every opening,
// so no tick, range or quick-selection text survives from one opening to the next; what outlives it
// is the shared state below. And the click on a condition value box, which opens the picker (or
// computes a complement) and writes the answer into the box.
#pragma once

#include <string>
#include <vector>

#include "forms/form.h"

namespace filter {

// The picker's shared state: the caller writes mode, opens the picker and reads result.
struct PickerState {
    int mode = 0;        // PickerMode: which value list the dialog offers
    std::string result;  // PickerResult: the last answer; empty when the person chose nothing
    int count = 0;       // PickerCount: the values the OK button counted last; 0 after Cancel
};

// The 55 two-digit codes offered for digit pairs: "01" ... "89", then "00", "11", ... "99".
const std::vector<std::string>& PairCodes();

// The values the picker offers in mode; kindText is the text the kind list Combo7(20) shows
// (read in mode 15 only). A mode outside the picker's table offers nothing.
std::vector<std::string> PickerValues(int mode, const std::string& kindText);

// Adds the dialog's controls to an empty form "TO852" and binds its handlers; form1 is the main
// window it is centred over and whose kind list it reads.
void BuildValuePicker(forms::Form& dlg, const forms::Form& form1, PickerState& state);

// Opens the picker modally in state.mode over form1; returns when it has closed, state.result
// holding the answer.
void ShowValuePicker(forms::Form& form1, PickerState& state);

// Click of the value box Text5(box): the complement of box 12 into box 0, the picker for the boxes
// that have a mode (its answer written into the box, boxes 4, 10 and 11 with the hit-range wording,
// the tooltip following the text), nothing for the others.
void PickConditionValue(forms::Form& form1, PickerState& state, int box);

}  // namespace filter
