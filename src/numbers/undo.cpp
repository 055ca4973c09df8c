/*
 * Keeps a numbered history of Form1's two result lists and their count captions, and keeps the
 * undo button's caption in step with the counter. PushUndoStep puts both lists in canonical form,
 * raises the counter and stores a row at the new number. PopUndoStep lowers the counter and writes
 * the row at that lower number back into the form. SetUndoCounter moves the counter without
 * touching any row, so later pops read whatever rows remain from before.
 */
#include "numbers/undo.h"

#include <algorithm>

#include "forms/form.h"
#include "numbers/digits.h"

namespace numbers {

namespace {

forms::Control& group6List(forms::Form& f) { return f.control("Text1"); }
forms::Control& group3List(forms::Form& f) { return f.control("Text2"); }
forms::Control& group6Label(forms::Form& f) { return f.control("Label22", 3); }
forms::Control& group3Label(forms::Form& f) { return f.control("Label22", 4); }
forms::Control& undoButton(forms::Form& f) { return f.control("Command19"); }

}  // namespace

const char* const kUndoButtonStartCaption = "撤 消 上 一 步 过 滤 操 作 ";

std::string UndoButtonCaption(int counter) { return "撤 消 上 一 步 过 滤 操 作 (" + std::to_string(counter) + ")"; }

// An index outside the stored rows gets one shared empty step, so a pop to a row never stored
// clears the captions and lists instead of failing.
const UndoStep& UndoHistory::row(int k) const {
    static const UndoStep empty;
    if (k < 0 || static_cast<std::size_t>(k) >= rows_.size()) return empty;
    return rows_[static_cast<std::size_t>(k)];
}

void UndoHistory::store(int k, UndoStep step) {
    if (k < 1 || k > kLastRow) return;
    // The vector grows on demand, and every gap below k is filled with empty steps; for example,
    // storing row 5 into an empty history leaves rows 0 to 4 empty.
    if (static_cast<std::size_t>(k) >= rows_.size()) rows_.resize(static_cast<std::size_t>(k) + 1);
    rows_[static_cast<std::size_t>(k)] = std::move(step);
}

std::string CanonicalGroupList(const std::string& list) {
    const std::string digits = DigitsOnly(list);
    std::vector<std::string> items;
    items.reserve(digits.size() / 3 + 1);
    // The digits are cut into pieces of three; seven digits give pieces of 3, 3 and 1 digits, and
    // the short piece is kept.
    for (std::size_t i = 0; i < digits.size(); i += 3) items.push_back(SortDigits(digits.substr(i, 3), false));
    // Plain string order, so equal pieces stay side by side and none is dropped.
    std::sort(items.begin(), items.end());
    std::string out;
    out.reserve(digits.size() + items.size());
    for (const std::string& item : items) out += item + ' ';
    return out;
}

void PushUndoStep(forms::Form& form1, UndoHistory& history) {
    auto& six = group6List(form1);
    auto& three = group3List(form1);
    // Canonicalising before storing makes the recorded row match what the boxes show.
    six.setText(CanonicalGroupList(six.text()));
    three.setText(CanonicalGroupList(three.text()));
    // At kMaxCounter the counter and rows stay as they are, but the button is still refreshed.
    // From 10000 up the counter still rises, but store refuses the row.
    if (history.counter < UndoHistory::kMaxCounter) {
        ++history.counter;
        history.store(history.counter,
                      {group6Label(form1).caption(), group3Label(form1).caption(), six.text(), three.text()});
    }
    undoButton(form1).setCaption(UndoButtonCaption(history.counter));
}

void PopUndoStep(forms::Form& form1, UndoHistory& history) {
    // Counter 1 is the lowest step a pop can return to.
    if (history.counter <= 1) return;
    --history.counter;
    if (history.counter <= UndoHistory::kLastRow) {
        const UndoStep step = history.row(history.counter);
        group6Label(form1).setCaption(step.group6Label);
        group3Label(form1).setCaption(step.group3Label);
        group6List(form1).setText(step.group6List);
        group3List(form1).setText(step.group3List);
    }
    undoButton(form1).setCaption(UndoButtonCaption(history.counter));
}

void SetUndoCounter(forms::Form& form1, UndoHistory& history, int counter) {
    history.counter = counter;
    undoButton(form1).setCaption(UndoButtonCaption(counter));
}

}  // namespace numbers
