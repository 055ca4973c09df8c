// The fixed formulas of the base generator over the digits d1, d2, d3 of the previous draw (drawn
// order). Each is computed in double precision in the order its terms are written.
#pragma once

#include <string>

namespace predict {

// 3D and P3 kill digits: ((0.596 d1 + 894 d2) + 0.567 d3) 0.469 + d3 d3 + 0.809 (d1 d3) + 198513.
double KillDigitValue(int d1, int d2, int d3);

// P3 five digits: (679 d1 + 240 d2 + 697 d3) 0.447 + d3 d3 + 689 (d1 d3) + 309644.
double FiveDigitValue(int d1, int d2, int d3);

// SSL and SSC formula i (1 to 34): (a1 d1 + a2 d2 + a3 d3) K + d3 d3 + M d1 d3.
double SslFormulaValue(int i, int d1, int d2, int d3);
// Its digit: the last character of FormulaDigits(value, 1, first occurrences, not filled).
std::string SslFormulaDigit(int i, int d1, int d2, int d3);
constexpr int kSslFormulaCount = 34;

}  // namespace predict
