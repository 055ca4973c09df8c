/*
 * Evaluates kill formulas over the digits a, b, c in double arithmetic, one step at a time in the
 * written order, and turns a value into a kill text.
 */
#include "kill/composite/formula.h"

#include "numbers/digits.h"
#include "platform/vb.h"

namespace composite {

namespace {

double valueOf(Var v, double a, double b, double c) {
    switch (v) {
        case Var::One: return 1;
        case Var::A: return a;
        case Var::B: return b;
        case Var::C: return c;
        case Var::AB: return a * b;
        case Var::AC: return a * c;
        case Var::BB: return b * b;
        case Var::CC: return c * c;
    }
    return 0;
}

double termValue(const Term& t, double a, double b, double c) { return t.weight * valueOf(t.var, a, b, c) * t.by; }

template <typename T, std::size_t N>
std::uint8_t fill(std::array<T, N>& to, std::initializer_list<T> from) {
    std::size_t n = 0;
    for (const T& x : from) {
        if (n == N) break;
        to[n++] = x;
    }
    return static_cast<std::uint8_t>(n);
}

}  // namespace

Formula::Formula(std::initializer_list<Term> b, std::initializer_list<double> f, std::initializer_list<Term> t)
    : bracketTerms(fill(bracket, b)), factorCount(fill(factors, f)), tailTerms(fill(tail, t)) {}

Formula Usual(Term t1, Term t2, Term t3, double k, double m) {
    return Formula({t1, t2, t3}, {k}, {{1, Var::CC}, {m, Var::AC}});
}

double Evaluate(const Formula& f, int a, int b, int c) {
    const double da = a, db = b, dc = c;
    double v = 0;
    for (std::uint8_t i = 0; i < f.bracketTerms; ++i) {
        double t = termValue(f.bracket[i], da, db, dc);
        // The first term is taken as it is rather than added to the starting 0, so a first term of
        // -0.0 keeps its sign.
        v = i == 0 ? t : v + t;
    }
    // Usual({2, A}, {695, B}, {882, C}, 380, 0.067) at a 1, b 2, c 3 sums to 4038, times 380 is
    // 1534440, then adds 9 and about 0.201.
    for (std::uint8_t i = 0; i < f.factorCount; ++i) v = v * f.factors[i];
    for (std::uint8_t i = 0; i < f.tailTerms; ++i) v = v + termValue(f.tail[i], da, db, dc);
    return v;
}

std::string FormulaDigits(double value, int count) {
    std::string digits = numbers::DedupeKeepFirst(numbers::ShortenDecimals(platform::NumberText(value)), true, true);
    if (count < 0) count = 0;
    // Keeps the last count characters: "53478" with count 3 gives "478", and count 0 gives an
    // empty text.
    if (digits.size() > static_cast<std::size_t>(count))
        digits.erase(0, digits.size() - static_cast<std::size_t>(count));
    return digits;
}

}  // namespace composite
