/*
 * Builds one issue's base: reads the previous draw before row v, lets the game's rules fill a
 * KillSet, then takes the kills away from the imported candidates or from the full set of group
 * numbers.
 */
#include "predict/predict_base.h"

#include "data/session.h"
#include "numbers/digits.h"
#include "numbers/number_lists.h"
#include "predict/rules.h"

namespace predict {

namespace {

// A namespace-scope object, so the reference that previousText returns when there is no previous
// draw stays valid after the call.
const std::string kNoDraw;

}  // namespace

const std::string& RowInput::previousText() const { return previous ? *previous : kNoDraw; }

BaseResult PredictBase(BaseRun& run, int v, const std::string& drawn) {
    run.startRow();
    // When row v - 1 cannot be read, previous is null and in.d keeps its all-zero digits, which
    // the rules treat as an absent draw.
    RowInput in{v, run.draw(v - 1), {}};
    if (in.previous) in.d = DigitsOfDraw(*in.previous);

    KillSet kills;
    // Other lottery kinds add no kills, so the base is every candidate or every group number.
    switch (run.lotteryKind()) {
        case data::kP3: Rules3DP3(run, in, true, kills); break;
        case data::kD3: Rules3DP3(run, in, false, kills); break;
        case data::kSSL:
        case data::kSSC: RulesSslSsc(run, in, kills); break;
        default: break;
    }

    BaseResult r;
    // Candidate mode returns before the draw test, so containsDraw stays false there.
    if (run.candidateImportMode()) {
        r.baseSet = numbers::GroupDifference(run.candidates(), kills.text(), false);
        return r;
    }
    r.baseSet = kills.universeDifference();
    if (!drawn.empty()) r.containsDraw = r.baseSet.find(numbers::SortDigits(drawn, false)) != std::string::npos;
    return r;
}

}  // namespace predict
