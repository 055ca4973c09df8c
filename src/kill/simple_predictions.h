// What every simple kill method predicts from one previous draw. Each formula depends on the
// three digits of the previous draw alone, so the predictions of the 1000 possible previous draws
// are computed once per game and a back-test looks them up row by row.
#pragma once

#include <array>
#include <string>

#include "kill/simple_formulas.h"

namespace kills {

struct SimplePredictions {
    // The distinct formula digits in order, then the missing digits 9 down to 1: the first n
    // characters are the kill text that keeps n digits (n = 1 to 4). The span text holds no 0.
    std::string sumTailOrder;
    std::string spanOrder;
    // Kills 1 to 5 of the combination methods 20, 21 and 22, one digit each.
    std::array<char, 5> kill20{}, kill21{}, kill22{};
    // Banker sets: Banker1 and Banker2 (3D only, empty elsewhere), the sets of columns 2 and 4 of
    // Banker3, and Banker5.
    std::string banker1, banker2, banker3Column2, banker3Column4, banker5;
};

// The predictions after the previous draw with digits a, b, c (each 0 to 9).
const SimplePredictions& PredictionsAfter(SimpleGame game, int a, int b, int c);

// Builds the predictions for one previous draw from the formulas (what the table holds).
SimplePredictions ComputePredictions(const SimpleFormulaSet& formulas, bool game3D, int a, int b, int c);

}  // namespace kills
