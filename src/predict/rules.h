// The rules of each game that fill the KillSet of one PredictBase call.
#pragma once

#include <string>

#include "predict/base_run.h"
#include "predict/kill_set.h"
#include "predict/searches.h"

namespace predict {

// What the frame read before the rules: the target row and the previous draw (row v - 1), absent
// when that row could not be read, and its digit values (0 for a non-digit or an absent draw).
struct RowInput {
    int v;
    const std::string* previous;
    DrawDigits d;
    const std::string& previousText() const;
};

// 3D (kind 0) and P3 (kind 1).
void Rules3DP3(BaseRun& run, const RowInput& in, bool p3, KillSet& kills);
// SSL (kind 2) and SSC (kind 5).
void RulesSslSsc(BaseRun& run, const RowInput& in, KillSet& kills);

// The value texts of the banker runs.
extern const char* const kRepeatRange;     // ",最少出2个,最多出3个"
extern const char* const kKillDigitRange;  // ",最少出0个,最多出0个"
extern const char* const kFiveDigitRange;  // ",最少出3个,最多出3个"
// The 24 weight numbers of the P3 weighted-sum kill, run together.
extern const char* const kWeightNumbers;

}  // namespace predict
