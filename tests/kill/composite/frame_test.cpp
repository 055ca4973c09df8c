// The frame that every composite method shares: header, prediction row, widths, and the input the
// history may hold (no draws, one draw, non-digits, odd issues, an index without a method).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "composite_fixture.h"

using namespace composite_test;
using composite::BacktestComposite3DSslSsc;
using composite::BacktestCompositeP3;

namespace {

using Cells = std::vector<std::string>;

// Reads the text of columns 0 to 8 of row r, the nine columns every layout uses.
Cells Row(const forms::Grid& g, int r) {
    Cells out;
    for (int c = 0; c < 9; ++c) out.push_back(g.text(r, c));
    return out;
}

// The three header layouts are five single kills followed by one error count, three sets each
// followed by its own count, and a single kill column.
const Cells kCommonHeader = {"期号", "开奖号", "1", "2", "3", "4", "5", "错误个数", ""};
const Cells kSetHeader = {"期号", "开奖号", "1", "错误个数", "2", "错误个数", "3", "错误个数", ""};
const Cells kMeanHeader = {"期号", "开奖号", "1", "", "", "", "", "", ""};

// Parameterized over the entry function, so each frame test runs for both coefficient tables
// through the instantiation at the end.
class CompositeFrame : public testing::TestWithParam<Entry> {};

}  // namespace

TEST_P(CompositeFrame, HeaderByLayout) {
    struct Case {
        const char* what;
        int index;
        Cells header;
    };
    // Index 2 has no method, yet it still gets the common header.
    const Case cases[] = {
        {"mean", 23, kMeanHeader},     {"five kills", 28, kCommonHeader}, {"five kills", 32, kCommonHeader},
        {"three sets", 3, kSetHeader}, {"three sets", 26, kSetHeader},    {"no method", 2, kCommonHeader},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forms::Grid result = Result();
        GetParam()(Draws({"123", "456"}), result, c.index);
        EXPECT_EQ(Row(result, 0), c.header);
    }
}

TEST_P(CompositeFrame, PredictionRowHoldsTheNextIssueAndKillsInRed) {
    for (int index : {23, 3, 13, 19, 24, 25, 26, 27, 28, 29, 30, 31, 32}) {
        SCOPED_TRACE(index);
        // Three draws give the header, three judged rows and the prediction row, five rows in all.
        forms::Grid history = History({{"2010356", "555"}, {"2010357", "123"}, {"2010358", "505"}});
        forms::Grid result = Result();
        GetParam()(history, result, index);
        ASSERT_EQ(result.rows(), 5);
        EXPECT_EQ(result.text(4, 0), "2010359") << "plain +1, no change of year";
        EXPECT_EQ(result.text(4, 1), "今期预测");
        EXPECT_FALSE(result.text(4, 2).empty());
        EXPECT_EQ(result.text(4, 7), "");
        EXPECT_EQ(result.text(4, 8), "");
        EXPECT_EQ(GreenColumns(result, 4), "");
        EXPECT_FALSE(IsRed(result, 4, 0));
        for (int c = 1; c <= 8; ++c) EXPECT_TRUE(IsRed(result, 4, c)) << c;
        EXPECT_EQ(result.topRow(), 4);
        for (int c = 2; c <= 8; ++c) EXPECT_EQ(result.colWidth(c), 900) << c;
        // Judged rows: issue and number copied, and nothing in column 8.
        for (int r = 1; r <= 3; ++r) {
            EXPECT_EQ(result.text(r, 0), history.text(r, 1));
            EXPECT_EQ(result.text(r, 1), history.text(r, 2));
            EXPECT_EQ(result.text(r, 8), "");
        }
    }
}

TEST_P(CompositeFrame, PredictionRowShowsNoCountsForAnyLayout) {
    for (int index : {3, 25, 28, 23}) {
        SCOPED_TRACE(index);
        forms::Grid result = Result();
        GetParam()(Draws({"000", "123", "456"}), result, index);
        for (int c = 3; c <= 7; ++c) {
            // Count columns stay empty in the prediction row. For the set layouts 3 and 25, only
            // the kill columns 4 and 6 of this range hold text. Index 28 has five kills in columns
            // 2 to 6, so 3 to 6 hold text and the count column 7 stays empty. Index 23 leaves all
            // of 3 to 7 empty.
            bool killColumn = (index == 3 || index == 25) ? (c % 2 == 0) : (index == 28 && c <= 6);
            EXPECT_EQ(result.text(4, c).empty(), !killColumn) << c;
        }
    }
}

TEST_P(CompositeFrame, EmptyHistoryGivesHeaderAndPredictionFromZeros) {
    forms::Grid result = Result();
    // Row 30 is filled with old text and green first, so the run must reset the grid; an empty
    // history leaves only the header and a prediction row.
    result.setRows(50);
    result.setText(30, 3, "old");
    result.setCellBackColor(30, 3, kGreen);
    GetParam()(Draws({}), result, 28);
    ASSERT_EQ(result.rows(), 2);
    EXPECT_EQ(Row(result, 0), kCommonHeader);
    EXPECT_EQ(Row(result, 1), (Cells{"", "今期预测", "0", "0", "0", "0", "0", "", ""}));
    EXPECT_TRUE(IsRed(result, 1, 1));
}

TEST(CompositeFrameMean, EmptyHistoryKillsFromZeros) {
    forms::Grid p3 = Result(), d3 = Result();
    BacktestCompositeP3(Draws({}), p3, 23);
    BacktestComposite3DSslSsc(Draws({}), d3, 23);
    // With a, b and c all zero, the P3 mean formula gives 533, whose last distinct digit is 3; the
    // 3D one gives 0.555, which reads .555 and keeps 5.
    EXPECT_EQ(Row(p3, 1), (Cells{"", "今期预测", "3", "", "", "", "", "", ""}));
    EXPECT_EQ(Row(d3, 1), (Cells{"", "今期预测", "5", "", "", "", "", "", ""}));
}

TEST(CompositeFrameOneDraw, FirstRowFromTheHeaderAndPredictionFromTheDraw) {
    forms::Grid result = Result();
    // With one draw, the header stands in for the previous draw, so row 1 is judged with kills
    // made from zeros. Each set is 0, the pair products 2, 3 and 6 of 123 hold no 0, and so
    // columns 2, 4 and 6 turn green.
    BacktestCompositeP3(History({{"2010001", "123"}}), result, 29);
    ASSERT_EQ(result.rows(), 3);
    EXPECT_EQ(Row(result, 1), (Cells{"2010001", "123", "0", "", "0", "", "0", "", ""}));
    EXPECT_EQ(GreenColumns(result, 1), "246");
    EXPECT_EQ(Row(result, 2), (Cells{"2010002", "今期预测", "952", "", "926", "", "371", "", ""}));

    // A first draw with span 0: the five zero kills of the span distance all fail, counted once.
    BacktestComposite3DSslSsc(History({{"2010001", "555"}}), result, 28);
    EXPECT_EQ(Row(result, 1), (Cells{"2010001", "555", "0", "0", "0", "0", "0", "1", ""}));
    EXPECT_EQ(GreenColumns(result, 1), "");
}

TEST_P(CompositeFrame, NonDigitCharactersCountAsZero) {
    for (int index : {23, 3, 13, 25, 26, 29, 30, 27, 32}) {
        SCOPED_TRACE(index);
        forms::Grid odd = Result(), plain = Result();
        // A non-digit counts as 0 and the two-character 12 gives the same results as 120, so both
        // histories must produce the same kills, counts and green marks.
        GetParam()(Draws({"1a3", "4开6", "12"}), odd, index);
        GetParam()(Draws({"103", "406", "120"}), plain, index);
        for (int r = 1; r <= 4; ++r) {
            for (int c = 2; c <= 8; ++c) EXPECT_EQ(odd.text(r, c), plain.text(r, c)) << r << "," << c;
            EXPECT_EQ(GreenColumns(odd, r), GreenColumns(plain, r)) << r;
        }
        // The number column still shows the draw as written.
        EXPECT_EQ(odd.text(2, 1), "4开6");
    }
}

TEST_P(CompositeFrame, PredictionIssueIsAPlainIncrementOfDigitsOnly) {
    struct Case {
        const char* what;
        const char* lastIssue;
        const char* next;
    };
    // Digits-only issues are incremented with carry, so twenty nines grow to twenty-one digits;
    // any non-digit or an empty issue leaves the prediction issue empty.
    const Case cases[] = {
        {"SSC issue", "20100101120", "20100101121"},
        {"SSL issue", "2010010123", "2010010124"},
        {"twenty digits", "99999999999999999999", "100000000000000000000"},
        {"not all digits", "2010a", ""},
        {"empty", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forms::Grid result = Result();
        // Two draws put the prediction row at row 3.
        GetParam()(History({{"1", "123"}, {c.lastIssue, "456"}}), result, 31);
        EXPECT_EQ(result.text(3, 0), c.next);
    }
}

TEST_P(CompositeFrame, IndexWithoutMethodLeavesABareFrame) {
    // Indices with no method, including negative and large ones, still get the header, blank
    // judged rows, a red prediction row without kills, and the column widths.
    for (int index : {2, 5, 6, 0, 33, -1, 1000}) {
        SCOPED_TRACE(index);
        forms::Grid result = Result();
        GetParam()(Draws({"123", "456", "789"}), result, index);
        ASSERT_EQ(result.rows(), 5);
        EXPECT_EQ(Row(result, 0), kCommonHeader);
        for (int r = 1; r <= 3; ++r) EXPECT_EQ(Row(result, r), Cells(9, "")) << r;
        EXPECT_EQ(Row(result, 4), (Cells{"", "今期预测", "", "", "", "", "", "", ""}));
        for (int c = 1; c <= 8; ++c) EXPECT_TRUE(IsRed(result, 4, c)) << c;
        for (int c = 2; c <= 8; ++c) EXPECT_EQ(result.colWidth(c), 900) << c;
    }
}

TEST_P(CompositeFrame, ARunReplacesTheGridOfTheRunBefore) {
    forms::Grid history = Draws({"123", "456", "000", "789", "505"});
    forms::Grid once = Result(), again = Result();
    GetParam()(history, once, 23);
    GetParam()(history, again, 29);  // green sets in columns 4 and 6, counts in 3, 5, 7
    // Running 29 on the grid and then 23 again must give the same text, colour and bold as a
    // single run of 23, so nothing from the earlier run may remain.
    GetParam()(history, again, 23);
    for (int r = 0; r < once.rows(); ++r) {
        EXPECT_EQ(Row(again, r), Row(once, r)) << r;
        for (int c = 0; c < 9; ++c) {
            EXPECT_EQ(again.cellBackColor(r, c), once.cellBackColor(r, c)) << r << "," << c;
            EXPECT_EQ(again.cellBold(r, c), once.cellBold(r, c)) << r << "," << c;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothTables, CompositeFrame,
                         testing::Values(&composite::BacktestCompositeP3, &composite::BacktestComposite3DSslSsc),
                         [](const testing::TestParamInfo<Entry>& info) {
                             // Names the two instances P3 and ThreeDSslSsc after the entry
                             // function.
                             return info.param == &composite::BacktestCompositeP3 ? std::string("P3")
                                                                                  : std::string("ThreeDSslSsc");
                         });
