// The direct-position kill dialog LOADDATAV2: its back-test of the two position kills, the filter
// by position with its captions, and the export of its lists.
#include <gtest/gtest.h>

#include "tools/position_kill.h"
#include "tools_fixture.h"

using forms::rgb;

namespace tools_test {
namespace {

// Checks the dialog returned by tools::positionKillDialog. Its VMSF grid lists past draws with a
// hundreds kill and a tens kill per row, Command7 splits a list by the ticked digits of each
// position, and Command46 exports. fillHistory has to fill the main window's history grid before
// the dialog is loaded, because the grid is built from it at load. painted tells a successful kill
// cell from a plain one only when it has all three marks: green background, white text and bold.
struct PositionKill : ToolsTest {
    forms::Form& dialog() { return tools::positionKillDialog(prog, *state); }
    forms::Grid& grid() { return dialog().get<forms::Grid>("VMSF", 0); }
    void fillHistory(const std::vector<std::pair<std::string, std::string>>& draws) {
        auto& h = app::historyGrid(f);
        // Row 0 holds the headers, so n draws need n + 1 rows; draw number and result go in
        // columns 1 and 2.
        h.setRows(static_cast<int>(draws.size()) + 1);
        h.setText(0, 1, "期号");
        h.setText(0, 2, "开奖号");
        for (std::size_t i = 0; i < draws.size(); ++i) {
            h.setText(static_cast<int>(i) + 1, 1, draws[i].first);
            h.setText(static_cast<int>(i) + 1, 2, draws[i].second);
        }
    }
    bool painted(int r, int c) {
        return grid().cellBackColor(r, c) == rgb(0, 175, 0) && grid().cellForeColor(r, c) == forms::kWhite &&
               grid().cellBold(r, c);
    }
};

TEST_F(PositionKill, KillsAfterTheDraw123ByGame) {
    struct Case {
        const char* what;
        int kind;
        std::string hundreds, tens;
    };
    // lotteryKind picks the game. The same draw 123 gives each game its own prediction digits,
    // while the first draw's kills stay 0 in every game.
    const std::vector<Case> cases = {
        {"3D", 0, "2", "9"},
        {"P3", 1, "7", "8"},
        {"SSL", 2, "1", "7"},
        {"SSC", 5, "1", "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prog.session.lotteryKind = c.kind;
        fillHistory({{"2024001", "123"}});
        dialog().load();

        // The rows are the header, the single draw and the prediction row computed from the latest
        // draw.
        ASSERT_EQ(grid().rows(), 3);
        ASSERT_EQ(grid().cols(), 4);
        EXPECT_EQ(grid().text(0, 0), "期号");
        EXPECT_EQ(grid().text(0, 1), "开奖号");
        EXPECT_EQ(grid().text(0, 2), "杀百位");
        EXPECT_EQ(grid().text(0, 3), "杀十位");
        // The first draw's kills come from the header row: the digits 0, 0, 0.
        EXPECT_EQ(grid().text(1, 0), "2024001");
        EXPECT_EQ(grid().text(1, 1), "123");
        EXPECT_EQ(grid().text(1, 2), "0");
        EXPECT_EQ(grid().text(1, 3), "0");
        EXPECT_TRUE(painted(1, 2));
        EXPECT_TRUE(painted(1, 3));
        EXPECT_EQ(grid().text(2, 0), "今期预测");
        EXPECT_EQ(grid().text(2, 1), "");
        EXPECT_EQ(grid().text(2, 2), c.hundreds);
        EXPECT_EQ(grid().text(2, 3), c.tens);
        // The prediction has no outcome yet, so its cells carry no style at all.
        EXPECT_FALSE(grid().hasCellStyle(2, 2));
        EXPECT_FALSE(grid().hasCellStyle(2, 3));
        // Scrolling puts the prediction row first in view.
        EXPECT_EQ(grid().topRow(), 2);
        EXPECT_EQ(grid().colWidth(1), 600);
        dialog().unload();
    }
}

TEST_F(PositionKill, AKillThatFailedKeepsTheNormalColours) {
    fillHistory({{"2024001", "023"}, {"2024002", "29x"}});
    dialog().load();
    // A kill is painted only when its digit is missing from that position of the draw. With 023
    // the hundreds kill 0 failed and keeps the default style, while the tens kill 0 missed the
    // drawn 2.
    EXPECT_FALSE(grid().hasCellStyle(1, 2)) << "hundreds 0 was killed";
    EXPECT_TRUE(painted(1, 3));
    // After 023 the 3D kills are computed from 0, 2, 3.
    const auto v = tools::positionKillFormulas(0, 0, 2, 3);
    // Row 2 is judged against the second draw 29x, so its kills are painted unless they equal 2 in
    // the hundreds or 9 in the tens.
    EXPECT_EQ(grid().text(2, 2), tools::positionKillDigit(v.hundreds));
    EXPECT_EQ(painted(2, 2), grid().text(2, 2) != "2");
    EXPECT_EQ(painted(2, 3), grid().text(2, 3) != "9");
}

TEST_F(PositionKill, EmptyHistoryGivesThePredictionRowOnly) {
    fillHistory({});
    dialog().load();
    // With no draws, the kills start from the header's 0, 0, 0 as for a first draw, and the grid
    // holds only the header and the prediction row.
    ASSERT_EQ(grid().rows(), 2);
    EXPECT_EQ(grid().text(1, 0), "今期预测");
    EXPECT_EQ(grid().text(1, 2), "0");
    EXPECT_EQ(grid().text(1, 3), "0");
}

TEST_F(PositionKill, LoadPlacesTheDialogOverTheMainWindow) {
    f.move(1000, 600, 12000, 9000);
    fillHistory({});
    dialog().load();
    // The dialog is centred on the window: 1000 + 12000/2 - 11970/2 = 1015. Its top is 1000 below
    // the window's top of 600.
    EXPECT_EQ(dialog().left(), 1000 + 6000 - 11970 / 2.0);
    EXPECT_EQ(dialog().top(), 1600);
    EXPECT_EQ(dialog().width(), 11970);
    EXPECT_EQ(dialog().height(), 7905);
    EXPECT_TRUE(dialog().fixedDialog());
    EXPECT_EQ(dialog().control("jcFrames7").caption(), "直 选 过 滤" + std::string(11, ' '));
    EXPECT_EQ(dialog().control("Command7").picture(), f.control("Command22", 0).picture());
    EXPECT_TRUE(dialog().pressEscape()) << "Escape does what 关闭 does";
    EXPECT_FALSE(dialog().loaded());
}

TEST_F(PositionKill, FilterByPositionSplitsByClassWithCountAndPrice) {
    auto& d = dialog();
    // Both panel captions are padded with 29 trailing blanks.
    const std::string blanks(29, ' ');
    d.control("Text1").setText("123 112 777 456 012 013 014 015 016 017 018 019 021 031");
    d.control("Text4").setText("55");
    d.click("Command7");
    // With every box ticked, numbers with three different digits go to Text1 and those with a
    // repeat go to Text4, replacing the 55. The price is 2 per number, so 12 numbers cost 24.
    EXPECT_EQ(d.control("Text1").text(), "123 456 012 013 014 015 016 017 018 019 021 031 ");
    EXPECT_EQ(d.control("Text4").text(), "112 777 ");
    EXPECT_EQ(d.control("jcFrames10", 0).caption(), "组六型直选共12注,购买共需金额:24元" + blanks);
    EXPECT_EQ(d.control("jcFrames10", 1).caption(), "组三型直选共2注,购买共需金额:4元" + blanks);

    // Box index is position*10 + digit. Unticking 0 drops every number with hundreds 0, and
    // unticking 17 drops 777.
    d.get<forms::CheckBox>("CheSDFSFWEFck3", 0).setValue(0);   // no 0 in the hundreds
    d.get<forms::CheckBox>("CheSDFSFWEFck3", 17).setValue(0);  // no 7 in the tens
    d.click("Command7");
    EXPECT_EQ(d.control("Text1").text(), "123 456 ");
    EXPECT_EQ(d.control("Text4").text(), "112 ");

    // With the whole units row unticked no number can pass, and count and price both fall to 0.
    for (int k = 20; k < 30; ++k) d.get<forms::CheckBox>("CheSDFSFWEFck3", k).setValue(0);
    d.click("Command7");
    EXPECT_EQ(d.control("Text1").text(), "");
    EXPECT_EQ(d.control("Text4").text(), "");
    EXPECT_EQ(d.control("jcFrames10", 0).caption(), "组六型直选共0注,购买共需金额:0元" + blanks);
}

TEST_F(PositionKill, ClosingForgetsTheEntriesAndLoadingAgainStartsAsDesigned) {
    fillHistory({});
    auto& d = dialog();
    d.load();
    d.control("Text1").setText("123 456");
    d.control("Text4").setText("112");
    d.get<forms::CheckBox>("CheSDFSFWEFck3", 0).setValue(0);
    // A box at value 2 must also come back as 1 after the reload.
    d.get<forms::CheckBox>("CheSDFSFWEFck3", 29).setValue(2);
    d.click("Command7");
    // Command2 closes the dialog; loading it again must show the designed state.
    d.click("Command2");
    d.load();

    struct Case {
        const char* what;
        std::string now, designed;
    };
    const std::vector<Case> cases = {
        {"组六 list", d.control("Text1").text(), ""},
        {"组三 list", d.control("Text4").text(), ""},
        {"组六 panel", d.control("jcFrames10", 0).caption(), "组 六 型 直 选" + std::string(12, ' ')},
        {"组三 panel", d.control("jcFrames10", 1).caption(), "组 三 型 直 选" + std::string(12, ' ')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.now, c.designed);
    }
    // All 30 position boxes are ticked again after the reload.
    for (int k = 0; k < 30; ++k) EXPECT_EQ(d.get<forms::CheckBox>("CheSDFSFWEFck3", k).value(), 1) << k;
}

TEST_F(PositionKill, ExportWritesBothListsAndOpensThem) {
    auto& d = dialog();
    d.control("Text1").setText("123 ");
    d.control("Text4").setText("112 ");
    // A cancelled save dialog writes nothing and opens nothing.
    host.answerFiles({});
    d.click("Command46", 6);
    EXPECT_TRUE(host.opened.empty());

    const fs::path out = dir / "direct.TXT";
    host.answerFiles({out.string()});
    d.click("Command46", 6);
    // Text1 comes first, then Text4, one number per line with a closing empty line.
    EXPECT_EQ(fileText(out), "123\r\n112\r\n\r\n");
    EXPECT_EQ(host.opened, std::vector<std::string>{out.string()});

    // Button 7 failing in a read-only folder adds one message and opens no second file.
    UnwritableFolder nowhere(dir);
    host.answerFiles({nowhere.in("x.TXT")});
    d.click("Command46", 7);
    EXPECT_EQ(host.opened.size(), 1u);
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"数据保存失败,请检查磁盘空间和文件权限"});
}

}  // namespace
}  // namespace tools_test
