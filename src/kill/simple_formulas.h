// The formulas of the simple kill methods, per game, and how a formula value becomes digits.
//
// Every formula is computed in double precision in the order its terms are written:
//   ((p·a + q·b) + r·c) × k1 × k2 + square + m·ac + t·c + constant + f1 × f2
// where a, b, c are the digits of the previous draw, square is c², b² or ab (or nothing) and
// ac is a·c. A term that a formula lacks is zero, and adding or multiplying by an absent term
// (0 or a factor 1) leaves a double unchanged, so one shape serves every table.
#pragma once

#include <span>
#include <string>

namespace kills {

enum class Square { None, CC, BB, AB };

struct SimpleFormula {
    double p, q, r;     // weights of a, b and c in the bracket
    double k1, k2;      // the factors, in turn (k2 = 1 where there is one)
    Square square;      // added after the factors
    double m;           // weight of ac
    double t;           // weight of c after the factors
    double constant;
    double f1, f2;      // a product of two constants, added last
};

double Evaluate(const SimpleFormula& f, int a, int b, int c);

// The games that share a table: SSL and SSC have the same formulas.
enum class SimpleGame { D3, P3, SslSsc };

struct SimpleFormulaSet {
    std::span<const SimpleFormula> sumTail;   // 8 formulas
    std::span<const SimpleFormula> span;      // 8 formulas
    std::span<const SimpleFormula> kill20;    // 5 formulas: KillSumTailSpanProductTail
    std::span<const SimpleFormula> kill21;    // 5 formulas: KillSumTailSpanDifference
    std::span<const SimpleFormula> kill22;    // 5 formulas: KillSumTailSpanAddTail
    // 3D: formulas 1 to 5 for Banker1 and Banker2, 6 for the set of column 4 of Banker3, 7 for its
    // set of column 2, 8 for Banker5. P3, SSL and SSC: 1 for the set of column 4 of Banker3, 2 for
    // its set of column 2, 3 for Banker5.
    std::span<const SimpleFormula> banker;
};

const SimpleFormulaSet& SimpleFormulas(SimpleGame game);

// The digit text of a value: written with at most 15 significant digits and no "0" before the
// point, cut to five decimals, then its distinct characters in order of first occurrence without
// the point (9413.367545 gives 9413675).
std::string DigitText(double v);

// The digit text of the combination kills: a "0" before the point of a value below 1, no cut
// (0.563909 gives 05639).
std::string CombinationDigitText(double v);

}  // namespace kills
