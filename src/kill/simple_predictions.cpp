/*
 * Computes every simple kill prediction for one previous draw and caches them per game. buildTable
 * runs ComputePredictions for all 1000 digit triples, and PredictionsAfter indexes that table by
 * the previous draw. ComputePredictions evaluates each formula over a, b, c, turns the values into
 * digits, and appends fixed fill digits so each text is long enough to cut.
 */
#include "kill/simple_predictions.h"

#include <algorithm>
#include <vector>

#include "numbers/digits.h"

namespace kills {

namespace {

// Fill strings appended before deduplication, for example formula digits 37737 give the sum-tail
// order 379865421.
constexpr const char* kKillFill = "987654321";
constexpr const char* kBankerFill = "0369147";

std::string distinct(const std::string& s) { return numbers::DedupeKeepFirst(s, true, true); }

// The last character of each formula's digit text, in formula order.
std::string formulaDigits(std::span<const composite::Formula> fs, int a, int b, int c) {
    std::string out;
    for (const composite::Formula& f : fs) out += composite::FormulaDigits(composite::Evaluate(f, a, b, c), 1);
    return out;
}

// The last k characters of a digit text (a shorter text whole), filled up and cut to k digits.
std::string bankerSet(const composite::Formula& f, std::size_t k, int a, int b, int c) {
    // FormulaDigits keeps the last k characters; the banker fill has seven distinct digits, so at
    // least k distinct digits remain before the cut for k up to 5.
    std::string digits = composite::FormulaDigits(composite::Evaluate(f, a, b, c), static_cast<int>(k));
    return distinct(digits + kBankerFill).substr(0, k);
}

std::array<char, 5> combinationKills(std::span<const composite::Formula> fs, int a, int b, int c) {
    std::array<char, 5> out{};
    // If fewer than five formulas are given, the remaining kills stay '\0'.
    for (std::size_t i = 0; i < out.size() && i < fs.size(); ++i)
        out[i] = CombinationDigitText(composite::Evaluate(fs[i], a, b, c)).back();
    return out;
}

std::vector<SimplePredictions> buildTable(SimpleGame game) {
    std::vector<SimplePredictions> table;
    table.reserve(1000);
    for (int n = 0; n < 1000; ++n)
        table.push_back(ComputePredictions(SimpleFormulas(game), game == SimpleGame::D3, n / 100, n / 10 % 10, n % 10));
    return table;
}

}  // namespace

SimplePredictions ComputePredictions(const SimpleFormulaSet& fs, bool game3D, int a, int b, int c) {
    SimplePredictions p;
    p.sumTailOrder = distinct(formulaDigits(fs.sumTail, a, b, c) + kKillFill);
    std::string span = formulaDigits(fs.span, a, b, c);
    // Zeros are dropped from the span digits and the fill has none, so the span order never holds
    // 0.
    span.erase(std::remove(span.begin(), span.end(), '0'), span.end());
    p.spanOrder = distinct(span + kKillFill);
    p.kill20 = combinationKills(fs.kill20, a, b, c);
    p.kill21 = combinationKills(fs.kill21, a, b, c);
    p.kill22 = combinationKills(fs.kill22, a, b, c);
    if (game3D) {
        // Banker1 and Banker2 are the first one and two distinct digits of the five formulas plus
        // fill; digits 55212 give 5 and 52.
        std::string five = formulaDigits(fs.banker.subspan(0, 5), a, b, c) + kBankerFill;
        p.banker1 = distinct(five).substr(0, 1);
        p.banker2 = distinct(five).substr(0, 2);
        p.banker3Column4 = bankerSet(fs.banker[5], 3, a, b, c);
        p.banker3Column2 = bankerSet(fs.banker[6], 3, a, b, c);
        p.banker5 = bankerSet(fs.banker[7], 5, a, b, c);
    } else {
        p.banker3Column4 = bankerSet(fs.banker[0], 3, a, b, c);
        p.banker3Column2 = bankerSet(fs.banker[1], 3, a, b, c);
        p.banker5 = bankerSet(fs.banker[2], 5, a, b, c);
    }
    return p;
}

const SimplePredictions& PredictionsAfter(SimpleGame game, int a, int b, int c) {
    // Each digit must be 0 to 9 so that n falls in 0 to 999.
    auto n = static_cast<std::size_t>(a * 100 + b * 10 + c);
    switch (game) {
        case SimpleGame::P3: {
            // Each game's table is built once, on first use, as a function-local static.
            static const std::vector<SimplePredictions> p3 = buildTable(SimpleGame::P3);
            return p3[n];
        }
        case SimpleGame::SslSsc: {
            static const std::vector<SimplePredictions> ssl = buildTable(SimpleGame::SslSsc);
            return ssl[n];
        }
        case SimpleGame::D3: break;
    }
    static const std::vector<SimplePredictions> d3 = buildTable(SimpleGame::D3);
    return d3[n];
}

}  // namespace kills
