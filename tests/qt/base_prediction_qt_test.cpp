// The base prediction seen through the Qt view: the history page of the shipped 3D history with
// every issue's "大底成绩" computed on workers while the Qt host keeps the window painting, and
// the result panel after the import of the next issue's base.
#include <filesystem>
#include <fstream>
#include <random>

#include <QApplication>
#include <QTableView>
#include <gtest/gtest.h>

#include "app/form1.h"
#include "app/history_page.h"
#include "app/layout.h"
#include "app/navigation.h"
#include "app/presets.h"
#include "app/program.h"
#include "data/history_file.h"
#include "filter/conditions.h"
#include "filter/result_view.h"
#include "filter/tolerance.h"
#include "numbers/digits.h"
#include "platform/files.h"
#include "platform/gbk.h"
#include "predict/base_prediction.h"
#include "qt/qt_host.h"
#include "screenshot.h"
#include "shipped_history.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The Qt host with every message box answered OK and recorded.
class OkHost : public qtview::QtHost {
public:
    using qtview::QtHost::message;
    std::vector<std::string> messages;
    forms::Answer message(const forms::MessageRequest& m) override {
        messages.push_back(m.text);
        return forms::Answer::OK;
    }
};

using TempDir = TempFolder;

TEST(BasePredictionQt, HistoryPageWithEveryIssuesResultThenTheImportedBase) {
    TempDir dir;
    OkHost host;
    app::Program prog(host, dir.path / "program");
    auto& s = prog.session;
    const std::string history = installShipped3dHistory(s, dir.path);
    filter::bindToleranceHandlers(prog);
    filter::bindConditionHandlers(prog);
    filter::bindResultViewHandlers(prog);
    app::ApplyMainWindowPresets(prog);
    app::ApplyPageLayout(prog);
    app::bindNavigation(prog);
    app::bindHistoryPage(prog);
    predict::bindBasePrediction(prog, 2);
    s.historyReloadPending = true;

    prog.form1.show();
    app::ShowPage(prog, 1);
    auto& grid = app::historyGrid(prog.form1);
    const int draws = static_cast<int>(history.size() / 10);
    ASSERT_EQ(grid.rows(), draws + 1);
    int hits = 0;
    for (int r = 1; r <= draws; ++r) hits += grid.text(r, 3) == "正确";
    EXPECT_GT(hits, draws / 2);
    EXPECT_EQ(host.messages, std::vector<std::string>{"数据检测完成,请点击  [智能生成今期大底]"});
    EXPECT_TRUE(prog.form1.enabled());

    qtview::FormView& view = host.viewOf(prog.form1);
    ASSERT_NE(qobject_cast<QTableView*>(view.widgetOf("msf")), nullptr);
    QApplication::processEvents();
    EXPECT_FALSE(qttest::saveScreenshot(view, "history-page-base-results").empty());

    prog.form1.click("Command7", 0);
    EXPECT_EQ(app::pageTabs(prog.form1).activeTab(), 3);
    EXPECT_EQ(app::resultPanel(prog.form1).caption(), "[3D]225期预测号码" + std::string(30, ' '));  // after 2026224
    EXPECT_FALSE(app::currentGroup6List(prog.form1).text().empty());
    EXPECT_FALSE(qttest::saveScreenshot(view, "result-panel-after-import").empty());
    prog.form1.unload();
}

}  // namespace
