// The composite kill methods: for each method index its layout, the feature of the judged draw that
// its kills are judged against, the length of a kill text and its formulas. Two coefficient tables
// share these methods: one for P3 and one for 3D, SSL and SSC.
//
// Every formula depends only on the digits a, b, c of the previous draw, so the kill texts of a
// method are computed once for the 1000 possible previous draws (KillTexts) and looked up per row.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kill/composite/formula.h"

namespace composite {

enum class CoefficientTable : std::uint8_t { P3, ThreeDSslSsc };

// How a method lays out its row: one kill in column 2; five kills in columns 2 to 6 with the error
// cell in column 7; three kill sets in columns 2, 4, 6, each with its count to the right.
enum class Shape : std::uint8_t { OneValue, FiveKills, ThreeSets };

// The feature of the judged draw. The distance targets also read the draw before it.
enum class Target : std::uint8_t {
    Mean,             // MeanDigitText
    SpanDistance,     // |SpanOf(draw) - SpanOf(draw before)|
    SumTailDistance,  // |SumTailOf(draw) - SumTailOf(draw before)|
    MaxMinAddTail,
    MaxMinProductTail,
    PairProductTailSum,
    TripleProductTail,
    PairFeatures,  // PairFeatureDigits(draw, pairMode, true)
};

struct Method {
    int index = 0;
    const char* caption = "";
    Shape shape = Shape::OneValue;
    Target target = Target::Mean;
    int pairMode = 0;  // PairFeatureDigits mode of a three-set method
    int keep = 1;      // characters kept of a kill text (FormulaDigits count)
    std::vector<Formula> formulas;
};

// The method of an index in a table; nullptr for an index without a method.
const Method* FindMethod(CoefficientTable table, int index);
const std::vector<Method>& Methods(CoefficientTable table);

// One kill text and the digits it holds (bit d set for the digit d).
struct KillText {
    std::string text;
    std::uint16_t digits = 0;
};

// The kill texts of one method for every previous draw 000 to 999.
class KillTexts {
public:
    explicit KillTexts(const Method& m);
    // Those of a method of the two tables, computed on its first use (safe from several threads).
    // Throws std::invalid_argument for a method that is not one of FindMethod's.
    static const KillTexts& of(const Method& m);
    // previous = 100a + 10b + c; formula as in Method::formulas.
    const KillText& at(int previous, int formula) const {
        return texts_[static_cast<std::size_t>(previous * formulas_ + formula)];
    }

private:
    int formulas_ = 0;
    std::vector<KillText> texts_;
};

// Bit d set for every digit character d of the text.
std::uint16_t DigitMask(const std::string& text);

}  // namespace composite
