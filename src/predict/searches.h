// The two back-tested searches of the 3D and P3 rules over the stepped search value.
//
// A step passes when the search value over an earlier draw names the digits of the draw after it;
// the step's search value over the previous draw then gives a number (number search) or a
// two-digit code (code search). Both run on the same StepSequence from its start.
#pragma once

#include <string>

#include "predict/search_steps.h"

namespace predict {

// The values of the first three characters of a drawn number: a digit its value, any other
// character (or a missing one) 0.
struct DrawDigits {
    int a1 = 0, a2 = 0, a3 = 0;
};
DrawDigits DigitsOfDraw(const std::string& drawn);

struct NumberSearchResult {
    std::string found;  // each number followed by one blank, in the order found
    int count = 0;
    bool gaveUp = false;
};

// Number search: a step passes when the last k distinct digits (first occurrences) of the value
// over `before` hold the digits of `previous`; its number is the last three distinct digits of the
// value over `previous`, sorted ascending, taken when the found text does not hold it yet. Ends
// with `wanted` numbers or at the give-up. With skipShort a candidate shorter than k is passed
// over untested (the P3 rule; it could not pass anyway).
NumberSearchResult NumberSearch(const StepSequence& steps, DrawDigits before, DrawDigits previous, int k, int wanted,
                                bool skipShort);

struct CodeSearchResult {
    std::string codes;  // each code followed by one blank; a code may repeat
    int count = 0;
    bool gaveUp = false;
};

// One transition of a code search: the value over `older` gives its last two distinct digits
// (last occurrences); the transition holds when the first and the last of them occur in `newer`.
// requireTwo: a text of fewer than two digits fails (the P3 rule).
struct Transition {
    DrawDigits older;
    std::string newer;
};

// Code search: a step passes when every transition holds; its code is the last two distinct
// digits (last occurrences) of the value over `previous`. Ends with `wanted` codes or at the
// give-up. 3D makes one transition (row v-2 to v-1) and wants three codes; P3 two transitions
// (v-3 to v-2, v-2 to v-1), one code, and requireTwo.
CodeSearchResult CodeSearch(const StepSequence& steps, const Transition* transitions, int transitionCount,
                            DrawDigits previous, int wanted, bool requireTwo);

}  // namespace predict
