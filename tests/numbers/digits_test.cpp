/*
 * Table-driven checks of the numbers/digits functions that derive features from a draw's digit
 * text. They cover sorted and ranked digits, sums, spans and tails, run and occurrence counts,
 * kill-feature tails, group and frequency filters, pair features, deduplication, decimal
 * shortening and key filtering. TextCase and IntCase pair a label with a deferred call and the
 * value it must return. The two run overloads make each call and report the label on a mismatch.
 * Many cases feed kHeader, a text with no digits, or letters and short texts, to pin down that
 * missing or non-digit characters count as 0 instead of failing.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "numbers/digits.h"

using namespace numbers;

namespace {

struct TextCase {
    const char* what;
    // The call is made only inside run, so each case is evaluated in table order under its own
    // label.
    std::function<std::string()> call;
    std::string want;
};

struct IntCase {
    const char* what;
    std::function<long()> call;
    long want;
};

// The label goes into the failure message, so each mismatch names its case while the rest of the
// table still runs.
void run(const std::vector<TextCase>& cases) {
    for (const auto& c : cases) EXPECT_EQ(c.call(), c.want) << c.what;
}

void run(const std::vector<IntCase>& cases) {
    for (const auto& c : cases) EXPECT_EQ(c.call(), c.want) << c.what;
}

const std::string kHeader = "开奖号";  // the history grid's header cell: no digits

}  // namespace

// These functions count characters, not bytes: SortDigits keeps each Chinese character whole, and
// MiddleDigitText of a single character is empty. Digit features read only the first three
// characters, with a non-digit counting 0, so "开95" sums 0 + 9 + 5 = 14.
TEST(DigitFeatures, TextForms) {
    // MeanDigitText rounds the digit sum over three to the nearest whole digit, and a third never
    // lands on a half, so no tie arises. For example, 124 sums 7 and 7/3 = 2.33 gives 2; 125 sums
    // 8 and 2.67 gives 3; 899 sums 26 and 8.67 gives 9.
    run({
        {"DigitsOnly drops separators and letters", [] { return DigitsOnly("1, 2;3 x45"); }, "12345"},
        {"DigitsOnly keeps no full-width digit", [] { return DigitsOnly("１2"); }, "2"},
        {"SortDigits ascending", [] { return SortDigits("301", false); }, "013"},
        {"SortDigits descending", [] { return SortDigits("301", true); }, "310"},
        {"SortDigits empty", [] { return SortDigits("", false); }, ""},
        {"SortDigits keeps multi-byte characters whole", [] { return SortDigits("开1号", false); }, "1号开"},
        {"MaxDigitText 507", [] { return MaxDigitText("507"); }, "7"},
        {"MinDigitText 507", [] { return MinDigitText("507"); }, "0"},
        {"MiddleDigitText 507", [] { return MiddleDigitText("507"); }, "5"},
        {"MiddleDigitText of one character", [] { return MiddleDigitText("7"); }, ""},
        {"SpanText 507", [] { return SpanText("507"); }, "7"},
        {"DigitSumText 999", [] { return DigitSumText("999"); }, "27"},
        {"SumTailText 999", [] { return SumTailText("999"); }, "7"},
        {"MeanDigitText 999", [] { return MeanDigitText("999"); }, "9"},
        {"MeanDigitText 001 (a third goes down)", [] { return MeanDigitText("001"); }, "0"},
        {"MeanDigitText 002 (two thirds go up)", [] { return MeanDigitText("002"); }, "1"},
        {"MeanDigitText 124", [] { return MeanDigitText("124"); }, "2"},
        {"MeanDigitText 125", [] { return MeanDigitText("125"); }, "3"},
        {"MeanDigitText 199", [] { return MeanDigitText("199"); }, "6"},
        {"MeanDigitText 899", [] { return MeanDigitText("899"); }, "9"},
        {"MeanDigitText header", [] { return MeanDigitText(kHeader); }, "0"},
        {"MaxDigitText single 7", [] { return MaxDigitText("7"); }, "7"},
        {"MinDigitText single 7 (missing digits count 0)", [] { return MinDigitText("7"); }, "0"},
        {"DigitSumText reads only three characters", [] { return DigitSumText("9999"); }, "27"},
        {"a non-digit among the first three counts 0", [] { return DigitSumText("开95"); }, "14"},
    });
}

// DigitByRank counts from the largest digit, rank 1, down to the smallest, and a rank past the
// digits present gives 0: 507 gives 7, 5 and 0 for ranks 1 to 3.
TEST(DigitFeatures, IntegerForms) {
    // LongestRun counts the most consecutive copies of the unit, a whole unit at a time, so "ab"
    // in "aababab" runs from the second character for 3; an empty unit gives the number of
    // characters. CountOccurrences steps past each match, so "aa" occurs twice in "aaaa", not
    // three times.
    run({
        {"DigitByRank 507 rank 1", [] { return DigitByRank("507", 1); }, 7},
        {"DigitByRank 507 rank 2", [] { return DigitByRank("507", 2); }, 5},
        {"DigitByRank 507 rank 3", [] { return DigitByRank("507", 3); }, 0},
        {"DigitByRank 507 rank 4", [] { return DigitByRank("507", 4); }, 0},
        {"DigitByRank empty", [] { return DigitByRank("", 1); }, 0},
        {"SpanOf 507", [] { return SpanOf("507"); }, 7},
        {"SpanOf header", [] { return SpanOf(kHeader); }, 0},
        {"SpanOf sorts all characters: a letter is largest and counts 0", [] { return SpanOf("5a"); }, 5},
        {"SumTailOf 999", [] { return SumTailOf("999"); }, 7},
        {"SumTailOf header", [] { return SumTailOf(kHeader); }, 0},
        {"DigitSumOf counts every character", [] { return DigitSumOf("123 456"); }, 21},
        {"DigitSumOf empty", [] { return DigitSumOf(""); }, 0},
        {"LongestRun inside longer text", [] { return LongestRun("1", "0110111010"); }, 3},
        {"LongestRun none", [] { return LongestRun("1", "000"); }, 0},
        {"LongestRun empty text", [] { return LongestRun("1", ""); }, 0},
        {"LongestRun empty unit gives the length", [] { return LongestRun("", "0110"); }, 4},
        {"LongestRun empty unit counts characters", [] { return LongestRun("", "开奖号"); }, 3},
        {"LongestRun of P marks", [] { return LongestRun("P", "PP*PPP*P"); }, 3},
        {"LongestRun of a missing mark", [] { return LongestRun("*", "PPPP"); }, 0},
        {"LongestRun of a unit of two characters", [] { return LongestRun("ab", "aababab"); }, 3},
        {"LongestRun of a multi-byte unit", [] { return LongestRun("开", "开开x开"); }, 2},
        {"CountOccurrences does not overlap", [] { return CountOccurrences("aaaa", "aa"); }, 2},
        {"CountOccurrences empty part", [] { return CountOccurrences("aaaa", ""); }, 0},
        {"CountOccurrences of stars", [] { return CountOccurrences("P**P*", "*"); }, 3},
    });
}

// Most tails reduce one product or sum to its last digit, but PairProductTailSum adds the last
// digits of the three pair products and is not reduced again. So 358 has pair products 15, 24 and
// 40, giving 5 + 4 + 0 = 9, while 555 gives 5 + 5 + 5 = 15.
TEST(DigitFeatures, KillFeatureTails) {
    run({
        {"MaxMinAddTail 358: 3 + 8", [] { return MaxMinAddTail("358"); }, 1},
        {"MaxMinProductTail 358: 3 x 8", [] { return MaxMinProductTail("358"); }, 4},
        {"TripleProductTail 358: 120", [] { return TripleProductTail("358"); }, 0},
        {"PairProductTailSum 358: 5 + 4 + 0", [] { return PairProductTailSum("358"); }, 9},
        {"MaxMinAddTail 555: 10", [] { return MaxMinAddTail("555"); }, 0},
        {"MaxMinProductTail 555: 25", [] { return MaxMinProductTail("555"); }, 5},
        {"TripleProductTail 555: 125", [] { return TripleProductTail("555"); }, 5},
        {"PairProductTailSum 555: 15", [] { return PairProductTailSum("555"); }, 5},
        {"PairProductTailSum 458: 0 + 2 + 0", [] { return PairProductTailSum("458"); }, 2},
        {"MaxMinAddTail 226: 6 + 2", [] { return MaxMinAddTail("226"); }, 8},
        {"MaxMinProductTail 226: 12", [] { return MaxMinProductTail("226"); }, 2},
        {"TripleProductTail 226: 24", [] { return TripleProductTail("226"); }, 4},
        {"PairProductTailSum 226: 4 + 2 + 2", [] { return PairProductTailSum("226"); }, 8},
        {"the order of the digits does not matter", [] { return PairProductTailSum("853"); }, 9},
        {"header text gives 0",
         [] {
             // Each of the four returns 0 for the header, so their sum must be 0.
             return MaxMinAddTail(kHeader) + MaxMinProductTail(kHeader) + PairProductTailSum(kHeader) +
                    TripleProductTail(kHeader);
         },
         0},
        {"a letter sorts last and counts 0 as the largest", [] { return MaxMinAddTail("3a8"); }, 3},
        {"a missing digit counts 0", [] { return TripleProductTail("79"); }, 0},
        {"only the first three characters are read", [] { return TripleProductTail("3579"); }, 5},
    });
}

// Each target combines the last digit of the digit sum with the span. For 909 the sum is 18, tail
// 8, span 9: the difference is 1, the sum 17 has tail 7 and the product 72 has tail 2. For 955 the
// sum is 19, tail 9, span 4: the sum 13 has tail 3 and the product 36 has tail 6.
TEST(DigitFeatures, SumTailSpanTargets) {
    run({
        {"SumTailSpanDifference 909: |8 - 9|", [] { return SumTailSpanDifference("909"); }, 1},
        {"SumTailSpanAddTail 909: 17", [] { return SumTailSpanAddTail("909"); }, 7},
        {"SumTailSpanProductTail 909: 72", [] { return SumTailSpanProductTail("909"); }, 2},
        {"SumTailSpanDifference 906: |5 - 9|", [] { return SumTailSpanDifference("906"); }, 4},
        {"SumTailSpanAddTail 955: 9 + 4", [] { return SumTailSpanAddTail("955"); }, 3},
        {"SumTailSpanProductTail 955: 36", [] { return SumTailSpanProductTail("955"); }, 6},
        {"header text gives 0",
         [] { return SumTailSpanAddTail(kHeader) + SumTailSpanProductTail(kHeader) + SumTailSpanDifference(kHeader); },
         0},
        {"a letter counts 0", [] { return SumTailSpanDifference("9x9"); }, 1},
    });
}

// PassesDigitGroups splits the group text at every non-digit and looks at the first three groups.
// A number fails only when each of them is non-empty and holds at least one of the number's first
// three characters. A position the number lacks touches every non-empty group and a letter touches
// none, so "a47" passes while "047" fails.
TEST(DigitFeatures, PassesDigitGroups) {
    struct Case {
        const char* what;
        std::string number, groups;
        bool passes;
    };
    const std::string groups = "0123 456 789";
    for (const auto& c : std::vector<Case>{
             {"147 touches all three groups", "147", groups, false},
             {"123 touches one", "123", groups, true},
             {"459 touches two", "459", groups, true},
             {"the order of the digits does not matter", "741", groups, false},
             {"every non-digit separates", "012", "0,1,2", false},
             {"one of three one-digit groups untouched", "013", "0,1,2", true},
             {"a multi-byte separator is one separator", "147", "0123开456号789", false},
             {"a letter of the number occurs in no group", "a47", groups, true},
             {"a letter is not read as 0 here", "047", groups, false},
             {"a missing character touches every non-empty group", "4", groups, false},
             {"an empty number touches them all too", "", groups, false},
             {"two separators make an empty group, never touched", "147", "0123  456", true},
             {"a missing character leaves an empty group alone", "1", "1,,2", true},
             {"a text of one group leaves the second and third empty", "147", "0123456789", true},
             {"an empty group text", "147", "", true},
             {"groups after the third do not count", "124", "1 2 3 4", true},
             {"the fourth group does not rescue the number", "123", "1 2 3 4", false},
             {"only the first three characters are read", "1478", "0123 456 8", true},
         }) {
        EXPECT_EQ(PassesDigitGroups(c.number, c.groups), c.passes) << c.what;
    }
}

// NumbersSeenAtLeast takes the list's digits in threes from the start and sorts each group. It
// lists each sorted form seen at least n times, in order of first appearance and followed by a
// space; n below 1 acts as 1. A short form also counts the longer forms holding its digits, so in
// "123 231 3" the 3 is seen three times.
TEST(DigitFeatures, NumbersSeenAtLeast) {
    struct Case {
        const char* what;
        std::string list;
        int n;
        std::string want;
    };
    const std::string list = "321 456 213 654";
    for (const auto& c : std::vector<Case>{
             {"group forms seen twice", list, 2, "123 456 "},
             {"n = 1: every distinct form in order of first appearance", "321 789 456 213 654", 1, "123 789 456 "},
             {"nothing seen three times", list, 3, ""},
             {"n = 0 acts as n = 1", "987 789 5", 0, "789 5 "},
             {"a negative n acts as n = 1", "987 789 5", -4, "789 5 "},
             {"only digits count, taken in threes from the start", "3,2 1x45;6", 1, "123 456 "},
             {"a last group of two digits counts", "321 45", 1, "123 45 "},
             {"a short form is counted inside the longer forms", "123 231 3", 3, "3 "},
             {"a short form already inside the result is not added", "123 231 3", 2, "123 "},
             {"an empty list", "", 1, ""},
             {"a list without digits", "开奖号 abc", 0, ""},
         }) {
        EXPECT_EQ(NumbersSeenAtLeast(c.list, c.n), c.want) << c.what;
    }
}

// Pairs run first with second, first with third, second with third. Flag -1 gives the last digits
// of the sums and any other flag the absolute differences: 358 gives sums 8, 11 and 13 written
// 8,1,3, or differences 2, 5 and 3.
TEST(DigitFeatures, PairSumOrDifferenceTails) {
    run({
        {"358, flag -1: 8, 11, 13", [] { return PairSumOrDifferenceTails("358", -1); }, "8,1,3"},
        {"358, flag 0: 2, 5, 3", [] { return PairSumOrDifferenceTails("358", 0); }, "2,5,3"},
        {"any flag but -1 gives the differences", [] { return PairSumOrDifferenceTails("358", 1); }, "2,5,3"},
        {"999 sums: 18", [] { return PairSumOrDifferenceTails("999", -1); }, "8,8,8"},
        {"a letter counts 0", [] { return PairSumOrDifferenceTails("3a8", -1); }, "3,1,8"},
        {"a missing digit counts 0", [] { return PairSumOrDifferenceTails("35", 0); }, "2,3,5"},
        {"header text", [] { return PairSumOrDifferenceTails(kHeader, -1); }, "0,0,0"},
    });
}

// The result starts with the base as given, then base + 1 to base + 4 padded to at least three
// digits, then the fixed runs 012 to 789. It ends with the three numbers as given and nine
// three-digit features of them. Padding never cuts a value, so 998 + 2 stays 1000.
TEST(DigitFeatures, FeatureListsOfThree) {
    const std::string lines = "012 123 234 345 456 567 678 789 ";
    run({
        {"base 7 with 358, 120, 999", [] { return FeatureListsOfThree("7", "358", "120", "999"); },
         "7 008 009 010 011 " + lines + "358 120 999 319 529 809 637 520 519 829 309 519 "},
        {"a base of three characters is not filled", [] { return FeatureListsOfThree("123", "358", "120", "999"); },
         "123 124 125 126 127 " + lines + "358 120 999 319 529 809 637 520 519 829 309 519 "},
        {"base + i may grow past three characters", [] { return FeatureListsOfThree("998", "000", "000", "000"); },
         "998 999 1000 1001 1002 " + lines + "000 000 000 000 000 000 000 000 000 000 000 000 "},
        // The numbers stand as given; their features read a letter or a missing digit as 0 and
        // only the first three characters, so 3a is 300 and 5678 is 567.
        {"short, empty and long numbers", [] { return FeatureListsOfThree("7", "3a", "", "5678"); },
         "7 008 009 010 011 " + lines + "3a  5678 305 006 007 308 302 106 307 005 006 "},
        {"a base that is no number counts 0",
         [] { return FeatureListsOfThree("开奖", "358", "120", "999").substr(0, 23); }, "开奖 001 002 003 004 "},
    });
}

// IsGroup6 reads at most the first three characters and is true only when at least two are there
// and none repeats. Characters, not bytes, are compared, so "开奖号" passes, "开开1" does not, and
// "1231" passes on 1, 2 and 3.
TEST(DigitFeatures, IsGroup6) {
    struct Case {
        std::string number;
        bool want;
    };
    using namespace std::string_literals;
    for (auto c : std::vector<Case>{{"123", true},
                                    {"121", false},
                                    {"111", false},
                                    {"12", true},
                                    {"1", false},
                                    {"", false},
                                    {"1231", true},
                                    {"开奖号", true},
                                    {"开开1", false},
                                    // A NUL character is a character; only a missing one is the empty text.
                                    {"\0"
                                     "5"s,
                                     true},
                                    {"\0"s, false},
                                    {"\0\0"s, false},
                                    {"\0"
                                     "12"s,
                                     true},
                                    {"1\0"
                                     "1"s,
                                     false},
                                    {"\0"
                                     "1\0"s,
                                     false}}) {
        EXPECT_EQ(IsGroup6(c.number), c.want) << c.number;
    }
}

// Pair-feature digits are listed without repeats, keeping first appearances. Mode 4 of 978 takes
// the product tails 3, 2 and 6, then the sum tails 6, 7 and 5, and dropping the second 6 gives
// "32675". Mode 2 gives the pair differences with their complements to 10, and modes outside 1 to
// 6 give an empty text.
TEST(DigitFeatures, PairFeatureDigits) {
    struct Case {
        const char* number;
        int mode;
        bool absoluteOnly;
        const char* want;
    };
    for (auto c : std::vector<Case>{
             {"123", 1, false, "345"},
             {"123", 2, false, "9182"},
             {"123", 2, true, "12"},
             {"123", 3, false, "9182345"},
             {"123", 4, false, "23645"},
             {"123", 5, false, "236918"},
             {"123", 6, false, "236"},
             {"123", 0, false, ""},
             {"123", 7, false, ""},
             {"555", 2, false, "0"},      // difference 0 and its complement, the last digit of 10
             {"905", 2, true, "945"},     // pairs sorted: (0,9) (5,9) (0,5)
             {"905", 1, false, "945"},    // 9, 14, 5
             {"978", 4, false, "32675"},  // products 63 72 56, sums 16 17 15
         }) {
        EXPECT_EQ(PairFeatureDigits(c.number, c.mode, c.absoluteOnly), c.want) << c.number << " mode " << c.mode;
    }
}

// KeepFirst keeps each character's first occurrence and KeepLast its last, so "1211" gives "12"
// and "21", and with dropDots every point goes first. So "187609.525" loses its later 5 under
// KeepFirst and its earlier 5 under KeepLast.
TEST(DigitFeatures, Dedupe) {
    struct Case {
        const char* in;
        bool dropDots, unique;
        const char* first;
        const char* last;
    };
    for (auto c : std::vector<Case>{
             {"1211", true, true, "12", "21"},
             {"3.3.1", true, true, "31", "31"},
             {"1.2.", false, false, "12", "12"},  // ends with a point: every point goes
             {"1.2", false, false, "1.2", "1.2"},
             {".555", true, true, "5", "5"},
             {"187609.525", true, true, "18760952", "18760925"},
             {"1699.258", true, true, "169258", "169258"},
             {"121.21", true, true, "12", "21"},
             {"1.21.", false, true, "1.2", "21"},  // only a result that ends in a point loses its points
             {"", true, true, "", ""},
             {"开奖开", false, true, "开奖", "奖开"},
         }) {
        EXPECT_EQ(DedupeKeepFirst(c.in, c.dropDots, c.unique), c.first) << "first " << c.in;
        EXPECT_EQ(DedupeKeepLast(c.in, c.dropDots, c.unique), c.last) << "last " << c.in;
    }
}

// ShortenDecimals removes spaces, cuts the decimals to five digits without rounding, and drops
// trailing zeros but keeps one after a point left bare. Decimals are read only up to the first
// non-digit: "657.061555" becomes "657.06155", "12.000001" becomes "12.0" and "1.2a3" becomes
// "1.2".
TEST(DigitFeatures, ShortenDecimals) {
    struct Case {
        const char* in;
        const char* want;
    };
    for (auto c : std::vector<Case>{
             {"12.3456789", "12.34567"},
             {"3.14000", "3.14"},
             {"7.00000", "7.0"},
             {"7.", "7.0"},
             {"12.", "12.0"},
             {"0.05", "0.05"},
             {"2.00001", "2.00001"},
             {"1 234.5", "1234.5"},
             {"42", "42"},
             {"3568767", "3568767"},
             {"0", "0"},
             {"1234.5678912", "1234.56789"},
             {"1234.50000001", "1234.5"},
             {"12.000001", "12.0"},
             {".555", ".555"},
             {" .555", ".555"},
             {"657.061555", "657.06155"},
             {".076396", ".07639"},
             {"-3.25", "-3.25"},
             // Plain digits, never an exponent: four zeros before the fifth decimal stay.
             {" 2392.00004992", "2392.00004"},
             // Only the digits that lead the decimals count.
             {"1.2a3", "1.2"},
             {"1.a", "1.0"},
             {"1.2.3", "1.2"},
         }) {
        EXPECT_EQ(ShortenDecimals(c.in), c.want) << c.in;
    }
    // The formula digit of such a value is its last distinct digit: 4, from 2392.00004.
    EXPECT_EQ(DedupeKeepFirst(ShortenDecimals(" 2392.00004992"), true, true), "23904");
}

// Key codes 48 to 57, 8 and 13 pass unchanged, and other codes shown give 0. The codes 0xA3B0 to
// 0xA3B9 map onto 48 to 57, both as positive values and as sign-extended 16-bit values, while the
// neighbours 0xA3AF and 0xA3BA give 0.
TEST(DigitFeatures, DigitKeyFilter) {
    struct Case {
        int key;
        int want;
    };
    for (auto c : std::vector<Case>{{53, 53},
                                    {48, 48},
                                    {57, 57},
                                    {8, 8},
                                    {13, 13},
                                    {65, 0},
                                    {47, 0},
                                    {58, 0},
                                    {0xA3B5, 53},
                                    {0xA3B0, 48},
                                    {0xA3B9, 57},
                                    {0xA3BA, 0},
                                    {0xA3AF, 0},
                                    {static_cast<std::int16_t>(0xA3B5), 53},
                                    {0, 0}}) {
        EXPECT_EQ(DigitKeyFilter(c.key), c.want) << c.key;
    }
}
