// Start-up of a whole program from a fixture program folder (the shipped 3D installation) in a
// temporary data home.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "app/navigation.h"
#include "app/program.h"
#include "app/startup.h"
#include "data/settings.h"
#include "filter/tolerance.h"
#include "platform/files.h"
#include "installation_fixture.h"
#include "scripted_host.h"
#include "tools/scratch_files.h"

using namespace app;
namespace fs = std::filesystem;
using forms::Answer;

namespace {

// readFileOrEmpty returns the empty string for a missing file, so comparisons against an absent
// file compare with "".
std::string bytesOf(const fs::path& p) { return platform::readFileOrEmpty(p); }

// Unlike writeBytes in the rules tests, this one creates no parent folders, so the target's folder
// must already exist.
void writeBytes(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

class StartUp : public ::testing::Test {
protected:
    // install is declared before the references tmp, programFolder and home, which bind to its
    // members. Members are initialised in declaration order, so this order must stay.
    testing_support::TempInstallation install{"3d", "ferno-start"};
    const fs::path& tmp = install.root;
    const fs::path& programFolder = install.programFolder;
    const fs::path& home = install.home;
    fs::path dataFolder = home / "FernoData" / "Ferno" / "FC3D";
    testing_support::ScriptedHost host;
    std::unique_ptr<Program> prog;
    std::vector<std::string> loadedPages;
    std::vector<int> updates;

    StartUp() { testing_support::tickSplashOnYield(host, prog); }
    // Resetting here destroys the program before loadedPages and updates, which its hooks write to
    // through this. Plain member destruction would destroy those vectors first.
    ~StartUp() override { prog.reset(); }

    // One start of the program: a fresh process with the answers the test queued.
    void start() {
        // The old Program goes and quitCode_ is cleared so each start acts as a new process.
        // Queued answers and the message log carry over unless a test clears them.
        prog.reset();
        host.quitCode_.reset();
        prog = std::make_unique<Program>(host, programFolder);
        // The hooks stand in for network access: page addresses and update requests are recorded,
        // and the web view gets a fixed body.
        prog->session.hooks.loadWebPage = [this](forms::WebView& view, const std::string& address) {
            loadedPages.push_back(address);
            view.show(address, "<p>彩票软件</p>");
        };
        prog->session.hooks.updateDrawHistory = [this](int server) { updates.push_back(server); };
        filter::bindToleranceHandlers(*prog);
        // Handlers and hooks are bound before run(), so start-up already uses them.
        run(*prog);
    }
    forms::Form& form() { return prog->form1; }
    data::SettingsTable settingsOnDisk() {
        data::SettingsTable t;
        data::ParseSettings(t, bytesOf(dataFolder / "SET3DV90"));
        return t;
    }
    // Backups live in a named subfolder of the data folder; the first start fills it.
    fs::path backup(const std::string& name) { return dataFolder / "数据备份" / name; }
    // A started installation whose history has one byte changed.
    void damageHistory() {
        // This first start answers No to the update offer. Flipping the low bit of byte 5 then
        // changes the history by one byte, so the next start's check fails. Clearing the log
        // leaves only that start's messages.
        host.answer(Answer::No);
        start();
        std::string h = bytesOf(dataFolder / "data3dV70");
        h[5] = static_cast<char>(h[5] ^ 1);
        writeBytes(dataFolder / "data3dV70", h);
        host.messages.clear();
    }
};

TEST_F(StartUp, FirstStartBuildsTheDataFolderAndShowsTheUpdatePageLocked) {
    host.answer(Answer::No);
    start();
    // No quit code means start-up reached the main window.
    EXPECT_FALSE(host.quitCode_.has_value());
    EXPECT_TRUE(host.allAnswersUsed());

    // The installed data files must be byte-for-byte the program folder's copies.
    for (const char* name : {"data3dV70", "check3dV70", "NEW.TXT", "allsoft.htm"})
        EXPECT_EQ(bytesOf(dataFolder / name), bytesOf(programFolder / name)) << name << " installed";
    for (const char* name : {"SET3DV90", "data3dV70", "check3dV70"})
        EXPECT_TRUE(fs::exists(backup(name))) << name << " backed up";
    EXPECT_EQ(bytesOf(backup("data3dV70")), bytesOf(programFolder / "data3dV70"));
    EXPECT_TRUE(fs::is_directory(dataFolder / "QZQTEMP" / "TEMP"));
    EXPECT_TRUE(fs::is_empty(dataFolder / "QZQTEMP" / "TEMP"));

    EXPECT_EQ(settingsOnDisk()[data::kStartCount], "1");
    EXPECT_TRUE(prog->session.startupDone);
    EXPECT_EQ(prog->session.lotteryKind, 0);
    // Without a marker file the version label falls back to 9.3, and the caption shows it.
    EXPECT_EQ(prog->session.versionLabel, "9.3") << "no marker file";
    EXPECT_NE(form().caption().find("9.3"), std::string::npos);

    // First run: the forum page, but no resolution hint on a large screen.
    EXPECT_EQ(host.opened, (std::vector<std::string>{"http://bbs.ferno.invalid/BBs/dispbbs.asp?boardid=15&Id=3060"}));
    EXPECT_EQ(host.messageTexts(), (std::vector<std::string>{"请问是否现在更新开奖号,建议点  [是] ",
                                                             "请点击第2项:<<历史成绩查看>> 就可以使用软件了"}));
    EXPECT_EQ(host.messages[1].icon, forms::Icon::Exclamation);
    EXPECT_TRUE(updates.empty());

    // The update page with only the first two steps open.
    EXPECT_TRUE(form().visible());
    EXPECT_EQ(form().get<forms::TabStrip>("XTab1").activeTab(), 0);
    // Only buttons 0 and 1 are enabled. has() skips indices the form does not contain.
    for (int i = 0; i <= 13; ++i) {
        if (form().has("Command1", i)) {
            EXPECT_EQ(form().control("Command1", i).enabled(), i < 2) << i;
        }
    }
    EXPECT_FALSE(form().control("MEUPDATAText", 0).visible());
    EXPECT_EQ(form().get<forms::TabStrip>("XTab4", 0).activeTab(), 4);
    EXPECT_EQ(form().control("Label14").caption(), "当前合差表: 绝对值表");

    // The splash window closed at its first tick after the history check.
    EXPECT_FALSE(prog->fpicture56.loaded());
    // The page of further software is loaded into the hidden web view.
    EXPECT_EQ(loadedPages, (std::vector<std::string>{"http://update1.ferno.invalid/allsoft.htm"}));
    EXPECT_EQ(form().control("webr1").width(), form().control("jcFrames20").width());
}

TEST_F(StartUp, FirstStartOnASmallScreenGetsTheResolutionHint) {
    // 1023 pixels wide is one short of the width that needs no hint.
    host.screen_ = forms::ScreenInfo{1023 * 15, 768 * 15, 15, 15};
    host.answer(Answer::No);
    start();
    ASSERT_GE(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text,
              "你好,为了更好地看见软件的所有功能,请把分辨率设置为 1024 X 768 ,谢谢 ,设置方法: "
              "右击--桌面--属性--设置--屏幕分辨率");
    EXPECT_EQ(host.messages[0].icon, forms::Icon::Information);
    // A window wider than the content is set back to the content width of 12050.
    EXPECT_EQ(form().width(), 12050) << "a larger window snaps back to the content's size";
    EXPECT_FALSE(form().control("HS1234").visible());

    // On 800 x 600 the window fits the screen and scrolls its content.
    fs::remove_all(home);
    // With the data home removed, this counts as a first start again. The window becomes the
    // screen less 300 wide and less 500 high, both scrollbars show, and the content frame keeps
    // 12050.
    host.screen_ = forms::ScreenInfo{800 * 15, 600 * 15, 15, 15};
    host.answer(Answer::No);
    start();
    EXPECT_EQ(form().width(), 800 * 15 - 300);
    EXPECT_EQ(form().height(), 600 * 15 - 500);
    EXPECT_TRUE(form().control("HS1234").visible());
    EXPECT_TRUE(form().control("VS1234").visible());
    EXPECT_EQ(form().control("ALLFrame1").width(), 12050);
}

TEST_F(StartUp, SecondStartCountsWithoutFirstRunActions) {
    host.answer(Answer::No);
    start();
    // Clearing opened means the second start's empty list proves it opened nothing.
    host.opened.clear();
    host.answer(Answer::No);
    start();
    EXPECT_EQ(settingsOnDisk()[data::kStartCount], "2");
    EXPECT_TRUE(host.opened.empty());
}

TEST_F(StartUp, UpdateOfferAnsweredYesRunsTheUpdateFromServerOne) {
    host.answer(Answer::Yes);
    start();
    // Yes asks the hook for an update from server 1, and no further message follows.
    EXPECT_EQ(updates, (std::vector<int>{1}));
    EXPECT_EQ(host.messageTexts(), (std::vector<std::string>{"请问是否现在更新开奖号,建议点  [是] "}));
}

TEST_F(StartUp, DamagedHistoryWithOkRestoresTheBackupsAndEnds) {
    damageHistory();
    // OK to the repair question restores the backups taken at the first start and ends with code
    // 0. The splash is still loaded and the main window is not shown. No temporary-named files may
    // remain.
    host.answer(Answer::OK);
    start();
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[0].text, "数据文件已损坏,是否进行自动恢复");
    EXPECT_EQ(host.messages[0].buttons, forms::Buttons::OKCancel);
    EXPECT_EQ(host.messages[1].text, "恢复完成,请重新运行程序");
    EXPECT_EQ(host.quitCode_, 0);
    EXPECT_EQ(bytesOf(dataFolder / "data3dV70"), bytesOf(programFolder / "data3dV70"));
    EXPECT_TRUE(prog->fpicture56.loaded()) << "the splash goes with the process";
    EXPECT_FALSE(form().visible());
    for (const auto& e : fs::directory_iterator(dataFolder))
        EXPECT_FALSE(platform::isTemporaryName(e.path().filename().string())) << e.path();

    host.messages.clear();
    host.answer(Answer::No);
    start();
    EXPECT_FALSE(host.quitCode_.has_value()) << "the next start passes the check";
    // The count reads "1" again because the settings were restored from the backup, not counted up
    // by the restoring start.
    EXPECT_EQ(settingsOnDisk()[data::kStartCount], "1") << "the settings came back as backed up";
}

TEST_F(StartUp, DamagedHistoryWithCancelEndsAndKeepsEveryFile) {
    damageHistory();
    const std::string damaged = bytesOf(dataFolder / "data3dV70");
    // Cancel ends with code 0 and changes nothing: the damaged history stays and the start is not
    // counted.
    host.answer(Answer::Cancel);
    start();
    EXPECT_EQ(host.messageTexts(), (std::vector<std::string>{"数据文件已损坏,是否进行自动恢复"}));
    EXPECT_EQ(host.quitCode_, 0);
    EXPECT_EQ(bytesOf(dataFolder / "data3dV70"), damaged);
    EXPECT_EQ(settingsOnDisk()[data::kStartCount], "1") << "the start is not counted";
}

TEST_F(StartUp, DamagedHistoryWithUnusableBackupsDestroysNothing) {
    struct Case {
        const char* what;
        std::function<void()> spoil;
    } cases[] = {
        {"missing backed-up history", [this] { fs::remove(backup("data3dV70")); }},
        {"missing backed-up verification file", [this] { fs::remove(backup("check3dV70")); }},
        {"backed-up history failing its check",
         [this] { writeBytes(backup("data3dV70"), bytesOf(backup("data3dV70")) + "x"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a new data home, so a spoiled backup from the previous case cannot
        // carry over.
        fs::remove_all(home);
        damageHistory();
        c.spoil();
        const std::string damaged = bytesOf(dataFolder / "data3dV70");
        const std::string settings = bytesOf(dataFolder / "SET3DV90");
        host.answer(Answer::OK);
        // With unusable backups, OK leads to a critical message and quit code 1. The damaged
        // history, the settings and the verification file all stay as they were.
        start();
        ASSERT_EQ(host.messages.size(), 2u);
        EXPECT_EQ(host.messages[1].text, "备份文件缺失或已损坏,无法自动恢复");
        EXPECT_EQ(host.messages[1].icon, forms::Icon::Critical);
        EXPECT_EQ(host.quitCode_, 1);
        EXPECT_EQ(bytesOf(dataFolder / "data3dV70"), damaged);
        EXPECT_EQ(bytesOf(dataFolder / "SET3DV90"), settings);
        EXPECT_TRUE(fs::exists(dataFolder / "check3dV70"));
    }
}

TEST_F(StartUp, NoSettingsAnywhereEndsAtTheHistoryCheck) {
    // With no settings file in the program folder, the repair question has an empty text. The
    // backup folder falls back to the data folder, and the start ends.
    fs::remove(programFolder / "SET3DV90");
    host.answer(Answer::OK);
    start();
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[0].text, "") << "the question has an empty text";
    EXPECT_EQ(host.messages[1].text, "备份文件缺失或已损坏,无法自动恢复");
    EXPECT_EQ(prog->session.backupFolder, dataFolder);
    EXPECT_TRUE(host.quitCode_.has_value());
}

TEST_F(StartUp, EmptyBackupFolderNameNeverCopiesAFileOntoItself) {
    data::SettingsTable t;
    data::ParseSettings(t, bytesOf(programFolder / "SET3DV90"));
    // An empty backup folder name makes the backup folder the data folder itself. The start must
    // still finish, with the history intact and check3dV70 reading as empty.
    t[data::kBackupFolderName] = "";
    writeBytes(programFolder / "SET3DV90", data::SettingsFileBytes(t));
    host.answer(Answer::No);
    start();
    EXPECT_FALSE(host.quitCode_.has_value());
    EXPECT_EQ(prog->session.backupFolder, dataFolder);
    EXPECT_EQ(bytesOf(dataFolder / "data3dV70"), bytesOf(programFolder / "data3dV70"));
    EXPECT_EQ(bytesOf(dataFolder / "check3dV70"), "");
}

TEST_F(StartUp, FailingTemporaryFolderEndsTheProgram) {
    // outside lies under tmp, not under home, so it survives the per-case removal of home. The
    // final check therefore sees what every case did to it.
    const fs::path outside = tmp / "outside";
    struct Case {
        const char* what;
        std::function<void()> spoil;
    } cases[] = {
        {"a file where the folder belongs", [&] { writeBytes(dataFolder / "QZQTEMP", "not a folder"); }},
        {"a link out of the data root",
         [&] {
             fs::create_directories(outside / "TEMP");
             writeBytes(outside / "TEMP" / "TEST.TXT", "precious");
             fs::create_directory_symlink(outside, dataFolder / "QZQTEMP");
         }},
        {"a link in a data folder that is itself linked",
         [&] {
             // The data folder moves elsewhere and is linked back; inside the moved folder,
             // QZQTEMP links out of the data root. remove_all clears what an earlier run of this
             // case left.
             const fs::path moved = tmp / "other-disk" / "FC3D";
             fs::remove_all(moved.parent_path());
             fs::create_directories(moved.parent_path());
             fs::rename(dataFolder, moved);
             fs::create_directory_symlink(moved, dataFolder);
             fs::create_directories(outside / "TEMP");
             fs::create_directory_symlink(outside, moved / "QZQTEMP");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(home);
        host.messages.clear();
        updates.clear();
        loadedPages.clear();
        // The data folder must exist before the spoil writes into it.
        fs::create_directories(dataFolder);
        c.spoil();
        start();
        // In every case the start ends with one critical message and code 1, before any update or
        // page load.
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text, "临时目录读取出错 请先重启电脑后再删除 QZQTEMP 这个目录,然后再打开本软件 ");
        EXPECT_EQ(host.messages[0].icon, forms::Icon::Critical);
        EXPECT_EQ(host.quitCode_, 1);
        EXPECT_TRUE(updates.empty());
        EXPECT_TRUE(loadedPages.empty());
    }
    EXPECT_EQ(bytesOf(outside / "TEMP" / "TEST.TXT"), "precious") << "nothing written or deleted outside";
}

TEST_F(StartUp, DataFolderMovedElsewhereBehindALinkStartsAndWorks) {
    const fs::path fernoFolder = dataFolder.parent_path();
    // Both the data folder and its parent are tried in turn. Each round builds an installation,
    // moves the chosen folder away and links it back, then starts again through the link.
    for (const fs::path& linked : {dataFolder, fernoFolder}) {
        SCOPED_TRACE(linked.filename().string() + " moved and linked");
        fs::remove_all(home);
        fs::remove_all(tmp / "other-disk");
        host.answer(Answer::No);
        start();
        ASSERT_FALSE(host.quitCode_.has_value());
        const fs::path moved = tmp / "other-disk" / linked.filename();
        fs::create_directories(moved.parent_path());
        fs::rename(linked, moved);
        fs::create_directory_symlink(moved, linked);

        host.messages.clear();
        host.answer(Answer::No);
        start();
        EXPECT_FALSE(host.quitCode_.has_value());
        EXPECT_EQ(host.messageTexts(), (std::vector<std::string>{"请问是否现在更新开奖号,建议点  [是] ",
                                                                 "请点击第2项:<<历史成绩查看>> 就可以使用软件了"}));
        // The count reaching "2" shows the settings were read and written through the link.
        EXPECT_EQ(settingsOnDisk()[data::kStartCount], "2") << "the start is counted through the link";
        EXPECT_TRUE(fs::is_symlink(linked)) << "the person's link stays";
        // When the parent moved, the real data folder is inside it under its own name.
        const fs::path realData = linked == dataFolder ? moved : moved / dataFolder.filename();
        // symlink_status makes this fail if TEMP were a link rather than a real folder.
        EXPECT_TRUE(fs::is_directory(fs::symlink_status(realData / "QZQTEMP" / "TEMP")));
        // A scratch file written through the session must land in the real scratch folder behind
        // the link.
        auto copy = tools::writeNewScratchFile(prog->session, 1, "012 013 ");
        ASSERT_TRUE(copy.has_value()) << "the toolbox writes into the scratch folder";
        EXPECT_TRUE(fs::equivalent(copy->parent_path(), realData / "QZQTEMP" / "TEMP"));
        EXPECT_EQ(bytesOf(*copy), "012 013 ");
    }
}

TEST_F(StartUp, GameAndDataFolderComeFromTheFilesBesideTheProgram) {
    // The 3D data files are removed and the other installation is copied in without overwriting.
    // softtype6.txt then selects kind 5.
    for (const char* name : {"SET3DV90", "data3dV70", "check3dV70"}) fs::remove(programFolder / name);
    fs::copy(fs::path(FERNO_BINARY_DIR) / "install" / "ssc", programFolder,
             fs::copy_options::recursive | fs::copy_options::skip_existing);
    writeBytes(programFolder / "softtype6.txt", " 5 \r\n");
    fs::remove(programFolder / "dataNAME.txt");
    host.answer(Answer::No);
    start();
    EXPECT_EQ(prog->session.lotteryKind, 5);
    // With no dataNAME.txt, the data folder is the Ferno folder itself, and the kind-5 settings
    // file appears there.
    EXPECT_EQ(prog->session.dataFolder, home / "FernoData" / "Ferno") << "no name: the Ferno folder itself";
    EXPECT_TRUE(fs::exists(home / "FernoData" / "Ferno" / "SETSSCV90"));
    EXPECT_FALSE(host.quitCode_.has_value());
}

TEST_F(StartUp, DataRootThatCannotBeCreatedIsReported) {
    // A plain file where the data home belongs makes creating FernoData fail. The message names
    // the full path, and the start ends with code 1.
    writeBytes(home, "a file where the data home belongs");
    start();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "无法创建数据文件夹 " + (home / "FernoData").string());
    EXPECT_EQ(host.messages[0].icon, forms::Icon::Critical);
    EXPECT_EQ(host.quitCode_, 1);
}

TEST_F(StartUp, HelpOpensTheDocumentOfTheProgramFolder) {
    host.answer(Answer::No);
    start();
    host.opened.clear();
    // Page 8 is expected to open HELP.htm from the program folder.
    ShowPage(*prog, 8);
    EXPECT_EQ(host.opened, (std::vector<std::string>{(programFolder / "HELP.htm").string()}));
}

TEST_F(StartUp, ClosingTheMainWindowAsksWithCancelAsTheDefault) {
    host.answer(Answer::No);
    start();
    host.messages.clear();
    const std::string caption = form().control("jcFrames5").caption();
    host.answer(Answer::Cancel);
    // raiseForm returns true when the close is cancelled. defaultButton 1 makes the second button,
    // Cancel, the default. The window and the jcFrames5 caption stay unchanged.
    EXPECT_TRUE(form().raiseForm(forms::Event::QueryUnload)) << "Cancel keeps the window";
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "请问是否退出本软件!");
    EXPECT_EQ(host.messages[0].buttons, forms::Buttons::OKCancel);
    EXPECT_EQ(host.messages[0].icon, forms::Icon::Information);
    EXPECT_EQ(host.messages[0].defaultButton, 1);
    EXPECT_FALSE(host.quitting());
    EXPECT_TRUE(form().visible());
    EXPECT_EQ(form().control("jcFrames5").caption(), caption);

    // A second window is loaded so the OK branch can be seen closing every other window while
    // setting quit code 0.
    prog->cufa.load();
    host.answer(Answer::OK);
    EXPECT_FALSE(form().raiseForm(forms::Event::QueryUnload));
    EXPECT_EQ(host.quitCode_, 0);
    EXPECT_FALSE(prog->cufa.loaded()) << "every other window is closed";
}

}  // namespace
