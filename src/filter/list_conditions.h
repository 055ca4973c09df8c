// The list conditions: five list boxes that collect condition lines composed in their frames —
// decompositions List5(0), pair-sum/difference lines List5(1), junk compounds List5(2), unplaced
// pairs List5(3) and digit groups List5(4). Each list has an add, a remove and a clear entry of the
// condition table (apply buttons Command22). Nothing applies the lines: they are collected and kept
// (the base prediction saves and restores the first four with the filter page). The entries never
// touch the current lists, their captions or the undo history.
#pragma once

#include "forms/form.h"

namespace filter {

// True for the fifteen entries of the list conditions: 21, 38, 40 (digit groups), 22, 25, 27
// (decompositions), 23, 28, 30 (pair-sum/difference), 24, 31, 33 (junk compounds), 34, 35, 37
// (unplaced pairs).
bool IsListConditionEntry(int index);

// Runs one of those entries on the form: add builds a line from the frame's boxes after their
// check (a refusal shows its message with the information icon and adds nothing), remove takes the
// selected line away (without a selection it says so), clear empties the list. Any other index
// does nothing.
void RunListConditionEntry(forms::Form& f, int index);

}  // namespace filter
