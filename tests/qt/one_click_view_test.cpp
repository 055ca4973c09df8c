// The verification page after loading a small file, and the result panel after the one-click
// prediction over the shipped 3D history, drawn by the Qt view, with screenshots.
#include <filesystem>
#include <fstream>
#include <random>

#include <QApplication>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include "app/form1.h"
#include "app/layout.h"
#include "app/navigation.h"
#include "app/presets.h"
#include "app/program.h"
#include "data/settings.h"
#include "filter/conditions.h"
#include "filter/tolerance.h"
#include "kill/kill_panel.h"
#include "numbers/digits.h"
#include "platform/gbk.h"
#include "predict/one_click.h"
#include "predict/verification_viewer.h"
#include "qt/qt_host.h"
#include "screenshot.h"
#include "shipped_history.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The Qt host with the person's answers given by the test.
class AnsweringHost : public qtview::QtHost {
public:
    using qtview::QtHost::message;
    std::vector<std::string> messages;
    forms::Answer message(const forms::MessageRequest& m) override {
        messages.push_back(m.text);
        return forms::Answer::OK;
    }
    // Every input box answers "0" and is never cancelled.
    std::optional<std::string> inputBox(const std::string&, const std::string&, const std::string&) override {
        return "0";
    }
};

using TempDir = TempFolder;

// Shared setup: the 3D lottery kind first, then presets, layout and navigation.
void prepareWindow(app::Program& prog) {
    prog.session.lotteryKind = data::kD3;
    app::ApplyMainWindowPresets(prog);
    app::ApplyPageLayout(prog);
    app::bindNavigation(prog);
}

TEST(VerificationPageQt, ScreenshotAfterLoadingASmallFile) {
    TempDir dir;
    AnsweringHost host;
    app::Program prog(host, dir.path);
    prepareWindow(prog);
    predict::bindVerificationViewer(prog);
    prog.session.dataFolder = dir.path;
    // Four-digit year, three-digit issue and the file name below together describe the
    // verification file written next.
    prog.session.settings[data::kYearDigits] = "4";
    prog.session.settings[data::kIssueDigits] = "3";
    prog.session.settings[data::kVerificationFileName] = "check3dV70";
    // A caption line, then twelve records built below, each ended by CRLF.
    std::string text = "期号开奖号大底过滤1过滤2过滤3过滤4过滤5过滤6过滤7过滤8过滤9过滤10\r\n";
    const char* filters[] = {"0102**04050607080910", "01*203040506070809*1", "注 0203040506**080910",
                             "01020304050607080910", "********************"};
    // Issues 1 to 9 get "00" and issues 10 to 12 get "0", so every issue is seven digits, such as
    // 2024001 and 2024012. The records cycle through the five filter strings and end with k mod 4.
    for (int k = 0; k < 12; ++k)
        text += "2024" + std::string(k < 9 ? "00" : "0") + std::to_string(k + 1) + "579OK" + filters[k % 5] + " 5 " +
                std::to_string(k % 4) + "\r\n";
    // Written in GBK and in binary mode, so the CRLF line ends are kept byte for byte.
    std::ofstream(dir.path / "check3dV70", std::ios::binary) << platform::toGbk(text);

    prog.form1.show();
    app::ShowPage(prog, app::kVerificationPage);
    qtview::FormView& view = host.viewOf(prog.form1);
    QApplication::processEvents();
    auto* load = qobject_cast<QPushButton*>(view.widgetOf("Command561", 1));
    ASSERT_NE(load, nullptr);
    ASSERT_TRUE(load->isVisible());
    QTest::mouseClick(load, Qt::LeftButton);
    QApplication::processEvents();

    // Exactly one message, the read-complete notice, and no warnings about the records.
    EXPECT_EQ(host.messages, (std::vector<std::string>{"读取完成"}));
    const auto& grid = app::verificationGrid(prog.form1);
    // The caption row plus twelve records; the last record, 2024012, lands in row 12.
    ASSERT_EQ(grid.rows(), 13);
    EXPECT_EQ(grid.text(12, 0), "2024012");
    auto* table = qobject_cast<QTableView*>(view.widgetOf("MSFV5"));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->model()->rowCount(), 12);  // the caption row is the header
    // The load button is enabled again once reading has finished.
    EXPECT_TRUE(load->isEnabled());
    EXPECT_FALSE(qttest::saveScreenshot(view, "verification-page").empty());
    prog.form1.unload();
}

TEST(OneClickQt, ScreenshotOfTheResultPanelAfterTheOneClickPrediction) {
    TempDir dir;
    AnsweringHost host;
    app::Program prog(host, dir.path);
    // Tolerance, condition and kill handlers are bound before prepareWindow. The prediction
    // command receives the condition state returned here.
    filter::bindToleranceHandlers(prog);
    auto state = filter::bindConditionHandlers(prog);
    kills::bindKillPanel(prog);
    prepareWindow(prog);
    predict::bindPredictionCommand(prog, state);

    // The history grid as the history page fills it.
    const std::string history = shipped3dHistoryText();
    const int draws = static_cast<int>(history.size() / 10);
    ASSERT_GT(draws, 8000);
    auto& msf = app::historyGrid(prog.form1);
    // Filled directly, as the history page would fill it, without reading any file.
    fillGridWithHistory(msf, history);

    prog.form1.show();
    app::ShowPage(prog, app::kHistoryPage);
    qtview::FormView& view = host.viewOf(prog.form1);
    QApplication::processEvents();
    // Command107(2) is the one-click button shown on the history page.
    auto* oneClick = qobject_cast<QPushButton*>(view.widgetOf("Command107", 2));
    ASSERT_NE(oneClick, nullptr);
    ASSERT_TRUE(oneClick->isVisible());
    QTest::mouseClick(oneClick, Qt::LeftButton);
    QApplication::processEvents();

    // No message boxes at all: the one-click run completes without asking or warning.
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(app::pageTabs(prog.form1).activeTab(), app::kFilterPage);
    // The session's undo counter stands at 4 after this single run.
    EXPECT_EQ(prog.session.undo.counter, 4);
    // rfind from position 0 returns 0 only when the caption starts with "[3D]".
    EXPECT_EQ(app::resultPanel(prog.form1).caption().rfind("[3D]", 0), 0u);
    EXPECT_FALSE(app::currentGroup6List(prog.form1).text().empty());
    EXPECT_TRUE(prog.form1.enabled());
    EXPECT_FALSE(qttest::saveScreenshot(view, "one-click-result-panel").empty());
    prog.form1.unload();
}

}  // namespace
