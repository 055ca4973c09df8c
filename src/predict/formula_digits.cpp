/*
 * Turns formula values and drawn numbers into short digit texts. A value's number text is
 * shortened, deduplicated and cut to its last k characters, and is optionally topped up from the
 * filler. A drawn number is padded with the filler before its first three distinct digits are
 * taken. All lengths and cuts count code points through forms::utf8, not bytes.
 */
#include "predict/formula_digits.h"

#include "forms/utf8.h"
#include "numbers/digits.h"
#include "platform/vb.h"

namespace predict {

const char* const kFillerDigits = "0369147";

namespace {

// The first or last n characters (code points) of a text.
std::string firstChars(const std::string& s, int n) { return s.substr(0, forms::utf8::byteOffset(s, n)); }

std::string lastChars(const std::string& s, int n) {
    int len = forms::utf8::length(s);
    // A text of n characters or fewer comes back whole, so the cut never starts before the text.
    if (len <= n) return s;
    return s.substr(forms::utf8::byteOffset(s, len - n));
}

}  // namespace

std::string FormulaDigits(double value, int k, Dedupe kind, bool fill) {
    std::string shortened = numbers::ShortenDecimals(platform::NumberText(value));
    std::string digits = kind == Dedupe::KeepFirst ? numbers::DedupeKeepFirst(shortened, true, true)
                                                   : numbers::DedupeKeepLast(shortened, true, true);
    digits = lastChars(digits, k);
    if (fill && forms::utf8::length(digits) < k)
        digits = lastChars(numbers::DedupeKeepFirst(kFillerDigits + digits, true, true), k);
    return digits;
}

std::string RepeatDigits(const std::string& drawn) {
    return firstChars(numbers::DedupeKeepFirst(drawn + kFillerDigits, true, true), 3);
}

}  // namespace predict
