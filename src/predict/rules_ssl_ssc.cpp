// The SSL and SSC rules: the twenty shifted numbers of the previous draw, the numbers with its
// digit sum, the last twelve draws, ten formula numbers and a pair run on two formula codes.
// Everything but the last twelve draws depends on the previous draw alone, so a BaseRun works it
// out once per previous draw.
#include <cstdlib>
#include <string>

#include "numbers/digits.h"
#include "predict/game_formulas.h"
#include "predict/kill_condition_run.h"
#include "predict/rules.h"

namespace predict {

namespace {

constexpr int kShiftedFromRow = 4;     // v > 3
constexpr int kLastDrawsFromRow = 13;  // v > 12
constexpr int kLastDraws = 12;

// |e - k| and (e + k) mod 10 of each digit, for k = 0 to 9: the previous draw comes twice.
std::string shiftedNumbers(DrawDigits e) {
    std::string s;
    for (int k = 0; k <= 9; ++k)
        for (int digit : {e.a1, e.a2, e.a3}) s += static_cast<char>('0' + std::abs(digit - k));
    for (int k = 0; k <= 9; ++k)
        for (int digit : {e.a1, e.a2, e.a3}) s += static_cast<char>('0' + (digit + k) % 10);
    return s;
}

// The previous draw's digit sum with two characters ("06"); nothing when the row cannot be read.
std::string sumValue(const RowInput& in) {
    if (!in.previous) return {};
    std::string s = std::to_string(numbers::DigitSumOf(*in.previous));
    return s.size() == 1 ? "0" + s : s;
}

std::string formulaDigits(const RowInput& in, int from, int to) {
    std::string s;
    for (int i = from; i <= to; ++i) s += SslFormulaDigit(i, in.d.a1, in.d.a2, in.d.a3);
    return s;
}

std::vector<std::uint16_t> previousDrawKills(BaseRun& run, const RowInput& in) {
    KillSet part;
    if (in.v >= kShiftedFromRow) part.add(shiftedNumbers(in.d));
    part.add(KillConditionRun(run, SumRun(), sumValue(in)));
    part.add(formulaDigits(in, 1, 30));
    std::string codes = formulaDigits(in, 31, 32) + " " + formulaDigits(in, 33, 34) + " ";
    part.add(KillConditionRun(run, PairRun(), codes));
    return KillCodes(part.text());
}

}  // namespace

void RulesSslSsc(BaseRun& run, const RowInput& in, KillSet& kills) {
    std::string key = "ssl";
    key += in.previous ? 'p' : '-';
    key += in.v >= kShiftedFromRow ? 's' : '-';
    key += in.previousText();
    const std::vector<std::uint16_t>* codes = run.kept(key);
    if (!codes) codes = &run.keep(key, previousDrawKills(run, in));
    kills.add(*codes);
    if (in.v >= kLastDrawsFromRow)
        for (int j = in.v - 1; j >= in.v - kLastDraws; --j)
            if (const std::string* d = run.draw(j)) kills.add(*d);
}

}  // namespace predict
