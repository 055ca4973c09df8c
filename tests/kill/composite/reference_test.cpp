// An exact-decimal reference for every composite formula: the formula texts as they are printed for
// the two coefficient tables, parsed and evaluated in scaled integers, then turned into kill texts
// by the rules of the digit pipeline written out afresh. For all 1000 previous draws the engine's
// kill texts must agree. A second check replays whole back-tests against a plain model.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "composite_fixture.h"
#include "kill/composite/methods.h"

using namespace composite;
using namespace composite_test;

namespace {

// One method as printed: its table and index, how many trailing kill characters it keeps, and its
// formula texts in column order. Model treats three formulas as a set layout and five as a
// five-kill layout.
struct Printed {
    CoefficientTable table;
    int index;
    int keep;
    std::vector<const char*> formulas;
};

// Holds thirteen methods per table, twenty-six entries in all. The texts write the same products
// in several notations, such as 654(a·c), 0.997 × (a·c) and 0.442ac, and some put b before a
// inside the bracket; the parser accepts each of them.
const std::vector<Printed>& PrintedFormulas() {
    static const std::vector<Printed> printed = {
        {CoefficientTable::P3, 23, 1, {"((0.492a + 565b + 0.62c) × 457 + 374c) + 533"}},
        {CoefficientTable::P3,
         28,
         1,
         {
             "(126a + 0.834b + 420c) × 0.195 + c² + 654(a·c)",
             "(0.269a + 973b + 702c) × 0.284 + c² + 384(a·c)",
             "(290a + 0.278b + 0.728c) × 0.182 + c² + 0.303(a·c)",
             "(395a + 0.66b + 300c) × 179 + c² + 0.656(a·c)",
             "(681a + 719b + 0.827c) × 848 + c² + 123(a·c)",
         }},
        {CoefficientTable::P3,
         31,
         1,
         {
             "(235a + 738b + 7c) × 0.351 + c² + 0.521(a·c)",
             "(715a + 0.048b + 301c) × 0.02 + c² + 521(a·c)",
             "(210a + 0.33b + 186c) × 115 + c² + 152(a·c)",
             "(619a + 123b + 0.103c) × 0.107 + c² + 274(a·c)",
             "(0.739a + 227b + 795c) × 0.923 + c² + 0.105(a·c)",
         }},
        {CoefficientTable::P3,
         27,
         1,
         {
             "(0.881a + 571b + 0.174c) × 34 + c² + 139(a·c)",
             "(159a + 629b + 472c) × 731 + c² + 712(a·c)",
             "(881a + 792b + 479c) × 0.722 + c² + 803(a·c)",
             "(0.585a + 0.262b + 87c) × 875 + c² + 821(a·c)",
             "(0.123a + 49b + 136c) × 0.815 + c² + 331(a·c)",
         }},
        {CoefficientTable::P3,
         19,
         1,
         {
             "(943a + 114b + 0.598c) × 798 + c² + 185(a·c)",
             "(0.304a + 0.366b + 327c) × 548 + c² + 369(a·c)",
             "(137a + 598b + 897c) × 729 + c² + 388(a·c)",
             "(816a + 877b + 0.794c) × 486 + c² + 254(a·c)",
             "(429a + 677b + 125c) × 0.408 + c² + 0.439(a·c)",
         }},
        {CoefficientTable::P3,
         24,
         1,
         {
             "(0.591a + 0.336b + 0.149c) × 0.433 + c² + 0.166(a·c)",
             "(0.125a + 813b + 0.25c) × 0.65 + c² + 0.298(a·c)",
             "(694a + 0.049b + 635c) × 584 + c² + 0.058(a·c)",
             "(0.394a + 0.561b + 333c) × 469 + c² + 365(a·c)",
             "(625a + 0.068b + 325c) × 0.798 + c² + 0.618(a·c)",
         }},
        {CoefficientTable::P3,
         32,
         1,
         {
             "(74a + 319b + 0.292c) × 0.729 + c² + 0.637(a·c)",
             "(0.289a + 495b + 0.321c) × 515 + c² + 0.204(a·c)",
             "(343a + 0.363b + 505c) × 137 + c² + 0.522(a·c)",
             "(0.258a + 0.847b + 341c) × 0.285 + c² + 0.325(a·c)",
             "(0.987a + 161b + 702c) × 0.033 + c² + 0.919(a·c)",
         }},
        {CoefficientTable::P3,
         29,
         3,
         {
             "(408a + 821b + 210c) × 70 + c² + 0.175(a·c)",
             "(0.198a + 87b + 0.033c) × 467 + c² + 29(a·c)",
             "(378a + 886b + 603c) × 0.769 + c² + 327(a·c)",
         }},
        {CoefficientTable::P3,
         30,
         4,
         {
             "(403a + 764b + 0.911c) × 0.335 + c² + 0.087(a·c)",
             "(0.122b + 938a + 284c) × 164 + c² + 234(a·c)",
             "(0.777b + 105a + 153c) × 504 + c² + 192(a·c)",
         }},
        {CoefficientTable::P3,
         25,
         4,
         {
             "(2a + 695b + 882c) × 380 + c² + 0.067(a·c)",
             "(202a + 632b + 0.486c) × 819 + c² + 594(a·c)",
             "(0.356a + 843b + 59c) × 493 + c² + 97(a·c)",
         }},
        {CoefficientTable::P3,
         3,
         3,
         {
             "(300a + 0.106b + 0.623c) × 0.764 + c² + 0.883(a·c)",
             "(0.081a + 801b + 0.439c) × 0.605 + c² + 918(a·c)",
             "(0.03a + 107b + 615c) × 529 + c² + 841(a·c)",
         }},
        {CoefficientTable::P3,
         13,
         3,
         {
             "(0.981a + 574b + 638c) × 545 + c² + 994(a·c)",
             "(0.569a + 0.578b + 0.112c) × 0.497 + c² + 403(a·c)",
             "(562a + 409b + 0.938c) × 0.339 + c² + 0.333(a·c)",
         }},
        {CoefficientTable::P3,
         26,
         4,
         {
             "(2a + 695b + 882c) × 380 + c² + 0.067(a·c)",
             "(562a + 0.246b + 335c) × 0.902 + c² + 575(a·c)",
             "(847a + 0.482b + 0.107c) × 352 + c² + 0.866(a·c)",
         }},
        {CoefficientTable::ThreeDSslSsc, 23, 1, {"(474a + 666b + 535c) × 0.328 + 0.561c + 0.555"}},
        {CoefficientTable::ThreeDSslSsc,
         25,
         4,
         {
             "(767a + 796b + 118c) × 433 + c² + 0.997 × (a·c)",
             "(0.774b + 204a + 486c) × 0.885 + c² + 996 × (a·c)",
             "(0.267b + 939a + 888c) × 0.804 + c² + 0.157 × (a·c)",
         }},
        {CoefficientTable::ThreeDSslSsc,
         26,
         4,
         {
             "(0.815a + 605b + 0.442c) × 0.67 + c² + 0.237 × (a·c)",
             "(0.516b + 263a + 0.774c) × 787 + c² + 900 × (a·c)",
             "(546a + 885b + 702c) × 0.112 + c² + 937 × (a·c)",
         }},
        {CoefficientTable::ThreeDSslSsc,
         29,
         3,
         {
             "(0.897a + 0.087b + 0.543c) × 325 + c² + 71 × (a·c)",
             "(0.094b + 150a + 100c) × 0.312 + c² + 354 × (a·c)",
             "(0.517b + 616a + 124c) × 0.911 + c² + 0.608 × (a·c)",
         }},
        {CoefficientTable::ThreeDSslSsc,
         30,
         4,
         {
             "(0.126a + 97b + 54c) × 288 + c² + 0.442ac",
             "(0.562a + 270b + 242c) × 0.31 + c² + 0.917ac",
             "(948a + 60b + 458c) × 0.978 + c² + 110ac",
         }},
        {CoefficientTable::ThreeDSslSsc,
         3,
         3,
         {
             "(0.384a + 0.172b + 300c) × 0.915 + c² + 383ac",
             "(0.472b + 603a + 0.605c) × 292 + c² + 74ac",
             "(0.679a + 0.609b + 0.584c) × 391 + c² + 0.984ac",
         }},
        {CoefficientTable::ThreeDSslSsc,
         13,
         3,
         {
             "(0.308a + 934b + 490c) × 257 + c² + 819ac",
             "(346a + 437b + 0.856c) × 0.82 + c² + 0.914ac",
             "(0.263a + 357b + 941c) × 182 + c² + 284ac",
         }},
        {CoefficientTable::ThreeDSslSsc,
         28,
         1,
         {
             "(206a + 50b + 0.766c) × 0.403 + c² + 0.437ac",
             "(0.615b + 190a + 983c) × 478 + c² + 340ac",
             "(0.33a + 875b + 925c) × 24 + c² + 497ac",
             "(0.822a + 607b + 645c) × 359 + c² + 632ac",
             "(0.714a + 39b + 987c) × 0.07 + c² + 217ac",
         }},
        {CoefficientTable::ThreeDSslSsc,
         31,
         1,
         {
             "(356a + 758b + 343c) × 482 + c² + 0.472ac",
             "(0.714a + 39b + 987c) × 0.07 + c² + 217ac",
             "(0.556a + 0.015b + 600c) × 254 + c² + 947ac",
             "(0.615b + 190a + 983c) × 478 + c² + 340ac",
             "(0.164b + 587a + 602c) × 0.585 + c² + 224ac",
         }},
        {CoefficientTable::ThreeDSslSsc,
         27,
         1,
         {
             "(604a + 654b + 0.233c) × 0.408 + c² + 0.586ac",
             "(492a + 0.31b + 0.768c) × 436 + c² + 0.078ac",
             "(0.442a + 853b + 911c) × 0.062 + c² + 329ac",
             "(396a + 316b + 0.984c) × 287 + c² + 0.89ac",
             "(0.961a + 0.497b + 0.585c) × 212 + c² + 0.166ac",
         }},
        {CoefficientTable::ThreeDSslSsc,
         19,
         1,
         {
             "(0.09a + 563b + 0.89c) × 0.075 + c² + 0.446ac",
             "(0.662a + 345b + 0.003c) × 642 + c² + 748ac",
             "(39a + 951b + 0.277c) × 823 + c² + 0.408ac",
             "(0.805a + 862b + 151c) × 6 + c² + 816ac",
             "(0.996a + 332b + 759c) × 581 + c² + 792ac",
         }},
        {CoefficientTable::ThreeDSslSsc,
         24,
         1,
         {
             "(141a + 284b + 328c) × 0.063 + c² + 624ac",
             "(576a + 975b + 376c) × 0.113 + c² + 0.017ac",
             "(0.529a + 347b + 733c) × 745 + c² + 0.191ac",
             "(0.252a + 641b + 611c) × 821 + c² + 112ac",
             "(0.729a + 38b + 563c) × 857 + c² + 0.842ac",
         }},
        {CoefficientTable::ThreeDSslSsc,
         32,
         1,
         {
             "(0.219a + 481b + 14c) × 630 + c² + 553ac",
             "(831a + 0.843b + 419c) × 0.197 + c² + 295ac",
             "(908a + 0.161b + 979c) × 0.325 + c² + 531ac",
             "(0.221a + 556b + 687c) × 0.395 + c² + 0.689ac",
             "(991a + 938b + 0.343c) × 0.591 + c² + 0.229ac",
         }},
    };
    return printed;
}

// Exact decimals: an integer count of 10^-9.
using Exact = __int128;
// One unit in Exact, so 1.5 is stored as 1500000000.
constexpr Exact kScale = 1'000'000'000;

// Recursive-descent evaluator for the printed texts. A sum is products joined by +. A product is
// powers joined by ×, by ·, or by writing them side by side. A power is a primary with an optional
// ². A primary is a bracketed sum, one of a, b or c, or a decimal number. So 384(a·c) means 384 ×
// a × c and 0.442ac means 0.442 × a × c. × binds tighter than +, and both group from the left.
class Parser {
public:
    // a, b and c are the digits of the previous draw; the text is read once, starting at position
    // 0.
    Parser(const std::string& text, int a, int b, int c) : s_(text), a_(a), b_(b), c_(c) {}

    // Parses a whole sum and throws if anything but blanks is left, so a malformed text fails
    // instead of yielding the value of a prefix.
    Exact value() {
        Exact v = sum();
        skipBlanks();
        if (at_ != s_.size()) fail("trailing text");
        return v;
    }

private:
    // Throws runtime_error with the reason, the position and the whole text, so a failing test
    // shows where parsing stopped.
    [[noreturn]] void fail(const char* why) const {
        throw std::runtime_error(std::string(why) + " at " + std::to_string(at_) + " in " + s_);
    }
    void skipBlanks() {
        while (at_ < s_.size() && s_[at_] == ' ') ++at_;
    }
    // Matches a token at the current position after blanks and consumes it only on a match, so a
    // failed take moves past blanks and nothing else.
    bool take(const char* token) {
        skipBlanks();
        std::string t(token);
        if (s_.compare(at_, t.size(), t) != 0) return false;
        at_ += t.size();
        return true;
    }
    // True when the next character can begin a primary; product uses this to treat two terms
    // written side by side as a product.
    bool startsPrimary() {
        skipBlanks();
        if (at_ >= s_.size()) return false;
        char ch = s_[at_];
        return (ch >= '0' && ch <= '9') || ch == 'a' || ch == 'b' || ch == 'c' || ch == '(';
    }
    // x·y is in units of 10^-18, and dividing by kScale returns it to 10^-9. A remainder would
    // mean the exact result has more than nine decimals, so it throws instead of dropping digits.
    // Example: 0.492 × 457 is 492000000 × 457000000000 / 10^9 = 224844000000, that is 224.844.
    static Exact multiply(Exact x, Exact y) {
        Exact p = x * y;
        if (p % kScale != 0) throw std::runtime_error("a product needs more than nine decimals");
        return p / kScale;
    }
    Exact sum() {
        Exact v = product();
        while (take("+")) v += product();
        return v;
    }
    Exact product() {
        Exact v = power();
        // Keeps multiplying while a sign or a primary follows; a + ends the product and is left
        // for sum.
        for (;;) {
            if (take("×") || take("·") || startsPrimary())
                v = multiply(v, power());
            else
                return v;
        }
    }
    Exact power() {
        Exact v = primary();
        // ² squares the primary just read, so c² is c × c and binds tighter than any product.
        if (take("²")) v = multiply(v, v);
        return v;
    }
    Exact primary() {
        skipBlanks();
        if (take("(")) {
            Exact v = sum();
            if (!take(")")) fail("missing )");
            return v;
        }
        if (at_ >= s_.size()) fail("missing term");
        char ch = s_[at_];
        if (ch == 'a' || ch == 'b' || ch == 'c') {
            ++at_;
            // A variable becomes its digit in units of kScale, so b = 8 becomes 8000000000.
            return Exact(ch == 'a' ? a_ : ch == 'b' ? b_ : c_) * kScale;
        }
        // Reads whole digits, then an optional point and fraction digits. unit falls by ten per
        // fraction digit, so 0.62 adds 6·10^8 and then 2·10^7, and digits past the ninth add
        // nothing once unit reaches 0. A text like .5 is accepted; one with no digits at all
        // fails.
        Exact whole = 0, fraction = 0, unit = kScale;
        bool digits = false;
        while (at_ < s_.size() && s_[at_] >= '0' && s_[at_] <= '9') {
            whole = whole * 10 + (s_[at_++] - '0');
            digits = true;
        }
        if (at_ < s_.size() && s_[at_] == '.') {
            ++at_;
            while (at_ < s_.size() && s_[at_] >= '0' && s_[at_] <= '9') {
                unit /= 10;
                fraction += (s_[at_++] - '0') * unit;
                digits = true;
            }
        }
        if (!digits) fail("not a number");
        return whole * kScale + fraction;
    }

    // s_ is the formula text and at_ the next unread byte.
    std::string s_;
    std::size_t at_ = 0;
    int a_, b_, c_;
};

// The kill text of an exact value: its decimal text without a "0" before the point, at most five
// decimals (cut) without trailing zeros, each character at its first occurrence, no point, the
// last keep characters.
std::string ReferenceKill(Exact v, int keep) {
    if (v < 0) throw std::runtime_error("negative value");
    auto whole = static_cast<unsigned long long>(v / kScale);
    std::string decimals = std::to_string(static_cast<long long>(v % kScale));
    // Pads the fraction to nine digits so its leading zeros survive: 0.076396 has v % kScale =
    // 76396000, which becomes 076396000.
    decimals.insert(0, 9 - decimals.size(), '0');
    // A whole part of 0 is dropped when a fraction follows, giving .555 for 0.555, but it is kept
    // as 0 when the value is exactly zero.
    std::string text = whole == 0 && decimals != "000000000" ? "" : std::to_string(whole);
    while (!decimals.empty() && decimals.back() == '0') decimals.pop_back();
    // After trailing zeros go, the fraction is cut to five digits and stripped again. If nothing
    // is left, as for 5.000001, the text keeps a single 0 after the point, 5.0, which adds the
    // digit 0 to the kill.
    if (!decimals.empty()) {
        std::string kept = decimals.substr(0, 5);
        while (!kept.empty() && kept.back() == '0') kept.pop_back();
        text.append(".").append(kept.empty() ? std::string("0") : kept);
    }
    std::string unique;
    for (char ch : text)
        if (ch != '.' && unique.find(ch) == std::string::npos) unique += ch;
    // Keeps the last keep distinct characters; a shorter text is returned whole, so 848484 with
    // keep 4 gives 84.
    return unique.size() > static_cast<std::size_t>(keep)
               ? unique.substr(unique.size() - static_cast<std::size_t>(keep))
               : unique;
}

std::string ReferenceKill(const char* formula, int previous, int keep) {
    // Splits previous into hundreds, tens and units as a, b and c, so 384 gives a = 3, b = 8, c =
    // 4, and 7 gives 0, 0, 7.
    return ReferenceKill(Parser(formula, previous / 100, previous / 10 % 10, previous % 10).value(), keep);
}

}  // namespace

TEST(CompositeReference, EveryFormulaOfBothTablesForAllPreviousDraws) {
    // Both tables must hold thirteen methods, so that no engine method is left out of the printed
    // list.
    for (auto table : {CoefficientTable::P3, CoefficientTable::ThreeDSslSsc}) EXPECT_EQ(Methods(table).size(), 13u);
    ASSERT_EQ(PrintedFormulas().size(), 26u);
    for (const Printed& p : PrintedFormulas()) {
        SCOPED_TRACE(std::string(p.table == CoefficientTable::P3 ? "P3 " : "3D ") + std::to_string(p.index));
        const Method* m = FindMethod(p.table, p.index);
        ASSERT_NE(m, nullptr);
        ASSERT_EQ(m->formulas.size(), p.formulas.size());
        EXPECT_EQ(m->keep, p.keep);
        const KillTexts& kills = KillTexts::of(*m);
        // mismatches counts across all formulas of one method; after five the loops end, so a
        // wrong method reports at most five failures.
        int mismatches = 0;
        for (std::size_t k = 0; k < p.formulas.size(); ++k)
            for (int previous = 0; previous < 1000 && mismatches < 5; ++previous) {
                std::string want = ReferenceKill(p.formulas[k], previous, p.keep);
                // The engine's kill text for this previous draw and formula k must equal the
                // reference built from the printed text.
                if (kills.at(previous, static_cast<int>(k)).text == want) continue;
                ++mismatches;
                ADD_FAILURE() << "formula " << k + 1 << " " << p.formulas[k] << " previous " << previous << ": engine "
                              << kills.at(previous, static_cast<int>(k)).text << ", reference " << want;
            }
    }
}

TEST(CompositeReference, ReferenceMatchesThePrintedWorkedValues) {
    // The reference itself, on values the formula texts give in the worked examples.
    EXPECT_EQ(ReferenceKill("(126a + 0.834b + 420c) × 0.195 + c² + 654(a·c)", 0, 1), "0");
    // Worked: previous 123 gives (0.269 + 1946 + 2106) × 0.284 = 1150.844396. Adding 9 and 384 × 3
    // = 1152 gives 2311.844396, cut to 2311.84439, and its distinct digits end in 9.
    EXPECT_EQ(ReferenceKill("(0.269a + 973b + 702c) × 0.284 + c² + 384(a·c)", 123, 1), "9");
    EXPECT_EQ(ReferenceKill("(474a + 666b + 535c) × 0.328 + 0.561c + 0.555", 0, 1), "5");
    // Previous 100 leaves only 0.081 × 0.605 = 0.049005, which is cut to .04900, stripped to .049
    // and kept whole as 049.
    EXPECT_EQ(ReferenceKill("(0.081a + 801b + 0.439c) × 0.605 + c² + 918(a·c)", 100, 3), "049");
    EXPECT_EQ(ReferenceKill("(767a + 796b + 118c) × 433 + c² + 0.997 × (a·c)", 123, 4), "7409");
}

namespace {

// A plain model of a back-test row: the kills from the draw before, judged as the layouts say.
struct ModelRow {
    std::vector<std::string> cells;  // columns 2 to 7
    // Digits of the green columns in order, such as 246.
    std::string green;
};

int Digit(const std::string& n, int k) { return n[static_cast<std::size_t>(k)] - '0'; }

// Gives the last digits of the pair values of n, in the pair order xy, xz, yz, as products, sums
// and absolute differences. Each set method is judged against one or two of these groups; other
// indices get an empty string. For 458 the products read 020, the sums 923 and the differences
// 143.
std::string Features(int index, const std::string& n) {
    int x = Digit(n, 0), y = Digit(n, 1), z = Digit(n, 2);
    auto t = [](int v) { return std::string(1, static_cast<char>('0' + v % 10)); };
    std::string products = t(x * y) + t(x * z) + t(y * z);
    std::string sums = t(x + y) + t(x + z) + t(y + z);
    std::string differences = t(std::abs(x - y)) + t(std::abs(x - z)) + t(std::abs(y - z));
    switch (index) {
        case 3: return sums;
        case 13: return differences;
        case 25: return products + differences;
        case 26: return products + sums;
        case 29: return products;
        case 30: return sums + differences;
    }
    return "";
}

// Gives the digit a one-digit method is judged against. The mean rounds half up, as (x + y + z) /
// 3 + 0.5 truncated, so 582 gives 5. The distances 28 and 31 compare spans and sum tails with the
// draw before; a draw that is not three characters, such as the empty text of the first row,
// counts as 0. Other indices give -1.
int OneDigitTarget(int index, const std::string& n, const std::string& before) {
    int x = Digit(n, 0), y = Digit(n, 1), z = Digit(n, 2);
    int hi = std::max({x, y, z}), lo = std::min({x, y, z});
    auto span = [](const std::string& s) {
        if (s.size() != 3) return 0;
        return std::max({Digit(s, 0), Digit(s, 1), Digit(s, 2)}) - std::min({Digit(s, 0), Digit(s, 1), Digit(s, 2)});
    };
    auto tail = [](const std::string& s) { return s.size() != 3 ? 0 : (Digit(s, 0) + Digit(s, 1) + Digit(s, 2)) % 10; };
    switch (index) {
        case 23: return static_cast<int>((x + y + z) / 3.0 + 0.5);
        case 28: return std::abs(span(n) - span(before));
        case 31: return std::abs(tail(n) - tail(before));
        case 19: return (hi + lo) % 10;
        case 24: return hi * lo % 10;
        case 27: return (x * y % 10 + x * z % 10 + y * z % 10) % 10;
        case 32: return x * y * z % 10;
    }
    return -1;
}

ModelRow Model(const Printed& p, const std::string& before, const std::string& drawn) {
    // The first row, with no draw before, uses kills made from 000.
    int previous = before.size() == 3 ? std::stoi(before) : 0;
    ModelRow row;
    row.cells.assign(6, "");
    std::vector<std::string> kills;
    for (const char* f : p.formulas) kills.push_back(ReferenceKill(f, previous, p.keep));
    // Set layouts: kill k goes to column 2 + 2k with its count in the next column. Each distinct
    // kill character found among the features adds one error, so features 444 against kill 438
    // count once. No error turns column 2 + 2k green and leaves the count empty.
    if (p.formulas.size() == 3) {
        std::string features = Features(p.index, drawn);
        for (int k = 0; k < 3; ++k) {
            int errors = 0;
            for (char ch : kills[static_cast<std::size_t>(k)]) errors += features.find(ch) != std::string::npos;
            row.cells[static_cast<std::size_t>(2 * k)] = kills[static_cast<std::size_t>(k)];
            if (errors)
                row.cells[static_cast<std::size_t>(2 * k + 1)] = std::to_string(errors);
            else
                row.green += static_cast<char>('0' + 2 + 2 * k);
        }
        return row;
    }
    // One-digit layouts: a kill that differs from the target is green, and one that equals it is
    // wrong, with equal wrong kills counted once. Only five-kill layouts fill the count in column
    // 7; a single-formula layout has none.
    std::string target = std::to_string(OneDigitTarget(p.index, drawn, before));
    std::string wrong;
    for (std::size_t k = 0; k < kills.size(); ++k) {
        row.cells[k] = kills[k];
        if (kills[k] != target)
            row.green += static_cast<char>('0' + 2 + k);
        else if (wrong.find(kills[k]) == std::string::npos)
            wrong += kills[k];
    }
    if (kills.size() == 5) row.cells[5] = std::to_string(wrong.size());
    return row;
}

}  // namespace

TEST(CompositeReference, WholeBacktestsAgreeWithAPlainModelOnARandomHistory) {
    // A fixed seed gives the same history on every run. The 400 draws are padded to three digits,
    // and 555, 555 and 000 are appended to cover span 0 and a zero draw.
    std::mt19937 rng(2010);
    std::vector<std::string> numbers;
    for (int i = 0; i < 400; ++i) {
        char buf[4];
        std::snprintf(buf, sizeof buf, "%03u", static_cast<unsigned>(rng() % 1000));
        numbers.push_back(buf);
    }
    numbers.push_back("555");
    numbers.push_back("555");
    numbers.push_back("000");
    forms::Grid history = Draws(numbers);
    for (const Printed& p : PrintedFormulas()) {
        SCOPED_TRACE(std::string(p.table == CoefficientTable::P3 ? "P3 " : "3D ") + std::to_string(p.index));
        forms::Grid result = Result();
        (p.table == CoefficientTable::P3 ? BacktestCompositeP3 : BacktestComposite3DSslSsc)(history, result, p.index);
        // Header, one row per draw and the prediction row.
        ASSERT_EQ(result.rows(), static_cast<int>(numbers.size()) + 2);
        int mismatches = 0;
        for (std::size_t i = 0; i < numbers.size() && mismatches < 5; ++i) {
            int r = static_cast<int>(i) + 1;
            // Row i + 1 judges draw i with kills from the draw before, or from zeros for the first
            // row, and must match the model in kill cells and green columns.
            ModelRow want = Model(p, i == 0 ? std::string() : numbers[i - 1], numbers[i]);
            if (KillCells(result, r) == want.cells && GreenColumns(result, r) == want.green) continue;
            ++mismatches;
            ADD_FAILURE() << "row " << r << " (" << numbers[i] << " after " << (i ? numbers[i - 1] : "header") << ")";
        }
    }
}
