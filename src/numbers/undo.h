// Undo history of the two working lists of the result panel.
//
// The result panel of Form1 holds the current lists in the text boxes Text1 (numbers of three
// different digits) and Text2 (the others) and their count captions in Label22(3) and Label22(4).
// After every change a caller records a step with PushUndoStep; the undo button Command19 steps
// back with PopUndoStep. Step k is the state after the k-th change, so one pop shows the lists as
// they were before the latest change.
#pragma once

#include <string>
#include <vector>

namespace forms {
class Form;
}

namespace numbers {

struct UndoStep {
    std::string group6Label;
    std::string group3Label;
    std::string group6List;
    std::string group3List;
};

class UndoHistory {
public:
    static constexpr int kLastRow = 9999;      // rows 1 to 9999 are kept; row 0 is never used
    static constexpr int kMaxCounter = 32767;  // the counter is a 16-bit number

    // The number of the current step (0 at start). The base import and the history page set it.
    int counter = 0;

    // Row k as recorded; a row never recorded is empty.
    const UndoStep& row(int k) const;
    // Stores row k; rows outside 1 to 9999 are refused.
    void store(int k, UndoStep step);

private:
    std::vector<UndoStep> rows_;
};

// The undo button's caption at start, and after a push, pop or reset to counter.
extern const char* const kUndoButtonStartCaption;
std::string UndoButtonCaption(int counter);

// The canonical form of a list: the group form of each piece of its digits (a short last piece
// too), sorted ascending with equal pieces kept, each followed by one blank; "" for no digits.
std::string CanonicalGroupList(const std::string& list);

// Brings Text1 and Text2 into canonical form, then records them with the two count captions as
// the next step and shows the step number on the undo button. Beyond row 9999 nothing is
// recorded; at 32767 the counter stops.
void PushUndoStep(forms::Form& form1, UndoHistory& history);

// Above step 1: steps back one and writes that step's captions and lists back (a step beyond
// row 9999 changes only the counter and the button). At step 1 or below nothing happens.
void PopUndoStep(forms::Form& form1, UndoHistory& history);

// A reset by the history page or a history row's back-test: sets the counter and the button's
// caption without recording anything.
void SetUndoCounter(forms::Form& form1, UndoHistory& history, int counter);

}  // namespace numbers
