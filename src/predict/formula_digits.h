// The digit texts that the base generator makes from its formula values and drawn numbers.
#pragma once

#include <string>

namespace predict {

// Completes a digit text that came out too short.
extern const char* const kFillerDigits;  // "0369147"

// Which occurrence of a repeated character survives the deduplication.
enum class Dedupe { KeepFirst, KeepLast };

// The digits of a formula value: its number text (platform::NumberText, plain digits), shortened to
// five decimals (numbers::ShortenDecimals), deduplicated with the point dropped, the last k
// characters. With fill, a text shorter than k becomes the last k characters of the filler followed
// by it, deduplicated keeping first occurrences, so the value's own digits end the text.
std::string FormulaDigits(double value, int k, Dedupe kind, bool fill);

// The three digits of the repeat run: the first three characters of the drawn number followed by
// the filler, deduplicated keeping first occurrences (555 gives 503, 121 gives 120).
std::string RepeatDigits(const std::string& drawn);

}  // namespace predict
