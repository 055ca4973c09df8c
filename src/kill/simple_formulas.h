// The formulas of the simple kill methods, per game, and the digit texts their values give.
// Each formula is an ordered-term formula over the digits a, b, c of the previous draw
// (kill/composite/formula.h), computed in the order its terms are written.
#pragma once

#include <span>
#include <string>

#include "kill/composite/formula.h"

namespace kills {

// The games that share a table: SSL and SSC have the same formulas.
enum class SimpleGame { D3, P3, SslSsc };

struct SimpleFormulaSet {
    std::span<const composite::Formula> sumTail;  // 8 formulas
    std::span<const composite::Formula> span;     // 8 formulas
    std::span<const composite::Formula> kill20;   // 5 formulas: KillSumTailSpanProductTail
    std::span<const composite::Formula> kill21;   // 5 formulas: KillSumTailSpanDifference
    std::span<const composite::Formula> kill22;   // 5 formulas: KillSumTailSpanAddTail
    // 3D: formulas 1 to 5 for Banker1 and Banker2, 6 for the set of column 4 of Banker3, 7 for its
    // set of column 2, 8 for Banker5. P3, SSL and SSC: 1 for the set of column 4 of Banker3, 2 for
    // its set of column 2, 3 for Banker5.
    std::span<const composite::Formula> banker;
};

const SimpleFormulaSet& SimpleFormulas(SimpleGame game);

// The digit text of a value, as the sum-tail, span and banker methods take it: written with at
// most 15 significant digits and no "0" before the point, cut to five decimals, then its distinct
// characters in order of first occurrence without the point (9413.367545 gives 9413675).
std::string DigitText(double v);

// The digit text of the combination kills: a "0" before the point of a value below 1, no cut
// (0.563909 gives 05639).
std::string CombinationDigitText(double v);

}  // namespace kills
