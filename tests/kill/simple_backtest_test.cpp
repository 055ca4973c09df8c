/*
 * Checks the three simple analysers directly on fixture grids, without a window. A table of worked
 * rows pins down, for one game, index and short history, the kill texts, counts and correct marks
 * of a single row. drawsFor uses the shared prediction tables to build a history whose rows come
 * out hit or miss in a chosen order, which exercises the longest-run rows. The remaining tests
 * cover the prediction row and its next issue, end layouts, and column widths that carry over
 * between runs on the same grid. They also cover short and empty histories, non-digit draws, an
 * index with no method, and clearing of an earlier run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kill/simple_backtest.h"
#include "kill/simple_predictions.h"
#include "kill_fixture.h"
#include "numbers/digits.h"

using namespace kill_test;
using kills::SimpleGame;

namespace {

// Maps the enum to its analyser so that table cases name a game rather than a function. SSL and
// SSC share one analyser.
void backtest(SimpleGame game, const forms::Grid& history, forms::Grid& result, int index) {
    switch (game) {
        case SimpleGame::D3: kills::BacktestSimple3D(history, result, index); break;
        case SimpleGame::P3: kills::BacktestSimpleP3(history, result, index); break;
        case SimpleGame::SslSsc: kills::BacktestSimpleSslSsc(history, result, index); break;
    }
}

// One back-test row: the texts of columns 2 onward and which of columns 2 to 6 are marked correct
// ("-" leaves the marks unchecked).
struct RowCase {
    const char* what;
    SimpleGame game;
    std::vector<std::string> draws;
    int index;
    // Row 1 is judged against a prediction made from zeros. Row 2 is judged against one made from
    // the first draw.
    int row;
    // Entry k is grid column k + 2. An entry of "-" skips that column.
    std::vector<std::string> cells;
    // Holds the digits of the columns expected green. Empty means every column from 2 to 6 must be
    // unmarked.
    std::string marked;
};

// Each case is traced by hand. For 3D after 358, judged by 906 (sum 15, tail 5), sum-tail 3 kills
// 083, which spares 5, so column 2 is marked. Sum-tail 4 kills 0835, which holds 5, so it is not
// marked. Banker columns pair a set with how many of its digits occur in the draw. For example,
// 37896 against 906 meets 9 and 6, giving a count of 2. Against 955, the set 015 counts 1 even
// though the draw holds two 5s.
const RowCase kRows[] = {
    // 3D, previous draw 358, judged draw 906 (sum tail 5, span 9).
    {"3D 358 sum tail 1", SimpleGame::D3, {"358", "906"}, 2, 2, {"0", ""}, "2"},
    {"3D 358 sum tail 2", SimpleGame::D3, {"358", "906"}, 10, 2, {"08"}, "2"},
    {"3D 358 sum tail 3", SimpleGame::D3, {"358", "906"}, 11, 2, {"083"}, "2"},
    {"3D 358 sum tail 4 holds 5", SimpleGame::D3, {"358", "906"}, 12, 2, {"0835"}, ""},
    {"3D 358 span 1", SimpleGame::D3, {"358", "906"}, 14, 2, {"6"}, "2"},
    {"3D 358 span 2", SimpleGame::D3, {"358", "906"}, 16, 2, {"62"}, "2"},
    {"3D 358 span 3", SimpleGame::D3, {"358", "906"}, 17, 2, {"628"}, "2"},
    {"3D 358 span 4", SimpleGame::D3, {"358", "906"}, 18, 2, {"6281"}, "2"},
    {"3D 358 index 21", SimpleGame::D3, {"358", "906"}, 21, 2, {"2", "6", "8", "5", "4", "1"}, "2345"},
    {"3D 358 index 22", SimpleGame::D3, {"358", "906"}, 22, 2, {"0", "8", "6", "6", "9", "0"}, "23456"},
    {"3D 358 index 20", SimpleGame::D3, {"358", "906"}, 20, 2, {"3", "9", "4", "6", "5", "1"}, "2345"},
    {"3D 358 banker 1", SimpleGame::D3, {"358", "906"}, 1, 2, {"2", ""}, ""},
    {"3D 358 banker 2", SimpleGame::D3, {"358", "906"}, 4, 2, {"28", ""}, ""},
    {"3D 358 banker 3", SimpleGame::D3, {"358", "906"}, 5, 2, {"176", "1", "725", ""}, "2"},
    {"3D 358 banker 5", SimpleGame::D3, {"358", "906"}, 6, 2, {"37896", "2"}, "2"},
    // 3D row 1, predicted from 0, 0, 0.
    {"3D row 1 sum tail 4", SimpleGame::D3, {"358"}, 12, 1, {"0987"}, "-"},
    {"3D row 1 span 4", SimpleGame::D3, {"358"}, 18, 1, {"7698"}, "-"},
    {"3D row 1 span 1", SimpleGame::D3, {"358"}, 14, 1, {"7"}, "-"},
    {"3D row 1 banker 1", SimpleGame::D3, {"358"}, 1, 1, {"0"}, "-"},
    {"3D row 1 banker 2", SimpleGame::D3, {"358"}, 4, 1, {"03"}, "-"},
    {"3D row 1 banker 3", SimpleGame::D3, {"358"}, 5, 1, {"036", "1", "036", "1"}, "-"},
    {"3D row 1 banker 5", SimpleGame::D3, {"358"}, 6, 1, {"03691", "1"}, "-"},
    {"3D row 1 combination", SimpleGame::D3, {"358"}, 22, 1, {"0", "0", "0", "0", "0"}, "-"},
    // A value below 1 has no 0 before its point: sum-tail formula 4 after 140 gives digit 0.
    {"3D 140 sum tail 4", SimpleGame::D3, {"140", "000"}, 12, 2, {"6305"}, "-"},

    // P3, previous draw 123, judged draw 955 (sum tail 9, span 4).
    {"P3 123 sum tail 1", SimpleGame::P3, {"123", "955"}, 2, 2, {"8"}, "2"},
    {"P3 123 sum tail 2", SimpleGame::P3, {"123", "955"}, 10, 2, {"84"}, "2"},
    {"P3 123 sum tail 3", SimpleGame::P3, {"123", "955"}, 11, 2, {"840"}, "2"},
    {"P3 123 sum tail 4", SimpleGame::P3, {"123", "955"}, 12, 2, {"8409"}, ""},
    {"P3 123 span 1", SimpleGame::P3, {"123", "955"}, 14, 2, {"9"}, "2"},
    {"P3 123 span 2", SimpleGame::P3, {"123", "955"}, 16, 2, {"92"}, "2"},
    {"P3 123 span 3", SimpleGame::P3, {"123", "955"}, 17, 2, {"928"}, "2"},
    {"P3 123 span 4", SimpleGame::P3, {"123", "955"}, 18, 2, {"9286"}, "2"},
    {"P3 123 index 21", SimpleGame::P3, {"123", "955"}, 21, 2, {"7", "5", "4", "5", "7", "1"}, "246"},
    {"P3 123 index 22", SimpleGame::P3, {"123", "955"}, 22, 2, {"2", "8", "2", "2", "7", "0"}, "23456"},
    {"P3 123 index 20", SimpleGame::P3, {"123", "955"}, 20, 2, {"0", "8", "8", "9", "9", "0"}, "23456"},
    {"P3 123 banker 3", SimpleGame::P3, {"123", "955"}, 5, 2, {"015", "1", "725", "1"}, "24"},
    {"P3 123 banker 5", SimpleGame::P3, {"123", "955"}, 6, 2, {"56893", "2"}, "2"},
    {"P3 row 1 sum tail 4", SimpleGame::P3, {"123"}, 12, 1, {"0987"}, "-"},
    {"P3 row 1 span 4", SimpleGame::P3, {"123"}, 18, 1, {"9876"}, "-"},
    {"P3 row 1 banker 3", SimpleGame::P3, {"123"}, 5, 1, {"036", "1", "036", "1"}, "-"},
    {"P3 row 1 banker 5", SimpleGame::P3, {"123"}, 6, 1, {"03691", "2"}, "-"},
    {"P3 row 1 combination", SimpleGame::P3, {"123"}, 20, 1, {"0", "0", "0", "0", "0", "0"}, "-"},

    // SSL and SSC, previous draw 123.
    {"SSL 123 sum tail 4", SimpleGame::SslSsc, {"123", "955"}, 12, 2, {"9257"}, ""},
    {"SSL 123 sum tail 1", SimpleGame::SslSsc, {"123", "955"}, 2, 2, {"9"}, ""},
    {"SSL 123 span 4", SimpleGame::SslSsc, {"123", "955"}, 18, 2, {"3948"}, ""},
    {"SSL 123 span 1", SimpleGame::SslSsc, {"123", "955"}, 14, 2, {"3"}, "2"},
    {"SSL 123 banker 3", SimpleGame::SslSsc, {"123", "955"}, 5, 2, {"456", "1", "521", "1"}, "24"},
    {"SSL 123 banker 5", SimpleGame::SslSsc, {"123", "955"}, 6, 2, {"63295", "2"}, "2"},
    {"SSL 123 index 20", SimpleGame::SslSsc, {"123", "955"}, 20, 2, {"5", "9", "7", "5", "3"}, "-"},
    {"SSL 123 index 21", SimpleGame::SslSsc, {"123", "955"}, 21, 2, {"3", "8", "2", "9", "2"}, "-"},
    {"SSL 123 index 22", SimpleGame::SslSsc, {"123", "955"}, 22, 2, {"3", "4", "1", "4", "6"}, "-"},
    {"SSL row 1 sum tail 4", SimpleGame::SslSsc, {"303"}, 12, 1, {"9408"}, "-"},
    {"SSL row 1 span 4", SimpleGame::SslSsc, {"303"}, 18, 1, {"9876"}, "-"},
    {"SSL row 1 banker 3 against 303", SimpleGame::SslSsc, {"303"}, 5, 1, {"036", "2", "036", "2"}, "24"},
    {"SSL row 1 banker 5", SimpleGame::SslSsc, {"303"}, 6, 1, {"03691", "2"}, "2"},
    {"SSL row 1 combination", SimpleGame::SslSsc, {"303"}, 21, 1, {"0", "0", "0", "0", "0"}, "-"},
    // Set A keeps no 0 before the point (110) and is cut to five decimals before the dedupe (041).
    {"SSL 110 banker 3 set A", SimpleGame::SslSsc, {"110", "999"}, 5, 2, {"-", "-", "018"}, "-"},
    {"SSL 041 banker 3 set A", SimpleGame::SslSsc, {"041", "999"}, 5, 2, {"-", "-", "635"}, "-"},
};

TEST(SimpleBacktest, WorkedRowsGiveTheirKillsCountsAndMarks) {
    for (const RowCase& c : kRows) {
        SCOPED_TRACE(c.what);
        forms::Grid history = historyGrid(c.draws);
        forms::Grid result = resultGrid();
        backtest(c.game, history, result, c.index);
        for (std::size_t k = 0; k < c.cells.size(); ++k) {
            if (c.cells[k] != "-") {
                // Only the listed columns are checked; columns 0 and 1 (issue and draw) are never
                // checked.
                EXPECT_EQ(result.text(c.row, static_cast<int>(k) + 2), c.cells[k]) << "column " << k + 2;
            }
        }
        // Cases marked "-" check the texts alone.
        if (c.marked == "-") continue;
        for (int col = 2; col <= 6; ++col) {
            // A column must be green exactly when its digit appears in marked, so unlisted columns
            // are checked as unmarked too.
            EXPECT_EQ(correct(result, c.row, col), c.marked.find(static_cast<char>('0' + col)) != std::string::npos)
                << "column " << col;
        }
    }
}

// A history whose rows come out hit or miss as the pattern says: each draw is the first number
// whose sum tail the row's single kill spares ('P') or meets ('*').
std::vector<std::string> drawsFor(SimpleGame game, const std::string& pattern) {
    std::vector<std::string> draws;
    // Starts from 000, as the analysers do for row 1, so each draw is judged against the same
    // prediction the analyser will make.
    std::string previous = "000";
    for (char want : pattern) {
        const auto& p = kills::PredictionsAfter(game, previous[0] - '0', previous[1] - '0', previous[2] - '0');
        // Every sum tail from 0 to 9 occurs among 000 to 999, so each pattern character finds a
        // number and adds one draw.
        for (int n = 0; n < 1000; ++n) {
            char number[4];
            std::snprintf(number, sizeof number, "%03d", n);
            // Index 2 kills only the first character of sumTailOrder. A draw is a hit when its sum
            // tail differs from that character.
            bool killed = p.sumTailOrder[0] == '0' + numbers::SumTailOf(number);
            if (killed == (want == '*')) {
                draws.push_back(number);
                previous = number;
                break;
            }
        }
    }
    return draws;
}

TEST(SimpleBacktest, LongestRunsOfHitsAndMissesSitInTheTwoRowsAboveTheLast) {
    for (SimpleGame game : {SimpleGame::D3, SimpleGame::P3, SimpleGame::SslSsc}) {
        // In PP*PPP**P* the longest hit run is PPP (3) and the longest miss run is ** (2).
        std::vector<std::string> draws = drawsFor(game, "PP*PPP**P*");
        ASSERT_EQ(draws.size(), 10u);
        forms::Grid history = historyGrid(draws);
        forms::Grid result = resultGrid();
        backtest(game, history, result, 2);
        std::string seen;
        for (int r = 1; r <= 10; ++r) seen += correct(result, r, 2) ? 'P' : '*';
        EXPECT_EQ(seen, "PP*PPP**P*");
        // Twelve rows in all: the hit run row is rows − 4 = 8 and the miss run row is rows − 3 =
        // 9. The same rule places them in the shorter histories below.
        EXPECT_EQ(result.text(8, 4), "最大连续正确");
        EXPECT_EQ(result.text(8, 5), "3");
        EXPECT_EQ(result.text(8, 6), "期");
        EXPECT_EQ(result.text(9, 4), "最大连续错误");
        EXPECT_EQ(result.text(9, 5), "2");
        EXPECT_EQ(result.text(9, 6), "期");
        // The run rows set column 4 to 1500 for the caption, and columns 5 and 6 to 500.
        EXPECT_EQ(result.colWidth(4), 1500);
        EXPECT_EQ(result.colWidth(5), 500);
        EXPECT_EQ(result.colWidth(6), 500);
        // Scrolls to row 11, which is the prediction row.
        EXPECT_EQ(result.topRow(), 11);
    }
}

TEST(SimpleBacktest, PredictionRowGetsTheNextIssueCaptionAndRedMark) {
    struct Case {
        const char* what;
        SimpleGame game;
        long long lastIssue;
        std::string next;
    } cases[] = {
        {"3D end of year is plain arithmetic", SimpleGame::D3, 2020358, "2020359"},
        {"SSL end of day", SimpleGame::SslSsc, 2013052123, "2013052124"},
        {"SSC", SimpleGame::SslSsc, 20130521120, "20130521121"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Issues count from lastIssue − 1, so the second draw carries lastIssue. The next issue is
        // plain increment with no rollover, as in 2020358 to 2020359.
        forms::Grid history = historyGrid({"123", "456"}, c.lastIssue - 1);
        forms::Grid result = resultGrid();
        backtest(c.game, history, result, 10);
        ASSERT_EQ(result.rows(), 4);
        EXPECT_EQ(result.text(3, 0), c.next);
        EXPECT_EQ(result.text(3, 1), "今期预测");
        // Column 0 of the prediction row carries the next issue with no style, while columns 1 to
        // 8 are bold white on red.
        EXPECT_FALSE(result.hasCellStyle(3, 0));
        for (int col = 1; col <= 8; ++col) EXPECT_TRUE(predictionMarked(result, 3, col)) << col;
        // The prediction comes from the last draw, 456. Index 10 shows the first two characters of
        // its sum-tail order.
        const auto& p = kills::PredictionsAfter(c.game, 4, 5, 6);
        EXPECT_EQ(result.text(3, 2), p.sumTailOrder.substr(0, 2));
    }
}

TEST(SimpleBacktest, AnIssueOfManyDigitsOrNoneGetsPlainIncrementOrNothing) {
    forms::Grid history = historyGrid({"123"});
    forms::Grid result = resultGrid();
    history.setText(1, 1, "99999999999999999999");
    kills::BacktestSimple3D(history, result, 2);
    // 99999999999999999999 is beyond the range of long long, yet it still increments to
    // 100000000000000000000.
    EXPECT_EQ(result.text(2, 0), "100000000000000000000");
    history.setText(1, 1, "2020x01");
    // The same result grid is reused. An issue containing a non-digit replaces the earlier next
    // issue with an empty cell.
    kills::BacktestSimple3D(history, result, 2);
    EXPECT_EQ(result.text(2, 0), "");
}

TEST(SimpleBacktest, EndLayoutFollowsTheMethod) {
    forms::Grid history = historyGrid({"123", "456", "789", "012"});
    forms::Grid result = resultGrid();
    // The 700 on column 3 shows that the five-kill layout overrides an earlier width.
    result.setColWidth(3, 700);

    kills::BacktestSimple3D(history, result, 21);  // five kills: equal columns, no runs
    // Index 21 sets columns 2 to 8 all to 900, puts its error-count header in column 7 and writes
    // no run rows.
    for (int col = 2; col <= 8; ++col) EXPECT_EQ(result.colWidth(col), 900) << col;
    EXPECT_EQ(result.text(0, 7), "错误个数");
    EXPECT_EQ(result.text(5, 7), "");
    // Row 3 is judged from the second draw, 456. Column 4 holds kill21[2], because column 2 shows
    // kill21[0].
    EXPECT_EQ(result.text(3, 4), kills::PredictionsAfter(kills::SimpleGame::D3, 4, 5, 6).kill21[2] + std::string());
    EXPECT_EQ(result.topRow(), 5);

    // A width persists: the next single-column method keeps columns 3, 7 and 8 at 900.
    result.setColWidth(2, 900);
    kills::BacktestSimple3D(history, result, 10);
    for (int col : {3, 7, 8}) EXPECT_EQ(result.colWidth(col), 900) << col;
    // With four draws there are six rows, so the run rows fall at 6 − 4 = 2 and 6 − 3 = 3.
    EXPECT_EQ(result.text(2, 4), "最大连续正确");
    EXPECT_EQ(result.text(3, 4), "最大连续错误");

    result.setColWidth(3, 640);
    kills::BacktestSimple3D(history, result, 5);  // two sets: their headers, no runs
    EXPECT_EQ(result.text(0, 2), "胆码1");
    EXPECT_EQ(result.text(0, 3), "中出个数");
    EXPECT_EQ(result.text(0, 4), "胆码2");
    EXPECT_EQ(result.text(0, 5), "中出个数");
    // The second set copies the first set's widths: column 4 takes column 2's 900 and column 5
    // takes column 3's 640.
    EXPECT_EQ(result.colWidth(4), 900);
    EXPECT_EQ(result.colWidth(5), 640);
    // Two-set methods write no run rows.
    EXPECT_NE(result.text(3, 4), "最大连续错误");
}

TEST(SimpleBacktest, ShortHistoriesPutTheRunRowsWhereTheyFall) {
    struct Case {
        const char* what;
        std::vector<std::string> draws;
        int index;
        std::vector<std::string> row0;  // columns 0 to 5 of the header row
    } cases[] = {
        {"no draws", {}, 2, {"期号", "开奖号", "合值1", "", "", ""}},
        {"one draw: misses in the header", {"123"}, 2, {"期号", "开奖号", "合值1", "", "最大连续错误", "0"}},
        {"two draws: hits in the header", {"123", "456"}, 14, {"期号", "开奖号", "跨度1", "", "最大连续正确"}},
        {"one draw, two sets: their headers stay",
         {"123"},
         5,
         {"期号", "开奖号", "胆码1", "中出个数", "胆码2", "中出个数"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forms::Grid history = historyGrid(c.draws);
        forms::Grid result = resultGrid();
        // The run rows go at rows − 4 and rows − 3. With one draw the miss row is the header row
        // and the hit row falls off the grid. With two draws the hit row is the header row.
        // Two-set methods keep their headers.
        kills::BacktestSimpleSslSsc(history, result, c.index);
        int n = static_cast<int>(c.draws.size());
        ASSERT_EQ(result.rows(), n + 2);
        for (std::size_t k = 0; k < c.row0.size(); ++k) EXPECT_EQ(result.text(0, static_cast<int>(k)), c.row0[k]) << k;
        EXPECT_EQ(result.text(n + 1, 1), "今期预测");
        // fillHistory starts at 2020001, so n draws end at 2020000 + n and the next issue is one
        // more. With no draws the cell stays empty.
        EXPECT_EQ(result.text(n + 1, 0), n == 0 ? "" : std::to_string(2020000 + n + 1));
    }
}

TEST(SimpleBacktest, EmptyHistoryPredictsFromZeros) {
    forms::Grid history = historyGrid({});
    forms::Grid result = resultGrid();
    kills::BacktestSimple3D(history, result, 6);
    ASSERT_EQ(result.rows(), 2);
    // Zero draws predict from 0, 0, 0. Column 4 is still widened, though no run caption is
    // written.
    EXPECT_EQ(result.text(1, 2), "03691");
    EXPECT_EQ(result.text(1, 0), "");
    EXPECT_EQ(result.colWidth(4), 1500);
    for (int col = 4; col <= 6; ++col) EXPECT_EQ(result.text(0, col), "") << col;
}

TEST(SimpleBacktest, NonDigitCharactersOfADrawReadAsZero) {
    forms::Grid a = historyGrid({"1x3", "555"});
    forms::Grid b = historyGrid({"103", "555"});
    forms::Grid ra = resultGrid(), rb = resultGrid();
    kills::BacktestSimpleP3(a, ra, 12);
    kills::BacktestSimpleP3(b, rb, 12);
    // The x in 1x3 reads as 0, so sum-tail 4 after 1x3 matches the prediction after 103.
    EXPECT_EQ(ra.text(2, 2), rb.text(2, 2));
}

TEST(SimpleBacktest, AnIndexWithoutAMethodLeavesTheBareFrame) {
    forms::Grid history = historyGrid({"123", "456", "789"});
    forms::Grid result = resultGrid();
    kills::BacktestSimpleP3(history, result, 1);  // one banker exists for 3D alone
    // Three draws give a frame of five rows. The header, issue and kill cells stay empty and only
    // the prediction caption is written.
    ASSERT_EQ(result.rows(), 5);
    for (int col = 0; col <= 3; ++col) EXPECT_EQ(result.text(0, col), "") << col;
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(result.text(r, 0), "") << r;
    EXPECT_EQ(result.text(4, 0), "");
    EXPECT_EQ(result.text(4, 1), "今期预测");
    EXPECT_EQ(result.text(4, 2), "");
    // With no kills no row is counted correct, so the hit run is 0 and the miss run covers all 3
    // draws.
    EXPECT_EQ(result.text(1, 4), "最大连续正确");
    EXPECT_EQ(result.text(1, 5), "0");
    EXPECT_EQ(result.text(2, 5), "3");
}

TEST(SimpleBacktest, ARunClearsThePreviousRunsTextsAndMarks) {
    forms::Grid history = historyGrid({"123", "456", "789"});
    forms::Grid result = resultGrid();
    kills::BacktestSimple3D(history, result, 22);
    forms::Grid again = resultGrid();
    kills::BacktestSimple3D(history, result, 2);
    // result first held index 22's texts and marks. A fresh grid run with index 2 must match it
    // cell for cell, so nothing from 22 survives.
    kills::BacktestSimple3D(history, again, 2);
    for (int r = 0; r < result.rows(); ++r)
        for (int col = 0; col < 9; ++col) {
            EXPECT_EQ(result.text(r, col), again.text(r, col)) << r << "," << col;
            EXPECT_EQ(result.cellBackColor(r, col), again.cellBackColor(r, col)) << r << "," << col;
        }
}

}  // namespace
