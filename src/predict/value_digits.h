// The digit characters of a formula value as FormulaDigits sees them, without building texts: the
// searches evaluate up to half a million values per row, so this path avoids the string helpers
// and gives the same characters (tests compare the two over the search's own values).
#pragma once

#include "predict/formula_digits.h"

namespace predict {

// A short run of digit characters ('0' to '9'; other characters only from a value outside the
// plain range, which takes the text path).
struct DigitRun {
    char c[32];
    int n = 0;
    unsigned mask() const;  // bit d set when the digit d occurs
};

// The characters of ShortenDecimals(NumberText(v)) without the point.
DigitRun ValueDigits(double v);

// The deduplicated run (first or last occurrences kept, in text order), cut to its last k.
DigitRun LastDistinct(const DigitRun& digits, int k, Dedupe kind);

// What the number search tests of a value: the digits of LastDistinct(ValueDigits(v), k,
// first occurrences) as a mask (bit d for the digit d), and how many there are.
unsigned LastFirstsMask(double v, int k, int& count);

}  // namespace predict
