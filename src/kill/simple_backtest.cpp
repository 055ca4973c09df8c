/*
 * Back-tests one simple kill method over the history grid and rebuilds the result grid.
 * backtestSimple sets up a Run that maps the index to a Block and writes the header. It then fills
 * each row from the cached predictions after the previous draw and judges them against the draw.
 * mark colours correct cells and records a 'P' in hits for column 2. writeTail turns the last row
 * into the prediction row and, for most methods, writes the longest runs of hits.
 */
#include "kill/simple_backtest.h"

#include <algorithm>
#include <array>
#include <string>

#include "kill/simple_predictions.h"
#include "numbers/digits.h"
#include "numbers/issue_numbers.h"

namespace kills {

using forms::Grid;

namespace {

constexpr forms::Colour kCorrectBack = forms::rgb(0, 175, 0);
constexpr forms::Colour kMarkText = forms::rgb(255, 255, 255);
constexpr forms::Colour kPredictionBack = forms::rgb(255, 0, 0);

enum class Block { None, SumTail, Span, Combination, Banker };

struct Method {
    Block block = Block::None;
    std::size_t keep = 0;  // digits kept by a sum-tail or span kill
};

// Indices 1 and 4 exist only for 3D; every index not listed, the composite ones included, gives
// Block::None. keep is how many leading digits of the order the kill shows, so index 12 keeps 4.
Method methodOf(SimpleGame game, int index) {
    switch (index) {
        case 2: return {Block::SumTail, 1};
        case 10: return {Block::SumTail, 2};
        case 11: return {Block::SumTail, 3};
        case 12: return {Block::SumTail, 4};
        case 14: return {Block::Span, 1};
        case 16: return {Block::Span, 2};
        case 17: return {Block::Span, 3};
        case 18: return {Block::Span, 4};
        case 20:
        case 21:
        case 22: return {Block::Combination, 0};
        case 5:
        case 6: return {Block::Banker, 0};
        case 1:
        case 4: return game == SimpleGame::D3 ? Method{Block::Banker, 0} : Method{};
        default: return {};
    }
}

// The digit values of the first three characters of a drawn-number text; a character that is not
// a digit, or a missing one, gives 0 (the header "开奖号" gives 0, 0, 0).
std::array<int, 3> digitsOf(const std::string& s) {
    std::array<int, 3> d{0, 0, 0};
    std::size_t i = 0;
    for (std::size_t k = 0; k < 3 && i < s.size(); ++k) {
        auto b = static_cast<unsigned char>(s[i]);
        if (b >= '0' && b <= '9') d[k] = b - '0';
        // Steps over one whole UTF-8 character by its lead byte (1 to 4 bytes), so each of the
        // three header characters counts as one character and yields 0.
        i += b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    }
    return d;
}

// One run of a simple analyser over the history.
struct Run {
    const Grid& history;
    Grid& result;
    SimpleGame game;
    int index;
    Method method;
    int draws;
    std::string hits;  // "P" per row whose column 2 is correct, "*" otherwise

    void mark(int r, int c) {
        result.setCellBackColor(r, c, kCorrectBack);
        result.setCellForeColor(r, c, kMarkText);
        result.setCellBold(r, c, true);
        // Only column 2 of a back-test row feeds hits, so the runs follow the first kill or the
        // first banker set; the prediction row is never counted because r must not exceed draws.
        if (c == 2 && r >= 1 && r <= draws) hits[static_cast<std::size_t>(r - 1)] = 'P';
    }

    void prepare() {
        result.clear();
        result.setRows(1);
        // Shrinking to one row before growing to draws + 2 drops the old rows; row draws + 1
        // becomes the prediction row.
        result.setRows(draws + 2);
    }

    void writeHeader() {
        static const std::vector<std::string> sumTail = {"期号", "开奖号", "合值1"};
        static const std::vector<std::string> span = {"期号", "开奖号", "跨度1"};
        static const std::vector<std::string> combination = {"期号", "开奖号", "1", "2", "3", "4", "5", "错误个数"};
        static const std::vector<std::string> banker = {"期号", "开奖号", "胆码1", "中出个数"};
        const auto& cells = method.block == Block::SumTail  ? sumTail
                            : method.block == Block::Span   ? span
                            : method.block == Block::Banker ? banker
                                                            : combination;
        for (std::size_t c = 0; c < cells.size(); ++c) result.setText(0, static_cast<int>(c), cells[c]);
    }

    void fillRows() {
        for (int i = 1; i <= draws + 1; ++i) {
            // Row i predicts from history row i - 1; for i = 1 that is the header row, whose text
            // gives 0, 0, 0.
            auto [a, b, c] = digitsOf(history.text(i - 1, 2));
            const SimplePredictions& p = PredictionsAfter(game, a, b, c);
            // The extra pass i = draws + 1 is the prediction row: it writes the kills but passes
            // -1 or nullptr, so nothing there is judged or marked.
            const bool judged = i <= draws;
            const std::string& drawn = history.text(i, 2);
            if (judged) {
                result.setText(i, 0, history.text(i, 1));
                result.setText(i, 1, drawn);
            }
            switch (method.block) {
                case Block::SumTail: killRow(i, p.sumTailOrder, judged ? numbers::SumTailOf(drawn) : -1); break;
                case Block::Span: killRow(i, p.spanOrder, judged ? numbers::SpanOf(drawn) : -1); break;
                case Block::Combination: combinationRow(i, p, judged ? &drawn : nullptr); break;
                case Block::Banker: bankerRow(i, p, judged ? &drawn : nullptr); break;
                case Block::None: break;
            }
        }
        // The combination layout scrolls to the prediction row here and leaves that row's
        // error-count cell empty.
        if (method.block == Block::Combination) {
            result.setTopRow(draws + 1);
            result.setText(draws + 1, 7, "");
        }
    }

    // Sum-tail and span kills: the first digits of the order; correct when the feature is not among them.
    void killRow(int i, const std::string& order, int feature) {
        // Example: with order 379865421 and keep 2 the kill is 37; a drawn feature of 5 is not in
        // it, so the cell is marked correct, while a feature of 3 or 7 leaves it unmarked.
        std::string kill = order.substr(0, method.keep);
        result.setText(i, 2, kill);
        if (feature >= 0 && kill.find(static_cast<char>('0' + feature)) == std::string::npos) mark(i, 2);
    }

    void combinationRow(int i, const SimplePredictions& p, const std::string* drawn) {
        const auto& kills = index == 20 ? p.kill20 : index == 21 ? p.kill21 : p.kill22;
        for (int j = 0; j < 5; ++j) result.setText(i, j + 2, std::string(1, kills[static_cast<std::size_t>(j)]));
        if (!drawn) return;
        int target = index == 20   ? numbers::SumTailSpanProductTail(*drawn)
                     : index == 21 ? numbers::SumTailSpanDifference(*drawn)
                                   : numbers::SumTailSpanAddTail(*drawn);
        // Every wrong kill equals the single target digit, so wrong holds at most one character
        // and the count is 0 or 1. For example, kills 3,3,5,7,0 with target 3 mark columns 4, 5
        // and 6 and write 1.
        std::string wrong;
        for (int j = 0; j < 5; ++j) {
            char k = kills[static_cast<std::size_t>(j)];
            if (k != '0' + target)
                mark(i, j + 2);
            else if (wrong.find(k) == std::string::npos)
                wrong += k;
        }
        result.setText(i, 7, std::to_string(wrong.size()));
    }

    // Hit count: how many digits of the set the draw shows (a digit drawn twice counts once).
    void judgeSet(int i, int column, const std::string& set, const std::string& drawn) {
        // Each digit of the set counts once if it appears anywhere in the draw text: set 147
        // against drawn 414 gives 2, written one column right of the set. No hit writes nothing
        // and leaves the cell unmarked.
        auto hits = std::count_if(set.begin(), set.end(), [&](char d) { return drawn.find(d) != std::string::npos; });
        if (hits == 0) return;
        result.setText(i, column + 1, std::to_string(hits));
        mark(i, column);
    }

    void bankerRow(int i, const SimplePredictions& p, const std::string* drawn) {
        if (index == 5) {
            // Banker3 shows two sets; column 2 is judged from the text just written into it,
            // column 4 from the prediction itself.
            result.setText(i, 4, p.banker3Column4);
            result.setText(i, 2, p.banker3Column2);
        } else {
            // Index 6 takes banker5; for P3 and SSL/SSC, indices 1 and 4 do not reach here because
            // methodOf gives them Block::None.
            result.setText(i, 2, index == 1 ? p.banker1 : index == 4 ? p.banker2 : p.banker5);
        }
        if (!drawn) return;
        judgeSet(i, 2, result.text(i, 2), *drawn);
        if (index == 5) judgeSet(i, 4, p.banker3Column4, *drawn);
    }

    void writeTail() {
        const int last = draws + 1;
        // The prediction row's issue is the last judged row's issue passed through IssuePlusOne.
        result.setText(last, 0, numbers::IssuePlusOne(result.text(draws, 0)));
        result.setText(last, 1, "今期预测");
        for (int c = 1; c <= 8; ++c) {
            result.setCellForeColor(last, c, kMarkText);
            result.setCellBold(last, c, true);
            result.setCellBackColor(last, c, kPredictionBack);
        }
        // The layout follows the method: equal columns for the five kills of a combination (and
        // for the composite pair kills 3 and 13), the second set's headers for Banker3, the longest
        // runs beside the single prediction column for every other method.
        if (index == 3 || index == 13 || index == 20 || index == 21 || index == 22) {
            // Copies column 2's width to columns 3 to 8 so the five kills and the error count line
            // up.
            for (int c = 3; c <= 8; ++c) result.setColWidth(c, result.colWidth(2));
        } else if (index == 5) {
            result.setColWidth(4, result.colWidth(2));
            result.setColWidth(5, result.colWidth(3));
            result.setText(0, 4, "胆码2");
            result.setText(0, 5, "中出个数");
        } else {
            writeLongestRuns();
        }
        result.setRow(last);
        result.setCol(8);
    }

    // Rows N - 2 and N - 1, columns 4 to 6; rows above the header are left out.
    void writeLongestRuns() {
        // The runs go into the rows just above the last draw, beside the back-test. For example,
        // 10 draws put the longest correct run in row 8 and the longest wrong run in row 9. With 1
        // draw, only the wrong run is written, and it goes into header row 0.
        result.setColWidth(4, 1500);
        result.setColWidth(5, 500);
        result.setColWidth(6, 500);
        const struct {
            int row;
            const char* caption;
            const char* unit;
        } runs[] = {{draws - 2, "最大连续正确", "P"}, {draws - 1, "最大连续错误", "*"}};
        for (const auto& r : runs) {
            if (r.row < 0) continue;
            result.setText(r.row, 4, r.caption);
            result.setText(r.row, 5, std::to_string(numbers::LongestRun(r.unit, hits)));
            result.setText(r.row, 6, "期");
        }
        result.setTopRow(draws + 1);
    }
};

void backtestSimple(SimpleGame game, const Grid& history, Grid& result, int index) {
    // An empty history gives draws 0: the result then has only the header row and the prediction
    // row, and both run rows are skipped.
    const int draws = std::max(history.rows() - 1, 0);
    Run run{
        history, result, game, index, methodOf(game, index), draws, std::string(static_cast<std::size_t>(draws), '*')};
    // beginUpdate and endUpdate bracket all writes; writeTail runs even for Block::None, so an
    // index without a method still gets the prediction row.
    result.beginUpdate();
    run.prepare();
    if (run.method.block != Block::None) {
        run.writeHeader();
        run.fillRows();
    }
    run.writeTail();
    result.endUpdate();
}

}  // namespace

void BacktestSimple3D(const Grid& history, Grid& result, int index) {
    backtestSimple(SimpleGame::D3, history, result, index);
}
void BacktestSimpleP3(const Grid& history, Grid& result, int index) {
    backtestSimple(SimpleGame::P3, history, result, index);
}
void BacktestSimpleSslSsc(const Grid& history, Grid& result, int index) {
    backtestSimple(SimpleGame::SslSsc, history, result, index);
}

}  // namespace kills
