// The rules of each game over small hand-checked histories: what a base kills on the first rows,
// on the repeat path and on the normal path without searches.
#include <gtest/gtest.h>

#include "predict/formula_digits.h"
#include "predict/game_formulas.h"
#include "predict_fixture.h"

using namespace predict_test;
using predict::Dedupe;

namespace {

using Kills = std::set<std::string>;

// The left set is taken by value, so the union is built on a copy.
Kills operator|(Kills a, const Kills& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// KillDigitValue of the draw's three digits, turned into six digits with the first of any repeated
// digit kept; e.g. 123 gives "364072".
std::string killDigits(const std::string& p) {
    return predict::FormulaDigits(predict::KillDigitValue(p[0] - '0', p[1] - '0', p[2] - '0'), 6, Dedupe::KeepFirst,
                                  true);
}

// The P3 five-digit run: the 组六 numbers made of three of the five digits.
Kills fiveDigitKills(const std::string& p) {
    // The five digits are kept-first as above; holdingAtLeast with 3 and group6Only kills a 组六
    // number only when all three of its digits are among the five.
    std::string s5 =
        predict::FormulaDigits(predict::FiveDigitValue(p[0] - '0', p[1] - '0', p[2] - '0'), 5, Dedupe::KeepFirst, true);
    return holdingAtLeast(s5, 3, true);
}

// Codes are read in threes, two digits and a separator, e.g. "94 44 ". A pair of two different
// digits kills each 组六 number holding both; a doubled pair such as 44 kills nothing, and 组三
// numbers are never killed here.
Kills pairKills(const std::string& codes) {
    return universeWhere([&](const std::string& n) {
        if (isGroup3(n)) return false;
        for (std::size_t i = 0; i + 1 < codes.size(); i += 3)
            if (codes[i] != codes[i + 1] && n.find(codes[i]) != std::string::npos &&
                n.find(codes[i + 1]) != std::string::npos)
                return true;
        return false;
    });
}

// Numbers whose digits add up to s, e.g. 6 holds 123 and 015.
Kills digitSum(int s) {
    return universeWhere([&](const std::string& n) { return (n[0] - '0') + (n[1] - '0') + (n[2] - '0') == s; });
}

}  // namespace

// Rows 1 and 2 kill nothing for 3D, SSL and SSC, even with an empty history; P3 kills the
// five-digit run of 30964 on row 1 whatever the history.
TEST_F(PredictTest, FirstRowsKillNothingButTheP3FiveDigitRun) {
    const std::vector<std::string> draws = {"123", "456", "789"};
    EXPECT_TRUE(killed(data::kD3, draws, 1).empty());
    EXPECT_TRUE(killed(data::kD3, draws, 2).empty());
    EXPECT_TRUE(killed(data::kD3, {}, 1).empty()) << "an empty history is row 1";
    EXPECT_EQ(killed(data::kP3, draws, 1), holdingAtLeast("30964", 3, true));
    EXPECT_EQ(killed(data::kP3, {}, 1), holdingAtLeast("30964", 3, true));
    EXPECT_TRUE(killed(data::kSSL, draws, 1).empty());
    EXPECT_TRUE(killed(data::kSSC, {}, 1).empty());
}

// On row 4 with no triple or repeat in draws 1 to 3, 3D kills the 组三 numbers made only of digits
// outside draw 3's six kill digits; for 123 the outside digits are 1, 5, 8 and 9.
TEST_F(PredictTest, KillDigitRunWithoutSearchesOnRowFour) {
    struct Case {
        const char* what;
        std::string previous, digits;
        Kills want;
    };
    const std::vector<Case> cases = {
        {"123", "123", "364072", setOf("115 155 118 188 119 199 558 588 559 599 889 899")},
        {"507: the other digits 1, 2, 6, 9", "507", "853740", group3Outside("853740")},
        {"882: a fraction below 0.0001 in plain digits", "882", "201873", group3Outside("201873")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(killDigits(c.previous), c.digits);
        EXPECT_EQ(killed(data::kD3, {"147", "369", c.previous}, 4), c.want);
        // Four outside digits give six pairs, each as an aab and an abb number, so 12.
        EXPECT_EQ(c.want.size(), 12u);
    }
}

// A triple or repeat among draws v−1 to v−3 sends the base down the repeat path, which kills
// numbers holding two digits of one draw; only draw v−1 equal to draw v−3 keeps the normal path.
TEST_F(PredictTest, RepeatTestChoosesThePath) {
    struct Case {
        const char* what;
        std::vector<std::string> draws;  // rows 1 to 3; the base is made for row 4
        Kills want;
    };
    const std::vector<Case> cases = {
        {"a triple in row v-1: the repeat run on draw v-2", {"147", "258", "555"}, holdingAtLeast("258", 2)},
        {"a triple in row v-2: 555 gives 503", {"147", "555", "258"}, holdingAtLeast("503", 2)},
        {"draw v-2 repeats draw v-3: 121 gives 120", {"121", "121", "369"}, holdingAtLeast("120", 2)},
        {"draw v-1 repeats draw v-2", {"147", "258", "258"}, holdingAtLeast("258", 2)},
        {"draw v-1 equal to draw v-3 alone: the normal path", {"258", "147", "258"}, group3Outside(killDigits("258"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(killed(data::kD3, c.draws, 4), c.want);
    }
    // Holding both digits of one of the pairs 12, 13, 23 gives 3 × 8 组六 numbers less 2 for 123
    // counted thrice, so 22, plus 112 122 113 133 223 233, so 28.
    EXPECT_EQ(holdingAtLeast("123", 2).size(), 28u);
}

// P3 adds weighted-sum kills and the five-digit run to the kills of either path; for 123 the run
// is the ten 组六 numbers of 1, 2, 3, 5 and 7.
TEST_F(PredictTest, P3AddsWeightedSumsAndFiveDigitsOnBothPaths) {
    struct Case {
        const char* what;
        std::vector<std::string> draws;
        Kills want;
    };
    const Kills weighted123 = setOf("015 123 008 018 026");
    const Kills weighted507 = setOf("057 448 556 139 446 228 127 335 336 355 129 118 029 244 344 008 116 224 229");
    const std::vector<Case> cases = {
        {"normal path, previous 123",
         {"147", "369", "123"},
         group3Outside(killDigits("123")) | weighted123 | setOf("123 125 127 135 137 157 235 237 257 357")},
        {"normal path, previous 507",
         {"147", "369", "507"},
         group3Outside(killDigits("507")) | weighted507 | fiveDigitKills("507")},
        {"repeat path, previous 999: its weighted sum kills no candidate",
         {"147", "258", "999"},
         holdingAtLeast("258", 2) | setOf("015 016 018 056 058 068 156 158 168 568")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(killed(data::kP3, c.draws, 4), c.want);
    }
}

// SSL and SSC kill from row 3 the numbers with the previous draw's digit sum (123 gives 6),
// formula numbers and pair codes; from row 4 twenty shifted numbers; from row 13 the draws of rows
// 12 down to 1.
TEST_F(PredictTest, SslAndSscRulesPerRow) {
    // The list repeats 123 and 012; the set keeps one of each.
    const Kills shifted123 = setOf("123 012 101 210 321 432 543 654 765 876 123 234 345 456 567 678 789 890 901 012");
    const Kills formulas123 = setOf("255 259 278 567 455 558 348 159 345 589");
    const Kills common123 = digitSum(6) | formulas123 | pairKills("08 68 ");
    std::vector<std::string> thirteen = {"001", "002", "003", "004", "005", "006", "007",
                                         "008", "009", "011", "022", "033", "123"};
    struct Case {
        const char* what;
        std::vector<std::string> draws;
        int v;
        Kills want;
    };
    const std::vector<Case> cases = {
        {"v = 3: no shifted numbers", {"456", "123"}, 3, common123},
        {"v = 4: the twenty shifted numbers", {"789", "456", "123"}, 4, common123 | shifted123},
        {"v = 12: no last twelve draws", std::vector<std::string>(thirteen.end() - 11, thirteen.end()), 12,
         common123 | shifted123},
        {"v = 13: rows 12 down to 1", std::vector<std::string>(thirteen.begin() + 1, thirteen.end()), 13,
         common123 | shifted123 | setOf("002 003 004 005 006 007 008 009 011 022 033")},
        {"980: codes 94 and 44",
         {"147", "258", "980"},
         4,
         [&] {
             Kills k = digitSum(17) | pairKills("94 44 ");
             for (int s = 0; s <= 9; ++s) {
                 // For each shift s the first two digits move by s, once as the absolute
                 // difference and once added modulo 10, and the last digit is s; s 0 gives 980
                 // itself.
                 k.insert(std::string{char('0' + std::abs(9 - s)), char('0' + std::abs(8 - s)), char('0' + s)});
                 k.insert(std::string{char('0' + (9 + s) % 10), char('0' + (8 + s) % 10), char('0' + s % 10)});
             }
             std::string thirty;
             // Thirty formula digits run together, read by setOf as ten numbers.
             for (int i = 1; i <= 30; ++i) thirty += predict::SslFormulaDigit(i, 9, 8, 0);
             return k | setOf(thirty);
         }()},
        {"000: nothing but the shifted numbers",
         {"147", "258", "000"},
         4,
         [] {
             Kills k;
             // Only the ten triples, which the group-form step below drops, so 000 kills nothing.
             for (int s = 0; s <= 9; ++s) k.insert(std::string(3, char('0' + s)));
             return k;
         }()},
    };
    // Both games run the same cases and must kill alike.
    for (int kind : {data::kSSL, data::kSSC})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (kind == data::kSSL ? " SSL" : " SSC"));
            Kills want;  // the killed numbers as group forms within the universe
            // Sorted into group form and triples dropped, since the universe holds none; e.g. 321
            // becomes 123 and 555 is left out.
            for (const auto& n : c.want) {
                std::string g = n;
                std::sort(g.begin(), g.end());
                if (!(g[0] == g[1] && g[1] == g[2])) want.insert(g);
            }
            EXPECT_EQ(killed(kind, c.draws, c.v), want);
        }
}
