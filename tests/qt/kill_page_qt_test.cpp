// The kill page drawn by the Qt view after a back-test over the shipped 3D history: the method
// button clicked on screen, the result grid and the prediction box, and a screenshot.
#include <filesystem>
#include <fstream>

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include "app/layout.h"
#include "app/navigation.h"
#include "app/presets.h"
#include "app/program.h"
#include "kill/kill_panel.h"
#include "numbers/digits.h"
#include "qt/qt_host.h"
#include "screenshot.h"
#include "shipped_history.h"

namespace {

TEST(KillPageQt, ScreenshotAfterOneSumTailKillOverTheShipped3DHistory) {
    qtview::QtHost host;
    app::Program prog(host, std::filesystem::temp_directory_path() / "ferno-kill-qt-program");
    prog.session.lotteryKind = data::kD3;
    kills::bindKillPanel(prog);
    app::ApplyMainWindowPresets(prog);
    app::ApplyPageLayout(prog);
    app::bindNavigation(prog);

    // The history grid as the history page fills it.
    const std::string history = shipped3dHistoryText();
    const int draws = static_cast<int>(history.size() / 10);
    ASSERT_GT(draws, 8000);
    auto& msf = prog.form1.get<forms::Grid>("msf");
    fillGridWithHistory(msf, history);

    prog.form1.show();
    app::ShowPage(prog, 4);
    qtview::FormView& view = host.viewOf(prog.form1);
    QApplication::processEvents();
    auto* button = qobject_cast<QRadioButton*>(view.widgetOf("Option8", 2));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();

    auto& result = prog.form1.get<forms::Grid>("VMSF", 0);
    ASSERT_EQ(result.rows(), draws + 2);
    EXPECT_EQ(result.text(draws + 1, 1), "今期预测");
    EXPECT_EQ(result.text(0, 2), "合值1");
    auto* box = qobject_cast<QLineEdit*>(view.widgetOf("Text5", 21));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text().toStdString(), result.text(draws + 1, 2));
    auto* table = qobject_cast<QTableView*>(view.widgetOf("VMSF", 0));
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(prog.form1.enabled());
    EXPECT_FALSE(qttest::saveScreenshot(view, "kill-page").empty());
    prog.form1.unload();
}

}  // namespace
