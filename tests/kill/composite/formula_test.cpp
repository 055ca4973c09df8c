/*
 * Checks the two steps behind a composite kill. Evaluate computes a Formula for the digits a, b
 * and c. FormulaDigits turns the value's number text into kill digits: it cuts decimals past the
 * fifth, drops the point, keeps each character at its first occurrence and returns the last count
 * of them. Each case carries a description that SCOPED_TRACE shows when the case fails.
 */
#include <gtest/gtest.h>

#include <string>

#include "kill/composite/formula.h"
#include "platform/vb.h"

using namespace composite;

namespace {

constexpr Var A = Var::A, B = Var::B, C = Var::C;

}  // namespace

TEST(FormulaDigits, NumberTextShortenedDedupedAndCut) {
    struct Case {
        const char* what;
        double value;
        int count;
        const char* want;
    };
    // Worked: 1219.024317 is cut to 1219.02431, whose characters in first-occurrence order are 1,
    // 2, 9, 0, 4, 3, so count 3 gives 043.
    const Case cases[] = {
        {"whole value keeps its digits", 533, 1, "3"},
        {"dedupe drops the point", 519139.864, 1, "4"},
        {"15 significant digits, not the 17 of the double", 2069476.892, 1, "8"},
        {"below 1 has no zero before the point", 0.076396, 1, "9"},
        {"decimals past the fifth are cut, not rounded", 0.076396, 5, "07639"},
        {"zero", 0, 1, "0"},
        {"three of a set", 187609.525, 3, "952"},
        {"four of a set", 657.061555, 4, "5701"},
        {"a set stays short", 9.915555, 4, "915"},
        {"cut before dedupe", 1219.024317, 3, "043"},
        {"0.555 gives 5, not 05", 0.555, 4, "5"},
        {"the double nearest to 464.707", 464.707, 3, "670"},
        {"count larger than the text", 848484, 4, "84"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FormulaDigits(c.value, c.count), c.want);
    }
}

TEST(Formula, EvaluatesInTheOrderWritten) {
    struct Case {
        const char* what;
        Formula f;
        int a, b, c;
        const char* text;
    };
    // Worked for the second case: (0.492·1 + 565·2 + 0.62·3) × 457 = 517484.864, and adding 374·3
    // and then 533 gives 519139.864.
    const Case cases[] = {
        {"P3 mean after 384", Formula({{0.492, A}, {565, B}, {0.62, C}}, {457}, {{374, C}, {533, Var::One}}), 3, 8, 4,
         "2069476.892"},
        {"P3 mean after 123", Formula({{0.492, A}, {565, B}, {0.62, C}}, {457}, {{374, C}, {533, Var::One}}), 1, 2, 3,
         "519139.864"},
        {"3D mean after 000", Formula({{474, A}, {666, B}, {535, C}}, {0.328}, {{0.561, C}, {0.555, Var::One}}), 0, 0,
         0, ".555"},
        {"usual shape, whole part then the decimal a·c term", Usual({767, A}, {796, B}, {118, C}, 433, 0.997), 1, 2, 3,
         "1174740.991"},
        {"usual shape, b first in the bracket", Usual({0.615, B}, {190, A}, {983, C}, 478, 340), 3, 0, 7, "3568767"},
        {"two factors in turn", Formula({{421, A}, {268, B}, {0.21, C}}, {0.631, 0.832}, {}), 1, 2, 3, "502.74808896"},
        {"constant product added last",
         Formula({{945, A}, {0.258, B}, {0.784, C}}, {2}, {{1, Var::CC}, {0.878, Var::AC}, {0.168, Var::One, 754}}), 0,
         0, 0, "126.672"},
        {"ab and b² terms", Formula({{1, A}}, {1}, {{1, Var::AB}, {1, Var::BB}}), 2, 3, 4, "17"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The expected value is the NumberText of the evaluated double, so these strings also pin
        // its form, such as .555 without a leading 0.
        EXPECT_EQ(platform::NumberText(Evaluate(c.f, c.a, c.b, c.c)), c.text);
    }
}
