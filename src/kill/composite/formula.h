// The kill formulas: terms over the digits a, b, c of the draw a prediction is made from, evaluated
// in the order they are written, and the digit pipeline that turns a value into a kill text.
//
// A formula is a bracket of weighted terms summed from left to right, multiplied by its factors in
// turn, followed by further terms added from left to right:
//     (p·a + q·b + r·c) × k + c² + m(a·c)       bracket {pa, qb, rc}, factors {k}, tail {c², m·ac}
//     (p·a + q·b) × k1 × k2                      two factors in turn, no tail
//     (...) × k + c² + 0.878(a·c) + 0.168 × 754  a constant product: {0.168, One, 754}
// Every step is a double operation. Products and sums of whole numbers below 2^53 are exact in a
// double, so the whole-number parts of a formula come out exact without integer arithmetic; a
// decimal constant stands for the double nearest to it. The build forbids fused multiply-adds.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace composite {

// What a term's weight multiplies: 1, a digit, or a product of two digits (formed first, exactly).
enum class Var : std::uint8_t { One, A, B, C, AB, AC, BB, CC };

// weight × var, then × by (by is 1 except in a product of two constants such as 0.168 × 754).
struct Term {
    double weight = 0;
    Var var = Var::One;
    double by = 1;
};

struct Formula {
    std::array<Term, 3> bracket{};
    std::array<double, 2> factors{};
    std::array<Term, 3> tail{};
    std::uint8_t bracketTerms = 0, factorCount = 0, tailTerms = 0;

    Formula() = default;
    // At most three bracket terms, two factors and three tail terms; more are ignored.
    Formula(std::initializer_list<Term> bracket, std::initializer_list<double> factors,
            std::initializer_list<Term> tail);
};

// The usual shape (t1 + t2 + t3) × k + c² + m(a·c), the bracket terms in the order written.
Formula Usual(Term t1, Term t2, Term t3, double k, double m);

// The value over the digits a, b, c (each 0 to 9).
double Evaluate(const Formula& f, int a, int b, int c);

// The kill text of a value: the number text (15 significant digits, no "0" before the point),
// shortened to five decimals, each character kept at its first occurrence and the point dropped;
// of that, the last count characters (all of it when shorter).
std::string FormulaDigits(double value, int count);

}  // namespace composite
