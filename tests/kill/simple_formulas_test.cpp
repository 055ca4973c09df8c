// Every simple formula over all 1000 previous draws, against an exact decimal reference that reads
// the formulas as they are printed: the double computation must give the same text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kill/composite/formula.h"
#include "kill/simple_formulas.h"
#include "kill/simple_predictions.h"
#include "numbers/digits.h"
#include "platform/vb.h"

using kills::SimpleGame;

namespace {

// An exact decimal: value = units / 10^scale.
struct Exact {
    // units holds every printed digit as one integer and scale counts the digits after the point,
    // so 0.846 is units 846, scale 3; nothing in this reference ever rounds.
    __int128 units = 0;
    int scale = 0;
};

// Ten to the power n by repeated multiplication; n of 0 or less gives 1. text uses it to split
// units into whole and fractional parts.
__int128 pow10(int n) {
    __int128 p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// Brings both operands to the larger scale by multiplying the other's units by 10 per step, then
// adds units: 0.5 + 0.25 is (5,1) and (25,2), aligned to (50,2) + (25,2) = (75,2), that is 0.75.
Exact add(Exact x, Exact y) {
    while (x.scale < y.scale) x.units *= 10, ++x.scale;
    while (y.scale < x.scale) y.units *= 10, ++y.scale;
    return {x.units + y.units, x.scale};
}

// Units multiply and scales add, so 0.846 × 986 is (846,3) × (986,0) = (834156,3), that is
// 834.156; the scale may grow past the printed decimals, and text strips the zeros this leaves.
Exact mul(Exact x, Exact y) { return {x.units * y.units, x.scale + y.scale}; }

// Written as the program writes a number: no "0" before the point, no trailing zeros.
std::string text(Exact x) {
    // Splits at the decimal point: units 12345 with scale 3 give whole 12 and frac 345.
    __int128 whole = x.units / pow10(x.scale), frac = x.units % pow10(x.scale);
    std::string w;
    // The whole part's digits are built from the right; a whole part of 0 leaves w empty, which is
    // how no "0" gets written before the point.
    for (__int128 v = whole; v > 0; v /= 10) w.insert(w.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
    std::string f;
    // Writes exactly scale fractional digits and keeps the leading zeros of frac: units 5 with
    // scale 3 gives f "005", so the value prints as ".005".
    for (int i = 0; i < x.scale; ++i, frac /= 10)
        f.insert(f.begin(), static_cast<char>('0' + static_cast<int>(frac % 10)));
    while (!f.empty() && f.back() == '0') f.pop_back();
    // With no fractional digits left the whole part stands alone, and zero itself is written "0":
    // units 2000 with scale 3 gives "2", units 0 gives "0", and units 500 with scale 3 gives ".5".
    if (f.empty()) return w.empty() ? "0" : w;
    return w + "." + f;
}

// A printed formula: "(p a + q b + r c) × k [× k2] + terms", the terms c², b², ab, m ac, t c, a
// constant or a product of two constants.
class Printed {
public:
    // Holds one formula text and re-reads it from the start on every value call, so a single
    // object serves all 1000 draws.
    explicit Printed(std::string s) : s_(std::move(s)) {}

    // Parses in one pass: a parenthesised sum of terms, then any chain of " × " factors applied to
    // that whole sum, then any " + " terms added after. So "(629a + 0.29b) × 0.765 + c² + 0.032ac"
    // multiplies only the bracket by 0.765. The digits and position are reset first because the
    // object is reused.
    Exact value(int a, int b, int c) {
        a_ = a, b_ = b, c_ = c, pos_ = 0;
        expect("(");
        Exact v = term();
        while (skip(" + ")) v = add(v, term());
        expect(")");
        while (skip(" × ")) v = mul(v, number());
        while (skip(" + ")) v = add(v, term());
        // Requires the whole text to be consumed, so an unrecognised piece fails under the
        // formula's own text rather than being silently dropped.
        EXPECT_EQ(pos_, s_.size()) << s_;
        return v;
    }

private:
    // Consumes t only when it stands exactly at the current position; at the end of the text the
    // compared piece is empty, so nothing matches.
    bool skip(const std::string& t) {
        if (s_.compare(pos_, t.size(), t) != 0) return false;
        pos_ += t.size();
        return true;
    }
    // Records a failure with the position but keeps parsing, so one bad formula does not stop the
    // rest of the test.
    void expect(const std::string& t) { EXPECT_TRUE(skip(t)) << s_ << " at " << pos_; }

    // Reads a run of digits and points as one decimal; each digit after the point raises scale by
    // one. So "0.846" becomes units 846, scale 3, "986" becomes units 986, scale 0, and a leading
    // "0." adds nothing to units.
    Exact number() {
        Exact x;
        bool point = false;
        while (pos_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '.')) {
            if (s_[pos_] == '.')
                point = true;
            else
                x.units = x.units * 10 + (s_[pos_] - '0'), x.scale += point;
            ++pos_;
        }
        return x;
    }

    Exact digit(int d) { return {d, 0}; }

    // A weight (1 when none is printed) times a monomial, or a constant, or a constant product.
    Exact term() {
        // The weight is 1 unless a number comes first. "ac", "ab" and the squares are tried before
        // the single letters, which would otherwise match only their first character and leave the
        // rest unparsed.
        Exact w{1, 0};
        if (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]))) w = number();
        if (skip("ac")) return mul(w, digit(a_ * c_));
        if (skip("ab")) return mul(w, digit(a_ * b_));
        if (skip("c²")) return mul(w, digit(c_ * c_));
        if (skip("b²")) return mul(w, digit(b_ * b_));
        if (skip("a")) return mul(w, digit(a_));
        if (skip("b")) return mul(w, digit(b_));
        if (skip("c")) return mul(w, digit(c_));
        // A weight followed by " × " is a product of two constants, as in "0.168 × 754" in the D3
        // span formulas; a weight with nothing after it is a plain constant such as "799".
        if (skip(" × ")) return mul(w, number());
        return w;
    }

    std::string s_;
    std::size_t pos_ = 0;
    // Current previous-draw digits, set by value and read by term.
    int a_ = 0, b_ = 0, c_ = 0;
};

// Pairs a game with its printed formulas, listed in the same order as inOrder joins the parts of
// the game's formula set, so text i is compared with formula i.
struct GameFormulas {
    SimpleGame game;
    std::vector<std::string> printed;  // sum tail, span, 20, 21, 22, banker
};

// Section sizes per game add up to the counts asserted in FormulaCountsPerGame: D3 has 8, 8, 5, 5,
// 5 and 8, making 39; P3 and SSL/SSC have 8, 8, 5, 5, 5 and 3, making 34.
const GameFormulas kPrinted[] = {
    {SimpleGame::D3,
     {
         // sumTail
         "(0.846a + 641b + 0.182c) × 986 + c² + 19ac",
         "(168a + 498b + 0.486c) × 426 + c² + 970ac",
         "(0.015a + 243b + 0.61c) × 762 + c² + 0.745ac",
         "(0.43a + 0.039b + 559c) × 0.797 + c² + 241ac",
         "(10a + 957b + 0.911c) × 0.204 + c² + 832ac",
         "(0.436a + 0.28b + 0.715c) × 227 + c² + 966ac",
         "(686a + 290b + 0.485c) × 506 + c² + 52ac",
         "(512a + 323b + 0.998c) × 0.199 + c² + 996ac",
         // span
         "(945a + 0.258b + 0.784c) × 2 + c² + 0.878ac + 0.168 × 754",
         "(929a + 0.174b + 350c) × 57 + c² + 0.082ac + 0.472 × 0.58",
         "(0.729a + 937b + 968c) × 0.806 + c² + 323ac",
         "(219a + 0.896b + 0.656c) × 0.21 + c² + 0.38ac",
         "(0.792a + 0.907b + 49c) × 811 + c² + 412ac",
         "(794a + 67b + 650c) × 951 + c² + 723ac",
         "(0.52a + 0.825b + 888c) × 0.881 + c² + 0.683ac",
         "(0.793a + 258b + 536c) × 882 + c² + 82ac",
         // kill20
         "(108a + 815b + 0.209c) × 191 + c² + 800ac",
         "(0.984a + 0.586b + 629c) × 73 + c² + 0.775ac",
         "(555a + 486b + 0.497c) × 0.189 + c² + 0.997ac",
         "(217a + 960b + 0.3c) × 189 + c² + 617ac",
         "(614a + 309b + 482c) × 0.725 + c² + 749ac",
         // kill21
         "(518a + 252b + 112c) × 108 + c² + 0.188ac",
         "(399a + 0.332b + 935c) × 0.065 + c² + 887ac",
         "(336a + 0.289b + 887c) × 0.446 + c² + 0.905ac",
         "(874a + 32b + 0.107c) × 42 + c² + 0.502ac",
         "(514a + 348b + 958c) × 0.914 + c² + 763ac",
         // kill22
         "(41a + 0.241b + 125c) × 0.804 + c² + 0.725ac",
         "(148a + 352b + 0.511c) × 0.848 + c² + 875ac",
         "(930a + 0.099b + 0.244c) × 148 + c² + 161ac",
         "(724a + 372b + 0.335c) × 0.645 + c² + 231ac",
         "(853a + 0.105b + 0.616c) × 0.064 + c² + 0.259ac",
         // banker
         "(629a + 0.29b) × 0.765 + c² + 0.032ac",
         "(190a + 0.615b + 983c) × 478 + c² + 340ac",
         "(651a + 921b + 731c) × 57 + c² + 916ac",
         "(616a + 0.517b + 124c) × 0.911 + c² + 0.608ac",
         "(0.291a + 0.533b + 243c) × 0.445 + c² + 773ac",
         "(0.162a + 0.089b + 821c) × 0.989 + c² + 272ac",
         "(0.71a + 0.58b + 804c) × 649 + c² + 0.831ac",
         "(780a + 0.98b + 96c) × 0.741 + c² + 0.346ac",
     }},
    {SimpleGame::P3,
     {
         // sumTail
         "(390a + 369b + 0.284c) × 646 × 124",
         "(0.9a + 776b + 288c) × 559 × 154",
         "(417a + 0.649b + 851c) × 801 × 598",
         "(421a + 268b + 0.21c) × 0.631 × 0.832",
         "(484a + 0.026b + 0.469c) × 334 × 0.059",
         "(603a + 328b + 0.555c) × 0.454 + c² + 519ac",
         "(357a + 0.343b + 378c) × 0.893 + c² + 0.211ac",
         "(79a + 893b + 58c) × 673 + c² + 944ac",
         // span
         "(141a + 763b + 675c) × 428 + c² + 338ac",
         "(273a + 0.011b + 632c) × 0.818 + c² + 808ac",
         "(0.668a + 0.004b + 332c) × 0.497 + c² + 782ac",
         "(459a + 496b + 0.822c) × 747 + c² + 0.701ac",
         "(934a + 0.192b + 613c) × 526 + c² + 479ac",
         "(0.968a + 0.057b + 408c) × 603 + c² + 753ac",
         "(100a + 0.253b + 0.517c) × 536 + c² + 0.031ac",
         "(11a + 575b + 0.399c) × 0.1 + c² + 61ac",
         // kill20
         "(0.421a + 0.704b + 159c) × 0.569 + c² + 446ac",
         "(826a + 0.494b + 78c) × 385 + c² + 245ac",
         "(39a + 812b + 350c) × 871 + c² + 292ac",
         "(0.505a + 0.058b + 49c) × 0.619 + c² + 0.735ac",
         "(792a + 624b + 454c) × 473 + c² + 638ac",
         // kill21
         "(547a + 0.808b + 43c) × 67 + c² + 29ac",
         "(907a + 341b + 939c) × 0.471 + c² + 0.343ac",
         "(590a + 0.811b + 424c) × 661 + c² + 0.084ac",
         "(0.876a + 0.88b + 0.644c) × 417 + c² + 0.843ac",
         "(76a + 112b + 0.251c) × 309 + c² + 0.04ac",
         // kill22
         "(494a + 0.039b + 0.123c) × 755 + c² + 0.729ac",
         "(820a + 878b + 367c) × 835 + c² + 498ac",
         "(0.143a + 570b + 780c) × 109 + c² + 0.075ac",
         "(715a + 0.048b + 301c) × 0.02 + c² + 521ac",
         "(311a + 56b + 139c) × 751 + c² + 0.479ac",
         // banker
         "(109a + 521b + 348c) × 0.555 + c² + 740ac",
         "(0.864a + 0.252b + 0.534c) × 815 + c² + 624ac",
         "(596a + 0.574b + 495c) × 0.395 × 555",
     }},
    {SimpleGame::SslSsc,
     {
         // sumTail
         "(838a + 825b + 0.503c) × 301 + 0.295c + 799",
         "(773a + 55b + 0.02c) × 54 + 0.015c + 0.04",
         "(467a + 913b + 147c) × 748 + c² + 0.764ac",
         "(0.2a + 155b + 0.208c) × 0.94 + c² + 287ac",
         "(647a + 495b + 0.72c) × 385 + c² + 617ac",
         "(702a + 805b + 0.884c) × 813 + c² + 261ac",
         "(109a + 427b + 0.908c) × 415 + c² + 386ac",
         "(90a + 611b + 640c) × 567 + c² + 0.765ac",
         // span
         "(96a + 223b + 0.469c) × 529 + ab + 921ac",
         "(185a + 0.155b + 455c) × 924 + ab + 0.5ac",
         "(950a + 0.653b + 404c) × 234 + ab + 0.579ac",
         "(0.46a + 80b + 708c) × 63 + ab + 404ac",
         "(729a + 840b + 0.935c) × 246 + ab + 394ac",
         "(21a + 364b + 823c) × 30 + ab + 977ac",
         "(607a + 674b + 0.011c) × 667 + ab + 121ac",
         "(365a + 821b + 148c) × 0.239 + ab + 607ac",
         // kill20
         "(0.902a + 0.384b + 135c) × 449 + c² + 0.007ac",
         "(200a + 0.305b + 814c) × 0.153 + c² + 604ac",
         "(0.971a + 0.602b + 0.352c) × 257 + c² + 851ac",
         "(820a + 92b + 0.071c) × 0.775 + c² + 0.568ac",
         "(0.272a + 105b + 0.147c) × 0.491 + c² + 644ac",
         // kill21
         "(832a + 347b + 0.951c) × 327 + c² + 662ac",
         "(312a + 0.333b + 682c) × 0.518 + c² + 922ac",
         "(645a + 0.367b + 758c) × 480 + c² + 125ac",
         "(378a + 374b + 0.573c) × 0.421 + c² + 198ac",
         "(347a + 0.121b + 0.538c) × 202 + c² + 139ac",
         // kill22
         "(0.968a + 393b + 12c) × 516 + c² + 0.292ac",
         "(349a + 0.936b + 0.447c) × 0.495 + c² + 0.678ac",
         "(752a + 0.162b + 710c) × 80 + c² + 0.197ac",
         "(744a + 0.901b + 0.602c) × 0.781 + c² + 215ac",
         "(457a + 579b + 0.866c) × 0.162 + c² + 0.467ac",
         // banker
         "(0.54a + 0.954b + 913c) × 0.269 + c² + 0.001ac",
         "(537a + 0.9b + 453c) × 481 + b² + 0.054ac",
         "(0.46a + 452b + 84c) × 660 + b² + 0.675ac",
     }},
};

// Joins the six parts in a fixed order; each part is iterated by value from an initializer list,
// so copies are appended.
std::vector<composite::Formula> inOrder(const kills::SimpleFormulaSet& s) {
    std::vector<composite::Formula> out;
    for (auto part : {s.sumTail, s.span, s.kill20, s.kill21, s.kill22, s.banker})
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

TEST(SimpleFormulas, EveryValueIsWrittenAsItsExactDecimal) {
    for (const GameFormulas& g : kPrinted) {
        std::vector<composite::Formula> formulas = inOrder(kills::SimpleFormulas(g.game));
        ASSERT_EQ(formulas.size(), g.printed.size());
        for (std::size_t i = 0; i < formulas.size(); ++i) {
            SCOPED_TRACE(g.printed[i]);
            Printed printed(g.printed[i]);
            int mismatches = 0;
            // Each n from 0 to 999 is one previous draw, split into hundreds, tens and units: n =
            // 358 gives a = 3, b = 5, c = 8. The loop stops after a third mismatch, so a broken
            // formula reports at most three draws.
            for (int n = 0; n < 1000 && mismatches < 3; ++n) {
                int a = n / 100, b = n / 10 % 10, c = n % 10;
                std::string exact = text(printed.value(a, b, c));
                // Comparing texts rather than doubles means any rounding of the double that would
                // show in its printed form fails here.
                std::string computed = platform::NumberText(composite::Evaluate(formulas[i], a, b, c));
                if (computed != exact) ++mismatches;
                EXPECT_EQ(computed, exact) << "previous draw " << a << b << c;
            }
        }
    }
}

// The totals are the section sizes of the reference table added up, so a formula added to or
// removed from a set is named here directly.
TEST(SimpleFormulas, FormulaCountsPerGame) {
    EXPECT_EQ(inOrder(kills::SimpleFormulas(SimpleGame::D3)).size(), 39u);
    EXPECT_EQ(inOrder(kills::SimpleFormulas(SimpleGame::P3)).size(), 34u);
    EXPECT_EQ(inOrder(kills::SimpleFormulas(SimpleGame::SslSsc)).size(), 34u);
}

// The two text forms: the sum-tail, span and banker methods cut to five decimals (plain digits,
// so P3 sum-tail formula 4 after 766 keeps 2392.00004) and write no "0" before the point; the
// combination kills keep that "0" and are not cut.
TEST(SimpleFormulas, DigitTextsOfBothForms) {
    const auto& p3 = kills::SimpleFormulas(SimpleGame::P3);
    const auto& d3 = kills::SimpleFormulas(SimpleGame::D3);
    const auto& ssl = kills::SimpleFormulas(SimpleGame::SslSsc);
    // Results are computed as the array is built; each label gives the formula index counted from
    // 1 (sumTail[3] is formula 4) and the draw as three digits.
    struct Case {
        const char* what;
        std::string got, want;
    } cases[] = {
        {"P3 sum tail 4 after 766", kills::DigitText(composite::Evaluate(p3.sumTail[3], 7, 6, 6)), "23904"},
        {"P3 sum tail 4 after 123, cut first", kills::DigitText(composite::Evaluate(p3.sumTail[3], 1, 2, 3)), "502748"},
        {"P3 index 20 kill 4 after 170", kills::CombinationDigitText(composite::Evaluate(p3.kill20[3], 1, 7, 0)),
         "05639"},
        {"3D sum tail 4 after 358", kills::DigitText(composite::Evaluate(d3.sumTail[3], 3, 5, 8)), "9413675"},
        {"3D sum tail 4 after 140, no leading 0", kills::DigitText(composite::Evaluate(d3.sumTail[3], 1, 4, 0)),
         "4670"},
        {"3D span 7 after 358", kills::DigitText(composite::Evaluate(d3.span[6], 3, 5, 8)), "634028"},
        {"SSL banker 1 after 110", kills::DigitText(composite::Evaluate(ssl.banker[0], 1, 1, 0)), "4018"},
        {"SSL banker 1 after 041", kills::DigitText(composite::Evaluate(ssl.banker[0], 0, 4, 1)), "247635"},
        {"SSL index 21 kill 1 after 123", kills::CombinationDigitText(composite::Evaluate(ssl.kill21[0], 1, 2, 3)),
         "501923"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.got, c.want);
    }
}

// Set A of Banker3 for SSL and SSC over the 1000 previous draws: nineteen values below 1, and 390
// draws whose set the cut to five decimals changes.
TEST(SimpleFormulas, SslSetAValuesBelowOneAndTheCut) {
    const auto& formula = kills::SimpleFormulas(SimpleGame::SslSsc).banker[0];
    int belowOne = 0, changedByCut = 0;
    // Reduces a digit text to a three-digit set. Only its last three characters are kept, then
    // "0369147" is appended as filler and repeats are dropped, keeping first appearances. So
    // "4018" gives "018" and a one-digit "5" gives "503".
    auto setOf = [](std::string digits) {
        if (digits.size() > 3) digits.erase(0, digits.size() - 3);
        return numbers::DedupeKeepFirst(digits + "0369147", true, true).substr(0, 3);
    };
    for (int n = 0; n < 1000; ++n) {
        double v = composite::Evaluate(formula, n / 100, n / 10 % 10, n % 10);
        belowOne += v < 1;
        // The uncut text is the plain printed double with points dropped and repeats removed; a
        // draw counts as changed when its set from this text differs from its set from DigitText.
        std::string uncut = numbers::DedupeKeepFirst(platform::NumberText(v), true, true);
        changedByCut += setOf(kills::DigitText(v)) != setOf(uncut);
    }
    EXPECT_EQ(belowOne, 19);
    EXPECT_EQ(changedByCut, 390);
}

// Whatever the formulas give, a kill text keeps n distinct digits (a span kill never 0), a banker
// set its 1, 2, 3 or 5, and a combination kill is one digit.
TEST(SimpleFormulas, PredictionsHaveTheirSizesForEveryPreviousDraw) {
    // True only for a text of exactly n characters, all decimal digits and none repeated;
    // DedupeKeepFirst with points kept returns the text unchanged only when no character repeats.
    auto distinctDigits = [](const std::string& s, std::size_t n) {
        return s.size() == n && numbers::DedupeKeepFirst(s, false, true) == s &&
               s.find_first_not_of("0123456789") == std::string::npos;
    };
    for (SimpleGame game : {SimpleGame::D3, SimpleGame::P3, SimpleGame::SslSsc}) {
        for (int n = 0; n < 1000; ++n) {
            SCOPED_TRACE(n);
            const auto& p = kills::PredictionsAfter(game, n / 100, n / 10 % 10, n % 10);
            // Only the first four characters of each order text are checked here.
            EXPECT_TRUE(distinctDigits(p.sumTailOrder.substr(0, 4), 4)) << p.sumTailOrder;
            EXPECT_TRUE(distinctDigits(p.spanOrder.substr(0, 4), 4)) << p.spanOrder;
            EXPECT_EQ(p.spanOrder.find('0'), std::string::npos);
            EXPECT_TRUE(distinctDigits(p.banker3Column2, 3));
            EXPECT_TRUE(distinctDigits(p.banker3Column4, 3));
            EXPECT_TRUE(distinctDigits(p.banker5, 5));
            // Banker sets of one and two digits are checked for D3 only.
            if (game == SimpleGame::D3) {
                EXPECT_TRUE(distinctDigits(p.banker1, 1));
                EXPECT_TRUE(distinctDigits(p.banker2, 2));
            }
            // Each kill is only required to be a digit; how many kills there are and repeats among
            // them are not checked.
            for (const auto* kills : {&p.kill20, &p.kill21, &p.kill22})
                for (char k : *kills) EXPECT_TRUE(k >= '0' && k <= '9');
        }
    }
}

}  // namespace
