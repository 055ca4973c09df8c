// The tools in the Qt view: the toolbox with the result of a set operation, the compound-bet
// expander, the kill page coloured by the value ranges and the direct-position kill dialog over the
// shipped 3D history, each photographed.
#include <QTableView>
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "app/colour_ranges.h"
#include "app/form1.h"
#include "app/layout.h"
#include "app/navigation.h"
#include "app/presets.h"
#include "app/program.h"
#include "platform/files.h"
#include "qt/grid_view.h"
#include "qt/qt_host.h"
#include "screenshot.h"
#include "shipped_history.h"
#include "tools/position_kill.h"
#include "tools/tools.h"

namespace {

namespace fs = std::filesystem;

// The Qt host with every message box answered OK, so nothing waits for a person.
class AnsweringHost : public qtview::QtHost {
public:
    using qtview::QtHost::message;
    std::vector<std::string> messages;
    // Records the text and answers OK without showing anything. Any flow that asks the person a
    // question then goes on as if OK had been pressed.
    forms::Answer message(const forms::MessageRequest& m) override {
        messages.push_back(m.text);
        return forms::Answer::OK;
    }
};

struct ToolsView : ::testing::Test {
    fs::path dir;
    AnsweringHost host;
    // Member order matters here: host is declared above prog, so it is built before the program
    // that takes it and destroyed after it.
    app::Program prog{host, "/nonexistent-program-folder"};
    // f is a reference into prog, so it has to be declared after prog.
    forms::Form& f = prog.form1;
    qtview::FormView* view = nullptr;
    // Kept for the whole test because the position-kill dialog is made from it.
    std::shared_ptr<tools::ToolsState> state;

    ToolsView() {
        std::random_device rd;
        // A random number in the folder name keeps test runs that go at the same time from sharing
        // number files.
        dir = fs::temp_directory_path() / ("ferno-tools-qt-" + std::to_string(rd()));
        fs::create_directories(dir);
    }
    ~ToolsView() override {
        // This overload of remove_all reports errors through ec instead of throwing, so a failed
        // cleanup is ignored rather than escaping the destructor.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    void SetUp() override {
        app::ApplyMainWindowPresets(prog);
        app::ApplyPageLayout(prog);
        app::bindNavigation(prog);
        state = tools::bindTools(prog);
        f.setCaption("三码组选");
        // The form is shown only after presets, layout and bindings are applied, so the view the
        // host makes reflects them. If no view was made, the assertion stops the test in setup.
        f.show();
        view = host.existingView(f);
        ASSERT_NE(view, nullptr);
    }
    // Writes text to a file in the per-test folder and returns the file's full path, as the
    // toolbox's file list expects.
    std::string numberFile(const std::string& name, const std::string& text) {
        platform::writeFileAtomic(dir / name, text);
        return (dir / name).string();
    }
};

TEST_F(ToolsView, ToolboxWithTheResultOfASetOperation) {
    app::ShowPage(prog, 9);
    ASSERT_EQ(app::pageTabs(f).activeTab(), app::kToolsPage);
    app::toolboxFileList(f).setItems(
        {numberFile("a.txt", "123 456 789 012 112 334"), numberFile("b.txt", "321 654 890 211 433 556")});
    app::toolboxFileList(f).setListIndex(0);
    // The expected boxes pair numbers by their digits across the two files. 123 and 456 (against
    // 321 and 654) go to the first box, while 112 and 334 (against 211 and 433), each with a
    // repeated digit, go to the second. 789 and 012 have no partner.
    f.click("Command46", 8);
    EXPECT_EQ(f.control("TexXCVXt14", 1).text(), "123 456 ");
    EXPECT_EQ(f.control("TexXCVXt14", 2).text(), "112 334 ");
    EXPECT_TRUE(view->widgetOf("TexXCVXt14", 1)->isVisible());
    // An empty path means the PNG could not be written, so this also checks that the screenshot
    // exists.
    EXPECT_FALSE(qttest::saveScreenshot(*view, "tools-toolbox").empty());
}

TEST_F(ToolsView, CompoundBetExpander) {
    app::ShowPage(prog, 9);
    f.get<forms::TabStrip>("SDFSADFWES524WEG").setActiveTab(2);
    // This clears 26 boxes of indices 0 to 29 and leaves 1, 2, 13 and 25 ticked. The expansion of
    // that choice is checked below.
    for (int k : {0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 26, 27, 28, 29})
        f.get<forms::CheckBox>("CheSDFSFWEFck3", k).setValue(0);
    f.click("Command33");
    EXPECT_EQ(f.control("TSDFWEF2S64Fext6").text(), "135 235 ");
    // Exactly one message came up, the completion notice, answered OK by the host.
    EXPECT_EQ(host.messages, std::vector<std::string>{"恭喜你,操作已完成"});
    EXPECT_TRUE(view->widgetOf("Command33")->isVisible());
    EXPECT_FALSE(qttest::saveScreenshot(*view, "tools-expander").empty());
}

TEST_F(ToolsView, KillPageColouredByTheValueRanges) {
    // This runs first, since the colouring done by the button below reads the range table.
    app::fillColourRangeTableAtStart(prog);
    app::ShowPage(prog, 4);
    auto& grid = app::killResultGrid(f);
    // Row 0 holds the captions, rows 1 to 10 a made-up history and row 11 the prediction.
    grid.setCols(5);
    grid.setRows(12);
    const char* captions[] = {"期号", "开奖号", "杀1个合值", "正确次数", "错误次数"};
    for (int c = 0; c < 5; ++c) grid.setText(0, c, captions[c]);
    for (int r = 1; r <= 10; ++r) {
        grid.setText(r, 0, std::to_string(2024000 + r));
        grid.setText(r, 1, std::to_string(100 + r * 37));
        // The values are (r + c) % 7, so they stay between 0 and 6; for example, r = 1, c = 2
        // gives 3.
        for (int c = 2; c < 5; ++c) grid.setText(r, c, std::to_string((r + c) % 7));
    }
    grid.setText(11, 0, "2024011");
    grid.setText(11, 1, "今期预测");
    grid.setText(11, 2, "5");
    f.click("Command784", 6);
    // This lets the Qt table pick up the grid's new texts and colours before it is inspected.
    QCoreApplication::processEvents();

    auto* table = qobject_cast<QTableView*>(view->widgetOf(grid));
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->isVisible());
    // Grid row 11, the prediction, holds 5: the first range's pink.
    const QModelIndex cell = table->model()->index(10, 2);
    EXPECT_EQ(table->model()->data(cell, Qt::BackgroundRole).value<QColor>(), QColor(255, 128, 192));
    EXPECT_FALSE(qttest::saveScreenshot(*view, "tools-kill-coloured").empty());
}

TEST_F(ToolsView, PositionKillDialogOverTheShipped3DHistory) {
    prog.session.lotteryKind = data::kD3;
    const std::string history = shipped3dHistoryText();
    fillGridWithHistory(app::historyGrid(f), history);
    forms::Form& dialog = tools::positionKillDialog(prog, *state);
    tools::PositionKillBacktest(prog, dialog);
    const auto& grid = dialog.get<forms::Grid>("VMSF", 0);
    // One row per ten characters of history text, plus two. For example, 1000 characters give 102
    // rows.
    ASSERT_EQ(grid.rows(), static_cast<int>(history.size() / 10) + 2);
    dialog.show();  // modeless here, so that the test can look at it
    qtview::FormView& dialogView = host.viewOf(dialog);
    QCoreApplication::processEvents();
    auto* table = qobject_cast<QTableView*>(dialogView.widgetOf("VMSF", 0));
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->isVisible());
    EXPECT_FALSE(qttest::saveScreenshot(dialogView, "position-kill-dialog").empty());
    // The dialog is closed before the fixture and its host are torn down.
    dialog.unload();
}

}  // namespace
