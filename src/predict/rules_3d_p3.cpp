// The 3D rules, and the P3 rules built on them: a repeat run when a triple or a repeated draw lies
// among the last three draws, else a number search, a code search with its pair run, and the
// kill-digit run; P3 adds the weighted-sum kill and the five-digit run on both paths.
#include <string>

#include "numbers/digits.h"
#include "numbers/number_lists.h"
#include "predict/formula_digits.h"
#include "predict/game_formulas.h"
#include "predict/kill_condition_run.h"
#include "predict/rules.h"

namespace predict {

const char* const kRepeatRange = ",最少出2个,最多出3个";
const char* const kKillDigitRange = ",最少出0个,最多出0个";
const char* const kFiveDigitRange = ",最少出3个,最多出3个";
const char* const kWeightNumbers = "195497568576589597627674679687689749769798873895896915938957973976978983";

namespace {

constexpr int kSearchFromRow = 5;  // both searches need v > 4

// A triple in row v-1 or v-2, or draw v-2 repeating draw v-1 or draw v-3. A row that cannot be read
// fails the whole test, and the failed test takes the repeat path.
bool repeatTest(const BaseRun& run, int v) {
    const std::string *t1 = run.typeText(v - 1), *t2 = run.typeText(v - 2);
    const std::string *a = run.draw(v - 1), *b = run.draw(v - 2), *c = run.draw(v - 3);
    if (!t1 || !t2 || !a || !b || !c) return true;
    return t1->find("豹子") != std::string::npos || t2->find("豹子") != std::string::npos || *a == *b || *b == *c;
}

// Kills the group numbers that hold two or three of the distinct digits of draw v-2. When that row
// cannot be read the digits stay empty and the run keeps nothing.
void repeatRun(BaseRun& run, int v, KillSet& kills) {
    const std::string* before = run.draw(v - 2);
    std::string digits = before ? RepeatDigits(*before) : std::string();
    kills.add(KillConditionRun(run, BankerRun(Collect::Both), digits + kRepeatRange));
}

// The numbers found, each on its own: a number shorter than three digits kills nothing.
void addFoundNumbers(const std::string& found, KillSet& kills) {
    std::size_t start = 0;
    while (start < found.size()) {
        std::size_t blank = found.find(' ', start);
        if (blank == std::string::npos) blank = found.size();
        kills.add(std::string_view(found).substr(start, blank - start));
        start = blank + 1;
    }
}

// The number search, then the code search with its pair run. A code search that gives up empties
// the KillSet, the numbers found included.
void searches(BaseRun& run, const RowInput& in, bool p3, KillSet& kills) {
    const std::string* before = run.draw(in.v - 2);
    const std::string* older = run.draw(in.v - 3);
    DrawDigits e = before ? DigitsOfDraw(*before) : DrawDigits{};
    int k = numbers::IsGroup6(in.previousText()) ? 3 : 2;
    NumberSearchResult numbers = NumberSearch(run.steps, e, in.d, k, p3 ? 5 : 10, p3);
    addFoundNumbers(numbers.found, kills);

    CodeSearchResult codes;
    if (p3) {
        const Transition transitions[] = {
            {older ? DigitsOfDraw(*older) : DrawDigits{}, before ? *before : std::string()}, {e, in.previousText()}};
        codes = CodeSearch(run.steps, transitions, 2, in.d, 1, true);
    } else {
        const Transition transitions[] = {{e, in.previousText()}};
        codes = CodeSearch(run.steps, transitions, 1, in.d, 3, false);
    }
    if (codes.gaveUp) {
        kills.clear();
        return;
    }
    kills.add(KillConditionRun(run, PairRun(), codes.codes));
}

// Kills the 组三 numbers made only of the digits the kill-digit value does not name.
void killDigitRun(BaseRun& run, const RowInput& in, KillSet& kills) {
    std::string s6 = FormulaDigits(KillDigitValue(in.d.a1, in.d.a2, in.d.a3), 6, Dedupe::KeepFirst, true);
    kills.add(KillConditionRun(run, BankerRun(Collect::Group3), s6 + kKillDigitRange));
}

// The group numbers whose weighted digit sum equals the previous draw's under one of the weight
// numbers. A previous draw that is not three digits (the header row) adds nothing.
void weightedSumKill(BaseRun& run, const RowInput& in, KillSet& kills) {
    std::string key = "weighted" + in.previousText();
    const std::vector<std::uint16_t>* codes = run.kept(key);
    if (!codes) {
        std::optional<std::string> matches = numbers::WeightedSumMatches(kWeightNumbers, in.previousText(), 100, true);
        codes = &run.keep(key, matches ? KillCodes(*matches) : std::vector<std::uint16_t>{});
    }
    kills.add(*codes);
}

// Kills the ten 组六 numbers made of three of the five digits of the five-digit value.
void fiveDigitRun(BaseRun& run, const RowInput& in, KillSet& kills) {
    std::string s5 = FormulaDigits(FiveDigitValue(in.d.a1, in.d.a2, in.d.a3), 5, Dedupe::KeepFirst, true);
    kills.add(KillConditionRun(run, BankerRun(Collect::Group6), s5 + kFiveDigitRange));
}

}  // namespace

void Rules3DP3(BaseRun& run, const RowInput& in, bool p3, KillSet& kills) {
    if (repeatTest(run, in.v)) {
        repeatRun(run, in.v, kills);
        if (!p3) return;
    } else {
        if (in.v >= kSearchFromRow) searches(run, in, p3, kills);
        killDigitRun(run, in, kills);
    }
    if (!p3) return;
    weightedSumKill(run, in, kills);
    fiveDigitRun(run, in, kills);
}

}  // namespace predict
