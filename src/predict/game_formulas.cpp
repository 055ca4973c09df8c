/*
 * Evaluates the generator's fixed formulas over the three digits of the previous draw. The SSL and
 * SSC formulas read five coefficients per formula from a table indexed from 1, and SslFormulaDigit
 * turns a value into one digit through FormulaDigits. Each term is added in its own statement, so
 * double rounding follows the written order.
 */
#include "predict/game_formulas.h"

#include <stdexcept>

#include "predict/formula_digits.h"

namespace predict {

namespace {

// The coefficients of one formula: a1 to a3 weight d1 to d3, k scales their sum, and m weights the
// product d1 d3.
struct Formula {
    double a1, a2, a3, k, m;
};

// Formulas 1 to 30 give the ten kill numbers (three digits each), 31 and 32 code 1, 33 and 34
// code 2. Formula 34 repeats 32, so both codes end in the same digit.
constexpr Formula kSslFormulas[kSslFormulaCount] = {
    {917, 946, 410, 122, 0.855},     {309, 235, 0.376, 814, 941},
    {0.875, 0.381, 0.014, 685, 761}, {0.825, 0.957, 909, 425, 0.049},
    {629, 0.027, 173, 0.84, 917},    {1, 0.572, 0.263, 877, 0.519},
    {0.815, 785, 12, 0.32, 524},     {0.834, 737, 812, 0.617, 164},
    {0.513, 830, 0.264, 626, 0.284}, {0.864, 395, 290, 0.126, 0.915},
    {0.071, 0.464, 388, 0.624, 302}, {907, 594, 0.936, 0.557, 911},
    {638, 589, 0.329, 0.057, 0.757}, {15, 942, 177, 0.38, 589},
    {544, 278, 607, 0.403, 0.429},   {0.67, 174, 0.776, 502, 0.628},
    {464, 938, 59, 184, 16},         {566, 0.224, 205, 323, 0.603},
    {245, 16, 0.722, 564, 560},      {0.146, 807, 0.14, 788, 294},
    {0.571, 299, 971, 793, 102},     {540, 0.741, 463, 0.939, 0.698},
    {641, 0.913, 0.575, 425, 0.852}, {0.198, 722, 3, 235, 386},
    {128, 982, 0.208, 0.983, 258},   {0.942, 0.491, 0.021, 0.888, 0.527},
    {58, 505, 0.42, 906, 0.029},     {465, 0.958, 908, 0.674, 65},
    {0.517, 493, 13, 0.529, 0.352},  {0.182, 635, 0.643, 194, 514},
    {214, 0.416, 988, 0.392, 409},   {0.257, 309, 993, 0.358, 65},
    {0.268, 865, 0.399, 0.004, 571}, {0.257, 309, 993, 0.358, 65},
};

}  // namespace

double KillDigitValue(int d1, int d2, int d3) {
    double t = 0.596 * d1 + 894 * d2;
    t = t + 0.567 * d3;
    t = t * 0.469;
    // d3 * d3 and d1 * d3 are multiplied as ints before conversion; for single digits they stay
    // below 100, so the result is exact either way.
    t = t + static_cast<double>(d3 * d3);
    t = t + 0.809 * static_cast<double>(d1 * d3);
    return t + 198513;
}

double FiveDigitValue(int d1, int d2, int d3) {
    double t = static_cast<double>(679 * d1 + 240 * d2 + 697 * d3) * 0.447;
    t = t + static_cast<double>(d3 * d3);
    t = t + static_cast<double>(689 * (d1 * d3));
    return t + 309644;
}

double SslFormulaValue(int i, int d1, int d2, int d3) {
    // Formulas are numbered 1 to kSslFormulaCount; an index of 0 or 35 throws std::out_of_range
    // instead of reading outside the table.
    if (i < 1 || i > kSslFormulaCount) throw std::out_of_range("no formula " + std::to_string(i));
    const Formula& f = kSslFormulas[i - 1];
    double t = f.a1 * d1 + f.a2 * d2;
    t = t + f.a3 * d3;
    t = t * f.k;
    t = t + static_cast<double>(d3 * d3);
    // f.m * d1 * d3 evaluates left to right in double, as (m d1) d3, unlike the integer products
    // above.
    return t + f.m * d1 * d3;
}

std::string SslFormulaDigit(int i, int d1, int d2, int d3) {
    return FormulaDigits(SslFormulaValue(i, d1, d2, d3), 1, Dedupe::KeepFirst, false);
}

}  // namespace predict
