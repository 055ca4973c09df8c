// The whole program as main() assembles it, started on the shipped 3D installation: start-up,
// the update offer declined, the history page rebuilt, and the gate of the later steps.
#include <gtest/gtest.h>

#include "app/assembly.h"
#include "app/form1.h"
#include "app/program.h"
#include "app/startup.h"
#include "filter/conditions.h"
#include "filter/pair_table.h"
#include "filter/result_view.h"
#include "filter/tolerance.h"
#include "filter/tolerance_run.h"
#include "installation_fixture.h"
#include "kill/kill_panel.h"
#include "predict/base_prediction.h"
#include "predict/one_click.h"
#include "predict/verification_viewer.h"
#include "scripted_host.h"
#include "tools/tools.h"

using forms::Answer;
using forms::CommandButton;

namespace {

class AssembledProgram : public ::testing::Test {
protected:
    testing_support::TempInstallation install{"3d", "ferno-assembly"};
    testing_support::ScriptedHost host;
    std::unique_ptr<app::Program> prog;

    AssembledProgram() { testing_support::tickSplashOnYield(host, prog); }
    ~AssembledProgram() override { prog.reset(); }
    bool stepEnabled(int i) { return prog->form1.get<CommandButton>("Command1", i).enabled(); }
};

TEST_F(AssembledProgram, StartsDeclinesUpdateThenHistoryPageUnlocksLaterSteps) {
    host.answer(Answer::No);  // the update offer
    prog = std::make_unique<app::Program>(host, install.programFolder);
    filter::bindToleranceHandlers(*prog);
    auto filterState = filter::bindConditionHandlers(*prog);
    filter::bindToleranceRun(*prog, filterState);
    filter::bindResultViewHandlers(*prog);
    filter::bindPairTableDialog(*prog);
    kills::bindKillPanel(*prog);
    app::bindProgram(*prog);
    tools::bindTools(*prog);
    predict::bindBasePrediction(*prog);
    predict::bindPredictionCommand(*prog, filterState);
    predict::bindVerificationViewer(*prog);
    app::run(*prog);
    ASSERT_FALSE(host.quitting());
    EXPECT_TRUE(stepEnabled(0));
    EXPECT_TRUE(stepEnabled(1));
    for (int i : {2, 3, 4, 7, 9}) EXPECT_FALSE(stepEnabled(i)) << i;
    EXPECT_EQ(host.messages.back().text, "请点击第2项:<<历史成绩查看>> 就可以使用软件了");

    prog->form1.click("Command1", 1);
    auto& grid = prog->form1.get<forms::Grid>("msf");
    EXPECT_EQ(grid.rows(), 8733);
    EXPECT_EQ(grid.text(8732, 1), "2026224");
    for (int i : {2, 3, 4, 7, 9}) EXPECT_TRUE(stepEnabled(i)) << i;

    // The rebuild left a back-tested base in the result panel, not one for the next issue.
    prog->form1.click("Command1", 3);
    EXPECT_EQ(host.messages.back().text, "请点击  [智能生成今期大底] ,生成今期的大底后才可以使用本功能");
    EXPECT_EQ(prog->form1.get<forms::TabStrip>("XTab1").activeTab(), 2);

    // The kill page back-tests a method over the whole history.
    prog->form1.click("Command1", 4);
    EXPECT_EQ(prog->form1.get<forms::TabStrip>("XTab1").activeTab(), 4);
    prog->form1.click("Option8", 2);
    auto& kills = prog->form1.get<forms::Grid>("VMSF", 0);
    EXPECT_EQ(kills.rows(), 8734);
    EXPECT_EQ(kills.text(8733, 0), "2026225");
    EXPECT_EQ(kills.text(8733, 1), "今期预测");
    EXPECT_EQ(prog->form1.get<forms::TextBox>("Text5", 21).text(), kills.text(8733, 2));
    EXPECT_FALSE(kills.text(8733, 2).empty());
    EXPECT_TRUE(prog->form1.enabled());
    EXPECT_TRUE(host.allAnswersUsed());

    // The apply buttons of the filter page run their conditions on Form1 and its undo history.
    int steps = prog->session.undo.counter;
    prog->form1.get<forms::TextBox>("Text1").setText("123 456 ");
    prog->form1.get<forms::TextBox>("Text5", 1).setText("06,");
    prog->form1.get<forms::OptionButton>("Option7", 2).setValue(true);
    prog->form1.click("Command22", 1);
    EXPECT_EQ(prog->form1.get<forms::TextBox>("Text1").text(), "123 ");
    EXPECT_EQ(prog->session.undo.counter, steps + 1);

    // The tolerance run, the view options and the pair table dialog are bound too.
    for (const char* name : {"Command4568", "Option1", "Option2", "Command2154687"})
        EXPECT_TRUE(prog->form1.hasHandler(name, forms::Event::Click)) << name;

    // The base prediction: its buttons, options, the grid's click, the hidden self-test and hooks.
    for (const char* name : {"Command7", "Option3", "Option4", "msf", app::kMenuTest})
        EXPECT_TRUE(prog->form1.hasHandler(name, forms::Event::Click)) << name;
    const data::Hooks& hooks = prog->session.hooks;
    EXPECT_TRUE(hooks.backtestHistoryRow && hooks.baseHitRows && hooks.importCandidates);

    // "6.一键出号" runs the one-click prediction: the base import and three conditions.
    prog->form1.click("Command1", 5);
    EXPECT_EQ(prog->form1.get<forms::TabStrip>("XTab1").activeTab(), 3);
    EXPECT_TRUE(prog->session.baseSetReady);
    EXPECT_EQ(prog->session.undo.counter, 4);
    EXPECT_TRUE(prog->form1.hasHandler("Command561", forms::Event::Click));
}

}  // namespace
