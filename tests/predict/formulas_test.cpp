// The digit texts of the base generator's formulas: FormulaDigits, the per-game formulas, the
// search steps and the fast digit path the searches use.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "app/form1.h"
#include "numbers/digits.h"
#include "numbers/number_lists.h"
#include "platform/vb.h"
#include "predict/formula_digits.h"
#include "predict/game_formulas.h"
#include "predict/kill_set.h"
#include "predict/search_steps.h"
#include "predict/searches.h"
#include "predict/value_digits.h"

using namespace predict;

namespace {

// Checks how formula values become digit texts. FormulaDigits shortens a value to five decimals,
// drops repeated digits keeping the first or last, keeps the last k digits and can fill a short
// text. It also checks RepeatDigits, the step sequence the searches walk until StepCursor::next
// returns false, the 3D, P3 and SSL formula values, and the kill set. A long sweep compares the
// fast path (ValueDigits, LastDistinct, LastFirstsMask) with the text path (NumberText,
// ShortenDecimals, DedupeKeepFirst) value by value.
struct DigitsCase {
    const char* what;
    double value;
    int k;
    Dedupe kind;
    bool fill;
    std::string want;
};

// Takes the first n characters of the run's buffer, so a DigitRun can be compared with the string
// FormulaDigits returns.
std::string runText(const DigitRun& r) { return std::string(r.c, static_cast<std::size_t>(r.n)); }

}  // namespace

// For example, 198521.5839274 shortens to 198521.58393; keeping first occurrences leaves 198523,
// and the last six of those are 198523. Likewise 198513.000004 becomes 198513.00000, whose zeros
// give 198530, and k = 5 keeps the last five, 98530.
TEST(FormulaDigits, ShortensDeduplicatesCutsAndFills) {
    const std::vector<DigitsCase> cases = {
        {"six digits, decimals cut to five", 198521.5839274, 6, Dedupe::KeepFirst, false, "198523"},
        {"five digits unfilled stay five", 198513.3, 6, Dedupe::KeepFirst, false, "19853"},
        {"five digits filled: the filler first, the value's digits last", 198513.3, 6, Dedupe::KeepFirst, true,
         "914785"},
        {"enough digits: the fill changes nothing", 198521.5839274, 6, Dedupe::KeepFirst, true, "198523"},
        {"a fraction of zeros in five decimals counts as the digit 0", 198513.000004, 6, Dedupe::KeepFirst, false,
         "198530"},
        {"198513.000004 cut to five", 198513.000004, 5, Dedupe::KeepFirst, false, "98530"},
        {"last occurrences", 121.21, 6, Dedupe::KeepLast, false, "21"},
        {"a whole value has no point and no 0", 309644, 5, Dedupe::KeepFirst, true, "30964"},
        {"below 1 without a leading zero", 0.02268, 1, Dedupe::KeepFirst, false, "8"},
        {"0: one digit", 0, 3, Dedupe::KeepFirst, false, "0"},
        {"0 filled to five", 0, 5, Dedupe::KeepFirst, true, "69147"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FormulaDigits(c.value, c.k, c.kind, c.fill), c.want);
    }
}

// As the cases show, a draw's own distinct digits come first and the rest is taken from 0, 3, 6,
// skipping digits already present: 555 gives 5 then 0 and 3, and 009 gives 0, 9 then 3. A text
// with no digits, such as the grid's header cell, comes back unchanged.
TEST(FormulaDigits, RepeatDigitsPutTheDrawsOwnDigitsFirst) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"555", "503"}, {"121", "120"}, {"123", "123"}, {"009", "093"}, {"开奖号", "开奖号"}, {"", "036"}};
    for (const auto& [drawn, want] : cases) {
        SCOPED_TRACE(drawn);
        EXPECT_EQ(RepeatDigits(drawn), want);
    }
}

// 2504.69295004 shortens to 2504.69295. Keeping first occurrences gives 250469, whose last three
// are 469. Keeping last occurrences gives 046295, whose last two are 95.
TEST(SearchSteps, FirstStepGives469And95) {
    StepSequence seq;
    StepCursor cursor(seq);
    SearchStep st;
    ASSERT_TRUE(cursor.next(st));
    double g = SearchValue(1, 2, 3, st);
    EXPECT_EQ(platform::NumberText(g), "2504.69295004");
    EXPECT_EQ(FormulaDigits(g, 3, Dedupe::KeepFirst, false), "469");
    EXPECT_EQ(FormulaDigits(g, 2, Dedupe::KeepLast, false), "95");
}

// After a full period the step is near x = 36000, and the next step wraps to 9, 5, 64. Counting
// every later step until next returns false must give exactly kMaxSteps, and a further call still
// returns false.
TEST(SearchSteps, WrapsTo9_5_64AndGivesUpAtTheFifthWrap) {
    StepSequence seq;
    StepCursor cursor(seq);
    SearchStep st;
    for (int i = 0; i < StepSequence::kStepsPerPeriod; ++i) ASSERT_TRUE(cursor.next(st));
    EXPECT_NEAR(st.x, 36000, 0.01);
    ASSERT_TRUE(cursor.next(st));
    EXPECT_EQ(st.x, 9);
    EXPECT_EQ(st.y, 5);
    EXPECT_EQ(st.z, 64);
    int more = 0;
    while (cursor.next(st)) ++more;
    EXPECT_EQ(StepSequence::kStepsPerPeriod + 1 + more, StepSequence::kMaxSteps);
    EXPECT_EQ(StepSequence::kMaxSteps, 500004);
    EXPECT_FALSE(cursor.next(st));
}

// A sequence built from a given list yields each of its steps once, then gives up on the next
// call.
TEST(SearchSteps, AGivenSequenceEndsInAGiveUp) {
    StepSequence seq({{1, 2, 3}, {4, 5, 6}});
    StepCursor cursor(seq);
    SearchStep st;
    ASSERT_TRUE(cursor.next(st));
    ASSERT_TRUE(cursor.next(st));
    EXPECT_EQ(st.z, 6);
    EXPECT_FALSE(cursor.next(st));
}

TEST(GameFormulas, KillDigitsAndFiveDigits) {
    struct Case {
        const char* what;
        std::string got, want;
    };
    // Six kill digits, filled: 199364.076293 shortens to 199364.07629, first occurrences give
    // 19364072, and the last six are 364072.
    auto kill6 = [](int a, int b, int c) { return FormulaDigits(KillDigitValue(a, b, c), 6, Dedupe::KeepFirst, true); };
    // Five digits, filled. For 000 the value is only the addend, which reads like the whole value
    // 309644 (30964).
    auto five = [](int a, int b, int c) { return FormulaDigits(FiveDigitValue(a, b, c), 5, Dedupe::KeepFirst, true); };
    const std::vector<Case> cases = {
        {"3D 123", kill6(1, 2, 3), "364072"},
        {"3D 507", kill6(5, 0, 7), "853740"},
        {"3D 882: a fraction 0.000038 in plain digits", kill6(8, 8, 2), "201873"},
        {"F of 123 as text", platform::NumberText(KillDigitValue(1, 2, 3)), "199364.076293"},
        {"P3 F5 123", five(1, 2, 3), "31725"},
        {"P3 F5 507", five(5, 0, 7), "50648"},
        {"P3 F5 999", five(9, 9, 9), "05168"},
        {"P3 F5 of the header row: the addend alone", five(0, 0, 0), "30964"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.got, c.want);
    }
}

TEST(GameFormulas, SslFormulaDigits) {
    // Joins the one-character results of formulas from through to, in order, for one draw.
    auto digits = [](int from, int to, DrawDigits d) {
        std::string s;
        for (int i = from; i <= to; ++i) s += SslFormulaDigit(i, d.a1, d.a2, d.a3);
        return s;
    };
    struct Case {
        const char* what;
        std::string got, want;
    };
    const std::vector<Case> cases = {
        {"123 kill numbers", digits(1, 30, {1, 2, 3}), "525259872675545855483915354895"},
        {"123 codes", digits(31, 34, {1, 2, 3}), "0868"},
        {"980 codes", digits(31, 34, {9, 8, 0}), "9444"},
        {"000 every digit 0", digits(1, 34, {0, 0, 0}), std::string(34, '0')},
        {"F5 of 010 is 0.02268", SslFormulaDigit(5, 0, 1, 0), "8"},
        {"F33 of 100 is 0.00107", SslFormulaDigit(33, 1, 0, 0), "7"},
        {"F33 of 700 is 0.0075", SslFormulaDigit(33, 7, 0, 0), "5"},
        {"F8 of 766: decimals 00004", SslFormulaDigit(8, 7, 6, 6), "4"},
        {"F13 of 388: decimals 00002", SslFormulaDigit(13, 3, 8, 8), "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.got, c.want);
    }
    // The value prints with no leading zero (.02268), which is why the digit for F5 of 010 is 8
    // and not 0.
    EXPECT_EQ(platform::NumberText(SslFormulaValue(5, 0, 1, 0)), ".02268");
}

// The searches take their digits without texts; they must be the texts' digits for every value
// a search meets: early steps, values of 15 whole digits late in a period, the steps after a
// wrap, ties at the fifteenth digit, and values of other sizes.
TEST(ValueDigits, EqualTheTextPathOverSearchValues) {
    std::vector<double> values;
    StepSequence seq;
    StepCursor cursor(seq);
    SearchStep st;
    const DrawDigits draws[] = {{1, 2, 3}, {0, 0, 0}, {9, 9, 9}, {5, 0, 7}, {8, 8, 2}};
    for (int i = 0; cursor.next(st); ++i) {
        // Samples the first 2000 steps, the 4000 steps around step 100000 and every 499th step.
        // With five draws that is roughly 35000 values, enough for the count check at the end
        // without taking every step.
        bool near = i < 2000 || (i > 98000 && i < 102000) || i % 499 == 0;
        if (!near) continue;
        for (const auto& d : draws) values.push_back(SearchValue(d.a1, d.a2, d.a3, st));
    }
    std::mt19937_64 rng(15);
    std::uniform_real_distribution<double> u(0, 1);
    // Magnitudes spread evenly in log scale from 0.1 to 10^15, from a fixed seed so that a failure
    // repeats.
    for (int i = 0; i < 5000; ++i) values.push_back(std::pow(10.0, 16 * u(rng) - 1));
    // Values that end in .5 or .95 at the last place kept, so rounding must go the same way on
    // both paths.
    for (double tie : {100000000000000.5, 123456789012345.5, 999999999999999.5, 99999999999999.95, 0.5, 1.5, 2.5})
        values.push_back(tie);

    int checked = 0;
    for (double v : values) {
        // The text path that ValueDigits must match character for character.
        std::string text = numbers::DedupeKeepFirst(numbers::ShortenDecimals(platform::NumberText(v)), true, false);
        ASSERT_EQ(runText(ValueDigits(v)), text) << platform::NumberText(v);
        for (int k : {2, 3}) {
            for (Dedupe kind : {Dedupe::KeepFirst, Dedupe::KeepLast})
                ASSERT_EQ(runText(LastDistinct(ValueDigits(v), k, kind)), FormulaDigits(v, k, kind, false))
                    << platform::NumberText(v) << " k " << k;
            DigitRun firsts = LastDistinct(ValueDigits(v), k, Dedupe::KeepFirst);
            // Starts at -1 so that a count LastFirstsMask never writes cannot pass the check.
            int count = -1;
            ASSERT_EQ(LastFirstsMask(v, k, count), firsts.mask()) << platform::NumberText(v);
            ASSERT_EQ(count, firsts.n);
        }
        ++checked;
    }
    // The sampling above must reach this many values, so the test cannot pass having checked only
    // a few.
    EXPECT_GT(checked, 30000);
}

// add takes only the digits of a contribution and reads them in threes, so 1a23 456 gives 123 and
// 456. A trailing rest of one or two digits is dropped. Each number is stored in sorted group form
// (552 becomes 255), and text joins them in order. universeDifference must equal every group-6 and
// group-3 number minus the killed ones, and the whole universe when nothing is killed.
TEST(KillSet, ReadsEachContributionInThreesAndTakesGroupForms) {
    KillSet ks;
    ks.add("552 ");
    ks.add("12");        // a rest of two digits kills nothing
    ks.add("1a23 456");  // digits only: 123 456
    EXPECT_TRUE(ks.kills(255));
    EXPECT_TRUE(ks.kills(123));
    EXPECT_TRUE(ks.kills(456));
    EXPECT_FALSE(ks.kills(12));
    EXPECT_EQ(ks.text(), "123255456");
    std::string all = app::allGroup6Text() + app::allGroup3Text();
    EXPECT_EQ(ks.universeDifference(), numbers::GroupDifference(all, ks.text(), true));
    EXPECT_EQ(KillSet{}.universeDifference(), numbers::GroupDifference(all, "", true));
}
