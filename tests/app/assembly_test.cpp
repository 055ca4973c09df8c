// The whole program as main() assembles it, started on the shipped 3D installation: start-up,
// the update offer declined, the history page rebuilt, and the gate of the later steps.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/assembly.h"
#include "app/program.h"
#include "app/startup.h"
#include "filter/tolerance.h"
#include "scripted_host.h"

namespace fs = std::filesystem;
using forms::Answer;
using forms::CommandButton;

namespace {

class AssembledProgram : public ::testing::Test {
protected:
    fs::path tmp;
    testing_support::ScriptedHost host;
    std::unique_ptr<app::Program> prog;
    bool ticking = false;

    AssembledProgram() {
        std::string tmpl = (fs::temp_directory_path() / "ferno-assembly-XXXXXX").string();
        tmp = mkdtemp(tmpl.data());
        fs::create_directories(tmp / "program");
        fs::copy(fs::path(FERNO_BINARY_DIR) / "install" / "3d", tmp / "program", fs::copy_options::recursive);
        setenv("XDG_DATA_HOME", (tmp / "home").c_str(), 1);
        // The splash window's timer ticks whenever the message loop runs (not from inside a tick).
        host.onYield([this] {
            if (ticking || !prog || !prog->fpicture56.loaded()) return;
            ticking = true;
            prog->fpicture56.raise("Timer1", -1, forms::Event::Tick);
            ticking = false;
        });
    }
    ~AssembledProgram() override {
        prog.reset();
        unsetenv("XDG_DATA_HOME");
        std::error_code ec;
        fs::remove_all(tmp, ec);
    }
    bool stepEnabled(int i) { return prog->form1.get<CommandButton>("Command1", i).enabled(); }
};

TEST_F(AssembledProgram, StartsDeclinesUpdateThenHistoryPageUnlocksLaterSteps) {
    host.answer(Answer::No);  // the update offer
    prog = std::make_unique<app::Program>(host, tmp / "program");
    filter::bindToleranceHandlers(*prog);
    app::bindProgram(*prog);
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
    EXPECT_TRUE(host.allAnswersUsed());
}

}  // namespace
