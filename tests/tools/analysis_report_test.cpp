// The filter-combination report over the verification grid.
#include <gtest/gtest.h>

#include <regex>

#include "tools/analysis_report.h"
#include "tools_fixture.h"

namespace tools_test {
namespace {

// The six spaces that follow every value on a value line.
const std::string kSix(6, ' ');

// A verification grid of the given data rows, each the texts of the filters 1 to 10.
void fillVerificationGrid(forms::Grid& g, const std::vector<std::vector<std::string>>& rows) {
    // The issue goes in column 0 and filters 1 to 10 in columns 3 to 12. Row r (from 0) gets the
    // issue "20240" followed by 10 + r, so the first row is 2024010, and a row with fewer texts
    // leaves its later filter cells empty.
    g.setCols(15);
    g.setRows(static_cast<int>(rows.size()) + 1);
    g.setText(0, 0, "期号");
    for (int i = 1; i <= 10; ++i) g.setText(0, i + 2, "过滤" + std::to_string(i));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int row = static_cast<int>(r) + 1;
        g.setText(row, 0, "20240" + std::to_string(10 + r));
        for (std::size_t i = 0; i < rows[r].size(); ++i) g.setText(row, static_cast<int>(i) + 3, rows[r][i]);
    }
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2)
        out.push_back(text.substr(start, at - start));
    EXPECT_EQ(start, text.size()) << "every line ends in CR LF";
    return out;
}

TEST(ReportPercentText, GeneralFormCutToFourCharacters) {
    struct Case {
        double p;
        std::string text;
    };
    // Digits are cut, not rounded: 200/3 = 66.666… gives "66.6" and 3.125 gives "3.12". Whole
    // numbers have no decimal point.
    for (const Case& c : std::vector<Case>{{100, "100"},
                                           {50, "50"},
                                           {0, "0"},
                                           {12.5, "12.5"},
                                           {100.0 / 3, "33.3"},
                                           {200.0 / 3, "66.6"},
                                           {0.5, "0.5"},
                                           {3.125, "3.12"},
                                           {1.0 / 3, "0.33"}}) {
        SCOPED_TRACE(c.p);
        EXPECT_EQ(tools::reportPercentText(c.p), c.text);
    }
}

TEST(FilterCombinationReportText, SharesOfTheFirstPairAndLabels) {
    struct Case {
        const char* what;
        std::vector<std::vector<std::string>> rows;
        std::string firstValues;
    };
    // Each row counts the asterisks in filters 1 and 2, one per character. In the first case the
    // rows count 1, 2, 0 and 0, so the counts 0, 1 and 2 take 50, 25 and 25 percent of four rows.
    // In the last case "**" plus "*" makes 3, which is above N = 2.
    const std::vector<Case> cases = {
        {"50/25/25", {{"*", ""}, {"*1", "1*"}, {"", ""}, {"", "  "}}, "50" + kSix + "25" + kSix + "25" + kSix},
        {"66.6/33.3/0", {{"", "*"}, {"", ""}, {"", ""}}, "66.6" + kSix + "33.3" + kSix + "0" + kSix},
        {"all right", {{"", ""}, {"1", "2"}}, "100" + kSix + "0" + kSix + "0" + kSix},
        {"a count above N is tallied but not shown", {{"**", "*"}, {"", ""}}, "50" + kSix + "0" + kSix + "0" + kSix},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forms::Grid g("MSFV5", -1);
        fillVerificationGrid(g, c.rows);
        const auto l = lines(tools::filterCombinationReportText(g, 2));
        // C(10, 2) = 45 combinations follow the heading, each with a label line and a value line.
        ASSERT_EQ(l.size(), 1u + 2 * 45);
        EXPECT_EQ(l[0], "统计" + std::to_string(c.rows.size()) + "期2码组合");
        EXPECT_EQ(l[1], "组合1,2,:   ");
        EXPECT_EQ(l[2], c.firstValues);
    }
}

TEST(FilterCombinationReportText, LabelsRunInLexicographicOrder) {
    forms::Grid g("MSFV5", -1);
    fillVerificationGrid(g, {{}});
    auto l = lines(tools::filterCombinationReportText(g, 2));
    EXPECT_EQ(l[3], "组合1,3,:   ");
    EXPECT_EQ(l[17], "组合1,10,:   ");
    EXPECT_EQ(l[19], "组合2,3,:   ");
    EXPECT_EQ(l[89], "组合9,10,:   ");

    l = lines(tools::filterCombinationReportText(g, 9));
    ASSERT_EQ(l.size(), 1u + 2 * 10);
    EXPECT_EQ(l[0], "统计1期");
    EXPECT_EQ(l[1], "组合1,2,3,4,5,6,7,8,9,:   ");
    // One empty data row counts zero asterisks in every combination, so it gives 100 for count 0
    // and 0 for each of the nine other counts.
    EXPECT_EQ(l[2], "100" + kSix + std::string("0") + kSix + "0" + kSix + "0" + kSix + "0" + kSix + "0" + kSix + "0" +
                        kSix + "0" + kSix + "0" + kSix + "0" + kSix);
    EXPECT_EQ(l[19], "组合2,3,4,5,6,7,8,9,10,:   ");
    EXPECT_EQ(lines(tools::filterCombinationReportText(g, 3)).size(), 1u + 2 * 120);
}

TEST(FilterCombinationReportText, WithoutDataRowsTheValueLinesStayEmpty) {
    forms::Grid g("MSFV5", -1);
    fillVerificationGrid(g, {});
    const auto l = lines(tools::filterCombinationReportText(g, 4));
    ASSERT_EQ(l.size(), 1u + 2 * 210);
    EXPECT_EQ(l[0], "统计0期");
    // With no rows there is no share to print, so each value line is empty rather than a row of
    // zeros.
    for (std::size_t i = 2; i < l.size(); i += 2) EXPECT_EQ(l[i], "") << i;
}

struct Report : ToolsTest {
    forms::Grid& grid() { return app::verificationGrid(f); }
    forms::ComboBox& choice() { return get<forms::ComboBox>("Combo7", 11); }
};

TEST_F(Report, TrimsAtTheFirstEmptyIssueThenWritesAndOpensTheReport) {
    fillVerificationGrid(grid(), {{"*"}, {}, {}, {}, {}, {}});
    // Clearing row 5's issue cuts the grid to the caption and rows 1 to 4, so four periods are
    // counted. With one asterisk, only in row 1, filters 1,2,3 give 75, 25, 0 and 0.
    grid().setText(5, 0, "");
    app::toolboxFileList(f).setItems({"a", "b"});
    choice().setListIndex(1);  // N = 3

    click("Command784", 1);

    EXPECT_EQ(grid().rows(), 5);
    ASSERT_EQ(host.opened.size(), 1u);
    const fs::path report = host.opened[0];
    EXPECT_EQ(report.parent_path(), prog.session.scratchFolder);
    // The report name is a space, digits, " 200 ", digits and .TXT.
    EXPECT_TRUE(std::regex_match(report.filename().string(), std::regex("^ \\d+ 200 \\d+\\.TXT$"))) << report;
    const auto l = lines(fileText(report));
    EXPECT_EQ(l.at(0), "统计4期");
    EXPECT_EQ(l.at(1), "组合1,2,3,:   ");
    EXPECT_EQ(l.at(2), "75" + kSix + "25" + kSix + "0" + kSix + "0" + kSix);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(f.enabled());
}

TEST_F(Report, NoEntryChosenOnlyTrims) {
    fillVerificationGrid(grid(), {{}, {}});
    grid().setText(2, 0, "");
    // With no entry chosen the command stops after trimming, so nothing is written or opened.
    choice().setListIndex(-1);
    click("Command784", 1);
    EXPECT_EQ(grid().rows(), 2);
    EXPECT_TRUE(host.opened.empty());
    EXPECT_TRUE(scratchFiles().empty());
}

TEST_F(Report, AnUnusableScratchFolderIsShownAndOpensNothing) {
    fillVerificationGrid(grid(), {{}});
    // A file in the scratch folder's place makes the report write fail. The command then shows one
    // message and opens nothing.
    fs::remove_all(prog.session.scratchFolder);
    platform::writeFileAtomic(prog.session.scratchFolder, "a file in the folder's place");
    click("Command784", 1);
    EXPECT_TRUE(host.opened.empty());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "数据保存失败,请检查磁盘空间和文件权限");
}

}  // namespace
}  // namespace tools_test
