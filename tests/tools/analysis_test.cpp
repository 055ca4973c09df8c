// The analysis buttons: the frame they share, the colouring of the kill result grid by the
// colour ranges, the colour-range dialog and the spreadsheet exports of both grids.
#include <gtest/gtest.h>

#include "app/colour_ranges.h"
#include "tools/analysis.h"
#include "tools_fixture.h"
#include "workbook_reader.h"

using forms::Colour;
using forms::rgb;

namespace tools_test {
namespace {

struct Analysis : ToolsTest {
    forms::Grid& killGrid() { return app::killResultGrid(f); }
    // A kill result grid with the captions and one method column of the given cell texts.
    void fillKillGrid(const std::vector<std::string>& cells) {
        auto& g = killGrid();
        g.setCols(3);
        g.setRows(static_cast<int>(cells.size()) + 1);
        g.setText(0, 0, "期号");
        g.setText(0, 1, "开奖号");
        g.setText(0, 2, "杀1个合值");
        for (std::size_t i = 0; i < cells.size(); ++i) g.setText(static_cast<int>(i) + 1, 2, cells[i]);
    }
    // Resets the table to one row per line. Each line's low, high and colour, as cut by
    // app::cutRangeLine, go into columns 1 to 3 of rows 1 onward.
    void useRanges(const std::vector<std::string>& lines) {
        app::ColourRangeTable& t = prog.colourRanges;
        t.reset(static_cast<int>(lines.size()));
        for (std::size_t k = 0; k < lines.size(); ++k) {
            app::RangeLine r = app::cutRangeLine(lines[k]);
            t.set(1, static_cast<int>(k) + 1, r.low);
            t.set(2, static_cast<int>(k) + 1, r.high);
            t.set(3, static_cast<int>(k) + 1, r.colour);
        }
    }
};

// Colours are compared by component and printed as RGB(r,g,b), so a failure reads as three
// numbers.
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
Rgb rgbOf(Colour c) { return {forms::red(c), forms::green(c), forms::blue(c)}; }
std::ostream& operator<<(std::ostream& o, const Rgb& c) {
    return o << "RGB(" << c.r << "," << c.g << "," << c.b << ")";
}

TEST_F(Analysis, ColouringByTheRangeTable) {
    const Rgb yellow{255, 255, 192};
    struct Case {
        const char* what;
        std::vector<std::string> ranges;  // list lines; "default" for the table of start-up
        std::string cell;
        Rgb back;
    };
    const std::vector<std::string> defaults = app::defaultRangeLines();
    // An empty or non-numeric cell gets the same colour as 0. 1.5 falls between the ranges that
    // hold 1 and 2, so it is read as 1.5 and not cut to an integer. Colour 255 is red and 65280
    // green, so RGB(255,0,0) shows that the first matching range wins, and 254.5 rounds to 254.
    const std::vector<Case> cases = {
        {"5", defaults, "5", {255, 128, 192}},
        {"4 with text behind", defaults, "4个", {238, 73, 32}},
        {"2", defaults, "2", {98, 196, 0}},
        {"1", defaults, "1", {255, 128, 255}},
        {"0", defaults, "0", {255, 128, 255}},
        {"empty", defaults, "", {255, 128, 255}},
        {"no leading number", defaults, "今期预测", {255, 128, 255}},
        {"6 is in no range", defaults, "6", yellow},
        {"1.5 is in no range", defaults, "1.5", yellow},
        {"the first of two overlapping ranges", {"1-3颜色255", "2-2颜色65280"}, "2", {255, 0, 0}},
        {"a reversed range never matches", {"3-1颜色255"}, "2", yellow},
        {"an empty table", {}, "5", yellow},
        {"a colour rounded half to even", {"0-9颜色254.5"}, "7", {254, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fillKillGrid({c.cell});
        // The cell starts green, white and bold, so each case shows that the command replaces both
        // colours and keeps bold.
        killGrid().setCellBackColor(1, 2, rgb(0, 175, 0));
        killGrid().setCellForeColor(1, 2, forms::kWhite);
        killGrid().setCellBold(1, 2, true);
        useRanges(c.ranges);
        click("Command784", 6);
        EXPECT_EQ(rgbOf(killGrid().cellBackColor(1, 2)), c.back);
        EXPECT_EQ(killGrid().cellForeColor(1, 2), forms::kBlack);
        EXPECT_TRUE(killGrid().cellBold(1, 2)) << "bold stays";
    }
}

TEST_F(Analysis, ColouringPaintsMethodColumnsOfEveryRowOnly) {
    fillKillGrid({"1", "今期预测"});
    killGrid().setText(2, 1, "今期预测");
    killGrid().setCellBackColor(2, 0, rgb(255, 0, 0));
    app::fillColourRangeTableAtStart(prog);
    // Only column 2 is painted, in every data row including the prediction row. The issue cell
    // keeps its red, and the caption row and the draw column get no style.
    click("Command784", 6);
    EXPECT_EQ(rgbOf(killGrid().cellBackColor(2, 2)), (Rgb{255, 128, 255})) << "the prediction row too";
    EXPECT_EQ(rgbOf(killGrid().cellBackColor(2, 0)), (Rgb{255, 0, 0}));
    EXPECT_FALSE(killGrid().hasCellStyle(0, 2));
    EXPECT_FALSE(killGrid().hasCellStyle(1, 1));

    fillKillGrid({});  // the caption row alone
    killGrid().clear();
    // With the caption row alone, the command styles no cell.
    click("Command784", 6);
    EXPECT_EQ(killGrid().styledCellCount(), 0u);
}

TEST_F(Analysis, CommandsRunWithTheMainWindowDisabled) {
    bool enabledMeanwhile = true;
    // The script records whether the main window is disabled while the colour-range dialog is up.
    // It then clears the table and leaves with save, after which cell (0, 0) reads "0".
    host.onModal("set_display_option", [&](forms::Form& d) {
        enabledMeanwhile = f.enabled();
        d.click("MEUPDATACOMMAND5", 5);  // 清空
        d.click("MEUPDATACOMMAND5", 0);  // 保存并退出
    });
    click("Command784", 5);
    EXPECT_FALSE(enabledMeanwhile);
    EXPECT_TRUE(f.enabled());
    EXPECT_EQ(prog.colourRanges.cell(0, 0), "0");

    EXPECT_FALSE(app::advancedAnalysisFrame(f).visible());
    click("Command784", 0);
    EXPECT_TRUE(app::advancedAnalysisFrame(f).visible());
    // Button 0 shows the advanced analysis frame; button 2 must leave the main window enabled.
    click("Command784", 2);
    EXPECT_TRUE(f.enabled());
}

TEST(SpreadsheetFileName, ReplacesOnlyTheAppendedEnding) {
    struct Case {
        std::string chosen, path;
    };
    // A ".TXT" ending in either case is replaced by ".xlsx", and a name already ending in ".XLSX"
    // keeps that ending. ".xls" is not treated as a spreadsheet ending, a folder named txt is left
    // alone, and a name without an ending gains ".xlsx".
    for (const Case& c : std::vector<Case>{
             {"/home/a/abc.TXT", "/home/a/abc.xlsx"},
             {"/home/a/abc.xls.TXT", "/home/a/abc.xls.xlsx"},
             {"/home/a/abc.txt", "/home/a/abc.xlsx"},
             {"/home/a/Kill.XLSX.TXT", "/home/a/Kill.XLSX"},
             {"/home/txt/Txt.TXT", "/home/txt/Txt.xlsx"},
             {"/home/a/abc", "/home/a/abc.xlsx"},
         }) {
        SCOPED_TRACE(c.chosen);
        EXPECT_EQ(tools::SpreadsheetFileName(c.chosen), c.path);
    }
}

TEST_F(Analysis, VerificationGridWorkbookHoldsTheHiddenColumns) {
    auto& grid = app::verificationGrid(f);
    grid.setRows(2);
    std::vector<std::string> header = {"期号", "开奖号", "大底"};
    for (int i = 1; i <= 10; ++i) header.push_back("过滤" + std::to_string(i));
    header.push_back("最佳结果");
    header.push_back("错误个数");
    for (int c = 0; c < 15; ++c) {
        grid.setText(0, c, header[static_cast<std::size_t>(c)]);
        grid.setText(1, c, std::to_string(c));
    }
    // Columns 13 and 14 are hidden by zero width, yet the workbook must still hold them.
    grid.setColWidth(13, 0);
    grid.setColWidth(14, 0);
    const fs::path chosen = dir / "verify";
    // The chosen name has no ending, so the workbook is written at that name plus .xlsx.
    host.answerFiles({chosen.string()});

    click("Command784", 3);

    EXPECT_EQ(host.fileDialogs.back().title, "请选择保存文件名");
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"输出成功"});
    testing_support::Workbook wb(chosen.string() + ".xlsx");
    ASSERT_EQ(wb.rows.size(), 2u);
    EXPECT_EQ(wb.texts(1), header);
    // Workbook keeps texts only for string cells, so "13" and "14" also show that the digits are
    // written as text.
    EXPECT_EQ(wb.texts(2).at(13), "13");
    EXPECT_EQ(wb.texts(2).at(14), "14");
    EXPECT_TRUE(f.enabled());
}

TEST_F(Analysis, KillGridExportCancelledWritesNothing) {
    fillKillGrid({"1"});
    // An empty file list is a cancelled dialog: it shows no message, and the main window is
    // enabled again.
    host.answerFiles({});
    click("Command784", 4);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(f.enabled());

    host.answerFiles({(dir / "kill.TXT").string()});
    click("Command784", 4);
    // Choosing kill.TXT yields kill.xlsx, and no file is written under the .TXT name itself.
    EXPECT_TRUE(fs::exists(dir / "kill.xlsx"));
    EXPECT_FALSE(fs::exists(dir / "kill.TXT"));
}

}  // namespace
}  // namespace tools_test
