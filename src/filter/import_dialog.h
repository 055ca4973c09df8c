// The import dialog LOADDATAV1: the person pastes numbers from anywhere, the dialog turns them into
// group numbers without repeats, split into 组六 numbers and the rest (triples with the 组三), asks
// for confirmation of the two counts and hands them to its target. The target is the caption of
// its outer panel jcFrames7, read back when the person confirms: the candidate caption sends the
// numbers to the base page's candidate lists, any other caption to the single-number value box
// Text5(9). The dialog is built anew for every opening, so its import mark starts unset each time.
#pragma once

#include <string>

#include "forms/form.h"

namespace filter {

// "导入其他号码到软件中过滤" followed by twelve blanks: candidate mode.
extern const std::string kCandidateCaption;
// "请输入你要删除或添加的单注号码" followed by sixteen blanks: single-number mode, and the caption
// the dialog has before a caller sets one.
extern const std::string kSingleNumbersCaption;

// The counts as the dialog writes them: one blank, then the decimal digits (" 0").
std::string SpacedCount(int n);

// What ConfirmImport makes of a pasted text: full-width characters made half-width, only the
// digits kept and cut to a multiple of three, each group in group form, repeats dropped, in the
// order of first occurrence; each number followed by one blank.
struct ImportedNumbers {
    std::string group6;  // three different digits
    std::string group3;  // two or three equal digits
    int group6Count = 0;
    int group3Count = 0;
};
ImportedNumbers NormaliseImport(const std::string& pasted);

// Full-width characters (U+FF01 to U+FF5E, and the ideographic blank U+3000) in their half-width
// form; every other character as it stands.
std::string ToHalfWidth(const std::string& text);

// Adds the dialog's controls to an empty form named LOADDATAV1 and binds its handlers: Load
// (ImportDialogLoad), Command7 (ConfirmImport), Command2 (CancelImport) and Unload
// (ImportDialogUnload). form1 is the main window the dialog is placed over and writes to.
void BuildImportDialog(forms::Form& dlg, forms::Form& form1);

// Builds the dialog, sets the caption of its panel jcFrames7 and shows it modally over form1;
// returns when it has closed.
void ShowImportDialog(forms::Form& form1, const std::string& panelCaption);

}  // namespace filter
