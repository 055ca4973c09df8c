// Digit features of three-digit numbers and the small text functions around them.
//
// A number is a text whose first three characters are read as the digits d1, d2, d3. The value of
// a character is its digit value for "0" to "9" and 0 for any other character or for a position
// past the end of the text, so every function here is total: it never fails and shows nothing.
// Texts are UTF-8; "character" means a code point, so a non-digit character of several bytes
// (the grid header "开奖号") still counts as one character of value 0.
#pragma once

#include <string>

namespace numbers {

// The characters "0" to "9" of the text in their order; every other character dropped.
std::string DigitsOnly(const std::string& text);

// All characters of the text in a stable sort by character code, ascending or descending.
// Ascending, the result for a number is its group form.
std::string SortDigits(const std::string& text, bool descending);

// True when the first three characters are pairwise different; a missing character counts as the
// empty text, so "12" is True and "1" and "" are False.
bool IsGroup6(const std::string& number);

// All characters sorted ascending: rank 1 the value of the last (largest), rank 2 of the second,
// rank 3 of the first (smallest); any other rank 0.
int DigitByRank(const std::string& number, int rank);

// Features of the first three values, as decimal text.
std::string MaxDigitText(const std::string& number);
std::string MinDigitText(const std::string& number);
std::string DigitSumText(const std::string& number);
std::string SpanText(const std::string& number);
std::string SumTailText(const std::string& number);
// The sum of the first three values divided by 3, to the nearest whole number.
std::string MeanDigitText(const std::string& number);
// The second character of the ascending sort of all characters; "" when there is none.
std::string MiddleDigitText(const std::string& number);

// The sum of the values of all characters of the text.
int DigitSumOf(const std::string& text);
// All characters: the value of the largest character minus the value of the smallest, absolute.
int SpanOf(const std::string& number);
// The last digit of the sum of the first three values.
int SumTailOf(const std::string& number);

// One-digit features of the kill methods, each the last digit of a whole number 0 and up.
// MaxMinAddTail and MaxMinProductTail take the first and last character of all characters sorted
// ascending (smallest and largest digit of a three-digit number); the other two the first three
// values d1, d2, d3.
int MaxMinAddTail(const std::string& number);       // last digit of largest + smallest
int MaxMinProductTail(const std::string& number);   // last digit of largest x smallest
int PairProductTailSum(const std::string& number);  // last digit of (d1d2 % 10 + d1d3 % 10 + d2d3 % 10)
int TripleProductTail(const std::string& number);   // last digit of d1 x d2 x d3

// Targets of the sum-tail/span combination kills, each 0 to 9, from the sum tail t and the span s
// of the first three values: the last digit of s + t, the last digit of t × s, and |t - s|.
int SumTailSpanAddTail(const std::string& number);
int SumTailSpanProductTail(const std::string& number);
int SumTailSpanDifference(const std::string& number);

// The break-group test. The group text splits at every character that is not "0" to "9" into
// groups (two separators in a row make an empty group; only the first seven groups exist). Each
// of the first three groups is touched when one of the number's first three characters occurs in
// it; an empty group is never touched, and a character missing from a number shorter than three
// touches every non-empty group. True unless all three groups are touched.
bool PassesDigitGroups(const std::string& number, const std::string& groupText);

// The group forms of a list seen at least n times. The digits of the list, taken in threes from
// the start (a last group of one or two digits counts too), each sorted ascending, make the form
// list: every form followed by one blank. Each form that occurs in the form list at least n times
// (non-overlapping occurrences of the text) and is not yet part of the result is appended with one
// blank, in the order of the list; n of 1 or less takes every distinct form.
std::string NumbersSeenAtLeast(const std::string& listText, int n);

// Flag -1: the last digits of d1 + d2, d1 + d3 and d2 + d3; any other flag: |d1 - d2|, |d1 - d3|
// and |d2 - d3|. The three joined by "," (358 gives "8,1,3" and "2,5,3").
std::string PairSumOrDifferenceTails(const std::string& number, int flag);

// A feature listing of three numbers, every item followed by one blank: the base; the base read
// as a number plus 1 to 4, a result shorter than three characters filled with leading zeros; the
// literal "012 123 234 345 456 567 678 789"; x, y and z as given; their hundreds, tens and units
// digits; their sum tails, spans, means, largest, smallest and middle digits. The feature items are
// taken from the first three values of each number, so each has three characters.
std::string FeatureListsOfThree(const std::string& base, const std::string& x, const std::string& y,
                                const std::string& z);

// The distinct digits of the pair features chosen by mode, in the order of first occurrence.
// Pairs (d1,d2), (d1,d3), (d2,d3), each as (x smaller, y larger). Mode 1 sum tails; 2 differences
// (each preceded by its complement, the last digit of 10 - (y - x), unless absoluteOnly); 3
// differences then sum tails; 4 product tails then sum tails; 5 product tails then differences;
// 6 product tails; any other mode "".
std::string PairFeatureDigits(const std::string& number, int mode, bool absoluteOnly);

// With unique, each character survives at its first (KeepFirst) or last (KeepLast) occurrence,
// the survivors in the order of the text. With dropDots every "." is removed. A result that still
// ends with "." then loses every ".".
std::string DedupeKeepFirst(const std::string& text, bool dropDots, bool unique);
std::string DedupeKeepLast(const std::string& text, bool dropDots, bool unique);

// Blanks removed; a text with a "." keeps what stands up to that point and at most five decimals,
// written as plain digits without trailing zeros ("0" when none remain). Later decimals are
// dropped, never rounded in. Only the digits that lead the five characters count as decimals.
std::string ShortenDecimals(const std::string& text);

// The largest k (at most the length of the text) such that unit repeated k times occurs in the
// text; 0 when there is none. An empty unit gives the length of the text.
int LongestRun(const std::string& unit, const std::string& text);

// Non-overlapping occurrences of part in text, found from the left; 0 for an empty part.
long CountOccurrences(const std::string& text, const std::string& part);

// The key to deliver for a pressed key of a digit entry field: "0" to "9", Backspace and Enter
// unchanged, the GBK full-width digits A3B0 to A3B9 as "0" to "9", anything else 0 (dropped).
// The code is taken as 16 bits, so a negative 16-bit form of A3Bx works too.
int DigitKeyFilter(int keyCode);

}  // namespace numbers
