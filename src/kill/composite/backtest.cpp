#include "kill/composite/backtest.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <string>

#include "forms/grid.h"
#include "numbers/digits.h"
#include "numbers/issue_numbers.h"

namespace composite {

namespace {

constexpr forms::Colour kCorrectBack = forms::rgb(0, 175, 0);
constexpr forms::Colour kPredictionBack = forms::rgb(255, 0, 0);
constexpr forms::Colour kWhite = forms::rgb(255, 255, 255);

const std::string kErrorsHeader = "错误个数";

// The digits of a drawn-number text: the values of its first three characters, a non-digit or a
// missing character 0. plain: the text is exactly three digit characters.
struct DrawDigits {
    int index = 0;  // 100 d1 + 10 d2 + d3
    bool plain = false;
};

DrawDigits readDraw(std::string_view s) {
    auto digit = [](unsigned char ch) { return ch >= '0' && ch <= '9' ? ch - '0' : 0; };
    if (s.size() == 3 && s.find_first_not_of("0123456789") == std::string::npos)
        return {(s[0] - '0') * 100 + (s[1] - '0') * 10 + (s[2] - '0'), true};
    std::array<int, 3> d{0, 0, 0};
    std::size_t at = 0;
    for (int k = 0; k < 3 && at < s.size(); ++k) {
        auto lead = static_cast<unsigned char>(s[at]);
        if (lead < 0x80) {
            d[static_cast<std::size_t>(k)] = digit(lead);
            ++at;
        } else {
            at += lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;  // a character of several bytes
        }
    }
    return {d[0] * 100 + d[1] * 10 + d[2], false};
}

// The feature of one drawn number that a target is built from: a digit 0 to 9 for the one-digit
// features, a digit mask for the pair features.
int featureOf(const Method& m, const std::string& number) {
    switch (m.target) {
        case Target::Mean: return std::stoi(numbers::MeanDigitText(number));
        case Target::SpanDistance: return numbers::SpanOf(number);
        case Target::SumTailDistance: return numbers::SumTailOf(number);
        case Target::MaxMinAddTail: return numbers::MaxMinAddTail(number);
        case Target::MaxMinProductTail: return numbers::MaxMinProductTail(number);
        case Target::PairProductTailSum: return numbers::PairProductTailSum(number);
        case Target::TripleProductTail: return numbers::TripleProductTail(number);
        case Target::PairFeatures: return DigitMask(numbers::PairFeatureDigits(number, m.pairMode, true));
    }
    return 0;
}

// The features of the 1000 plain three-digit numbers, so that a row of a real history is a lookup.
class Features {
public:
    explicit Features(const Method& m) : method_(m) {
        char text[4] = {0, 0, 0, 0};
        for (int n = 0; n < 1000; ++n) {
            text[0] = static_cast<char>('0' + n / 100);
            text[1] = static_cast<char>('0' + n / 10 % 10);
            text[2] = static_cast<char>('0' + n % 10);
            plain_[static_cast<std::size_t>(n)] = static_cast<std::uint16_t>(featureOf(m, text));
        }
    }
    int of(std::string_view number, const DrawDigits& d) const {
        return d.plain ? plain_[static_cast<std::size_t>(d.index)] : featureOf(method_, std::string(number));
    }

private:
    const Method& method_;
    std::array<std::uint16_t, 1000> plain_{};
};

// The digits a target of the row holds, from the feature of its draw and of the draw before.
std::uint16_t targetDigits(const Method& m, int feature, int featureBefore) {
    switch (m.target) {
        case Target::PairFeatures: return static_cast<std::uint16_t>(feature);
        case Target::SpanDistance:
        case Target::SumTailDistance: return static_cast<std::uint16_t>(1u << std::abs(feature - featureBefore));
        default: return static_cast<std::uint16_t>(1u << feature);
    }
}

// Judges the kills of one row against its target. A kill of one digit held when it differs from the
// target; a kill set counts its digits that the target shows and held at 0. Five kills that fail
// all equal the one target digit, so their distinct wrong digits count 1.
void judge(const Method& m, const KillTexts& kills, std::uint16_t target, BacktestRow& row) {
    const int formulas = static_cast<int>(m.formulas.size());
    bool anyWrong = false;
    for (int k = 0; k < formulas; ++k) {
        int shown = std::popcount(static_cast<unsigned>(kills.at(row.previous, k).digits & target));
        if (shown == 0)
            row.held = static_cast<std::uint8_t>(row.held | (1u << k));
        else
            anyWrong = true;
        if (m.shape == Shape::ThreeSets) row.errors = static_cast<std::uint16_t>(row.errors | (shown << (3 * k)));
    }
    if (m.shape == Shape::FiveKills) row.errors = anyWrong ? 1 : 0;
}

// Writing --------------------------------------------------------------------------------------

void markCorrect(forms::Grid& g, int r, int c) {
    g.setCellBackColor(r, c, kCorrectBack);
    g.setCellForeColor(r, c, kWhite);
    g.setCellBold(r, c, true);
}

void prepare(forms::Grid& g, int draws) {
    g.clear();
    g.setRows(1);
    g.setRows(draws + 2);
    const char* header[] = {"期号", "开奖号", "1", "2", "3", "4", "5", "错误个数"};
    for (int c = 0; c < 8; ++c) g.setText(0, c, header[c]);
}

void writeHeader(const Method& m, forms::Grid& g) {
    if (m.shape != Shape::ThreeSets) return;
    g.setText(0, 3, kErrorsHeader);
    g.setText(0, 4, "2");
    g.setText(0, 5, kErrorsHeader);
    g.setText(0, 6, "3");
    g.setText(0, 7, kErrorsHeader);
}

// Columns of kill k and of its count: one value 2; five kills 2 to 6; three sets 2, 4, 6.
int killColumn(const Method& m, int k) { return m.shape == Shape::ThreeSets ? 2 + 2 * k : 2 + k; }

void writeRow(const Backtest& bt, const KillTexts& kills, const forms::Grid& history, forms::Grid& g, int r) {
    const Method& m = *bt.method;
    const BacktestRow& row = bt.rows[static_cast<std::size_t>(r - 1)];
    const bool judged = r <= bt.draws;
    if (judged) {
        g.setText(r, 0, history.text(r, 1));
        g.setText(r, 1, history.text(r, 2));
    }
    const int formulas = static_cast<int>(m.formulas.size());
    for (int k = 0; k < formulas; ++k) {
        int c = killColumn(m, k);
        g.setText(r, c, kills.at(row.previous, k).text);
        if (!judged) continue;
        if (row.held & (1u << k)) markCorrect(g, r, c);
        if (m.shape == Shape::ThreeSets && !(row.held & (1u << k)))
            g.setText(r, c + 1, std::to_string(bt.errorsOf(row, k)));
    }
    if (judged && m.shape == Shape::FiveKills) g.setText(r, 7, row.errors ? "1" : "0");
}

void closeBlock(const Method& m, forms::Grid& g, int predictionRow) {
    g.setTopRow(predictionRow);
    g.setText(predictionRow, 7, "");
    if (m.shape == Shape::ThreeSets) {
        g.setText(predictionRow, 5, "");
        g.setText(predictionRow, 3, "");
    }
    if (m.shape == Shape::OneValue)
        for (int c = 3; c <= 7; ++c) g.setText(0, c, "");
}

// The prediction row's issue, caption and mark, and the widths of the kill columns.
void writeTail(forms::Grid& g, int draws) {
    const int p = draws + 1;
    g.setText(p, 0, numbers::IssuePlusOne(g.text(draws, 0)));
    g.setText(p, 1, "今期预测");
    for (int c = 1; c <= 8; ++c) {
        g.setCellForeColor(p, c, kWhite);
        g.setCellBold(p, c, true);
        g.setCellBackColor(p, c, kPredictionBack);
    }
    g.setRow(p);
    g.setCol(8);
    const double width = g.colWidth(2);
    for (int c = 3; c <= 8; ++c) g.setColWidth(c, width);
}

}  // namespace

Backtest ComputeBacktest(const forms::Grid& history, CoefficientTable table, int index) {
    Backtest bt;
    bt.draws = std::max(0, history.rows() - 1);
    bt.method = FindMethod(table, index);
    if (!bt.method) return bt;
    const Method& m = *bt.method;
    const KillTexts& kills = KillTexts::of(m);
    const Features features(m);

    bt.rows.resize(static_cast<std::size_t>(bt.draws) + 1);
    const std::string_view before = history.text(0, 2);
    DrawDigits previous = readDraw(before);
    int featureBefore = features.of(before, previous);
    for (int r = 1; r <= bt.draws; ++r) {
        const std::string_view number = history.text(r, 2);
        DrawDigits drawn = readDraw(number);
        int feature = features.of(number, drawn);
        BacktestRow& row = bt.rows[static_cast<std::size_t>(r - 1)];
        row.previous = static_cast<std::uint16_t>(previous.index);
        judge(m, kills, targetDigits(m, feature, featureBefore), row);
        previous = drawn;
        featureBefore = feature;
    }
    bt.rows.back().previous = static_cast<std::uint16_t>(previous.index);
    return bt;
}

void WriteBacktest(const Backtest& bt, const forms::Grid& history, forms::Grid& g) {
    g.beginUpdate();
    prepare(g, bt.draws);
    if (bt.method) {
        const Method& m = *bt.method;
        const KillTexts& kills = KillTexts::of(m);
        writeHeader(m, g);
        for (int r = 1; r <= bt.draws + 1; ++r) writeRow(bt, kills, history, g, r);
        closeBlock(m, g, bt.draws + 1);
    }
    writeTail(g, bt.draws);
    g.endUpdate();
}

void BacktestCompositeP3(const forms::Grid& history, forms::Grid& result, int index) {
    WriteBacktest(ComputeBacktest(history, CoefficientTable::P3, index), history, result);
}

void BacktestComposite3DSslSsc(const forms::Grid& history, forms::Grid& result, int index) {
    WriteBacktest(ComputeBacktest(history, CoefficientTable::ThreeDSslSsc, index), history, result);
}

}  // namespace composite
