// Two copies of the program on one data folder: a first copy, in a child process, held at each
// file step of its start and of a save while a second copy starts here. The second copy must end
// with one message and leave every file as it found it; a copy for another game runs beside it.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "app/assembly.h"
#include "app/program.h"
#include "app/startup.h"
#include "data/history_file.h"
#include "filter/tolerance.h"
#include "installation_fixture.h"
#include "platform/files.h"
#include "scripted_host.h"
#include "stopped_writes.h"

using forms::Answer;
namespace fs = std::filesystem;

namespace {

constexpr const char* kAlreadyRunning = "程序已经在运行,请勿重复打开";

// One copy of the program: the whole program on a host of its own, started on demand.
struct Copy {
    testing_support::ScriptedHost host;
    std::unique_ptr<app::Program> prog;

    explicit Copy(const fs::path& programFolder) {
        testing_support::tickSplashOnYield(host, prog);
        prog = std::make_unique<app::Program>(host, programFolder);
        filter::bindToleranceHandlers(*prog);
        app::bindProgram(*prog);
        prog->session.hooks.loadWebPage = [](forms::WebView& view, const std::string& address) {
            view.show(address, "");
        };
    }
    void start() { app::run(*prog); }
};

// Every file and folder below the folder with its kind, mode and bytes.
std::map<std::string, std::string> everything(const fs::path& folder) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        const fs::file_status st = e.symlink_status();
        std::string& entry = out[e.path().lexically_relative(folder).string()];
        entry = std::to_string(static_cast<int>(st.type())) + " " + std::to_string(static_cast<int>(st.permissions()));
        if (fs::is_regular_file(st)) {
            entry += ' ';
            entry += platform::readFileOrEmpty(e.path());
        }
    }
    return out;
}

class OneCopyPerDataFolder : public ::testing::Test {
protected:
    testing_support::TempInstallation install{"3d", "ferno-copies"};

    // The first copy's work: a start that declines the update, then a save of one more draw.
    void startAndSave(Copy& first) {
        first.start();
        data::Session& s = first.prog->session;
        data::SaveHistory(s, first.host, data::ReadHistoryText(s) + "2026225123");
    }

    void expectRefused(Copy& second) {
        ASSERT_EQ(second.host.messages.size(), 1u);
        EXPECT_EQ(second.host.messages[0].text, kAlreadyRunning);
        EXPECT_EQ(second.host.messages[0].icon, forms::Icon::Critical);
        EXPECT_EQ(second.host.quitCode_, 1);
        EXPECT_FALSE(second.prog->session.startupDone);
    }
};

TEST_F(OneCopyPerDataFolder, SecondCopyIsRefusedAtEveryFileStepOfTheFirstsStartAndSave) {
    int moments = 0;
    for (int step = 0;; ++step) {
        ASSERT_LT(step, 2000) << "the first copy never ran to its end";
        fs::remove_all(install.home);
        Copy first(install.programFolder);
        first.host.answer(Answer::No);
        const bool held = testing_support::heldAtFileStep(
            step, [&] { startAndSave(first); },
            [&] {
                SCOPED_TRACE("the first copy held before its file step " + std::to_string(step));
                const auto before = everything(install.home);
                Copy second(install.programFolder);
                second.start();
                expectRefused(second);
                EXPECT_EQ(everything(install.home), before) << "the second copy changed the disk";
            });
        if (!held) break;
        ++moments;
    }
    EXPECT_GT(moments, 20) << "the start and the save take many file steps";
}

TEST_F(OneCopyPerDataFolder, CopyForAnotherGameRunsBesideItAndTheFolderIsFreeAfterTheFirstEnds) {
    const fs::path p3Program = install.root / "p3-program";
    fs::copy(fs::path(FERNO_BINARY_DIR) / "install" / "p3", p3Program, fs::copy_options::recursive);
    Copy first(install.programFolder);
    first.host.answer(Answer::No);
    ASSERT_TRUE(testing_support::heldAtFileStep(
        0, [&] { startAndSave(first); },
        [&] {
            Copy other(p3Program);
            other.host.answer(Answer::No);
            other.start();
            EXPECT_FALSE(other.host.quitting());
            EXPECT_TRUE(other.prog->session.startupDone);
            EXPECT_EQ(other.prog->session.lotteryKind, data::kP3);
        }));

    Copy later(install.programFolder);
    later.host.answer(Answer::No);
    later.start();
    EXPECT_FALSE(later.host.quitting()) << "the lock went with the first copy";
    EXPECT_TRUE(later.prog->session.startupDone);
}

}  // namespace
