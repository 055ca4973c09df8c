// Two copies of the program on one data folder: a first copy, in a child process, held at each
// file step of its start and of a save while a second copy starts here. The second copy must end
// with one message and leave every file as it found it; a copy for another game runs beside it.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "app/assembly.h"
#include "app/program.h"
#include "app/startup.h"
#include "data/history_file.h"
#include "data/settings.h"
#include "filter/tolerance.h"
#include "installation_fixture.h"
#include "platform/files.h"
#include "platform/folder_lock.h"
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

    // The game's data folder: the folder below the data home that holds the settings file.
    fs::path dataFolder() const {
        for (const auto& e : fs::recursive_directory_iterator(install.home))
            if (e.path().filename() == "SET3DV90") return e.path().parent_path();
        return {};
    }

    // The first copy in a child process, held in the middle of its save (by default with its first
    // file staged) while whileHeld runs here; then it finishes the save, tells afterSave whether it
    // saved, and ends.
    void heldInItsSave(const std::function<void()>& whileHeld, int stepsIntoTheSave = 7,
                       const std::function<void(bool saved, Copy& first)>& afterSave = {}) {
        ASSERT_TRUE(testing_support::heldAtFileStep(
            1 << 30,
            [&] {
                Copy first(install.programFolder);
                first.host.answer(Answer::No);
                first.start();
                data::Session& s = first.prog->session;
                const std::string history = data::ReadHistoryText(s) + kSavedDraw;
                testing_support::fileStepsLeft = stepsIntoTheSave;
                const bool saved = data::SaveHistory(s, first.host, history);
                if (afterSave) afterSave(saved, first);
            },
            whileHeld));
    }

    // A copy started after the first has ended finds its save whole.
    void expectTheSaveOnDisk() {
        Copy later(install.programFolder);
        later.host.answer(Answer::No);
        later.start();
        EXPECT_FALSE(later.host.quitting());
        EXPECT_TRUE(later.prog->session.startupDone) << "the next start failed the history check";
        const std::string history = data::ReadHistoryText(later.prog->session);
        EXPECT_TRUE(history.ends_with(kSavedDraw)) << "the first copy's save is lost";
    }

    static constexpr const char* kSavedDraw = "2026225123";

    // The owner's start while another user holds what it can of the data home.
    void expectTheOwnerStarts() {
        Copy owner(install.programFolder);
        owner.host.answer(Answer::No);
        owner.start();
        EXPECT_FALSE(owner.host.quitting());
        EXPECT_TRUE(owner.prog->session.startupDone) << "the other user kept the owner out";
    }

    // A start that declines the update and ends, leaving the folders as the program makes them.
    void startOnce() {
        Copy once(install.programFolder);
        once.host.answer(Answer::No);
        once.start();
        ASSERT_TRUE(once.prog->session.startupDone);
    }

    // A second copy started while the first saves is refused, and the save is on disk afterwards.
    // Both copies run under the umask given; the copy that checks the save under the usual one.
    void secondCopyRefusedWhileTheFirstSaves(mode_t umask = 022) {
        const mode_t before = ::umask(umask);
        heldInItsSave([&] {
            Copy second(install.programFolder);
            second.start();
            expectRefused(second);
        });
        ::umask(before);
        expectTheSaveOnDisk();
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

TEST_F(OneCopyPerDataFolder, SecondCopyIsRefusedWhateverIsDoneToALockFileInTheFolder) {
    // Clean-up and sync tools delete, replace and link files of a folder; the lock must not go
    // with them.
    struct Case {
        const char* what;
        std::function<void(const fs::path& lock)> change;
    };
    const fs::path elsewhere = install.root / "elsewhere";
    const std::vector<Case> cases = {
        {"deleted", [](const fs::path& lock) { fs::remove(lock); }},
        {"renamed over",
         [](const fs::path& lock) {
             ASSERT_TRUE(platform::writeFileAtomic(lock.parent_path() / "other", "x"));
             fs::rename(lock.parent_path() / "other", lock);
         }},
        {"replaced by a folder",
         [](const fs::path& lock) {
             fs::remove(lock);
             fs::create_directory(lock);
         }},
        {"replaced by a link",
         [&](const fs::path& lock) {
             fs::remove(lock);
             ASSERT_TRUE(platform::writeFileAtomic(elsewhere, "x"));
             fs::create_symlink(elsewhere, lock);
         }},
        {"replaced by a link to nowhere",
         [&](const fs::path& lock) {
             fs::remove(lock);
             fs::create_symlink(install.root / "nowhere", lock);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("the lock file ") + c.what + " while the first copy saves");
        fs::remove_all(install.home);
        heldInItsSave([&] {
            c.change(dataFolder() / ".lock");
            Copy second(install.programFolder);
            second.start();
            expectRefused(second);
        });
        expectTheSaveOnDisk();
    }
}

TEST_F(OneCopyPerDataFolder, LinkInTheLockFilesPlaceBeforeAnyCopyRuns) {
    {
        Copy once(install.programFolder);
        once.host.answer(Answer::No);
        once.start();
    }
    const fs::path lock = dataFolder() / ".lock";
    fs::remove(lock);
    fs::create_symlink(install.root / "nowhere", lock);
    heldInItsSave([&] {
        Copy second(install.programFolder);
        second.start();
        expectRefused(second);
    });
    expectTheSaveOnDisk();
}

// Runs hold in a child process, which tells this process what hold answered and waits; whileHeld
// runs here meanwhile with that answer, and the child ends after it. Nothing runs here when the
// child ended untold. The child's exit status: 0, 3 when it could not tell, or hold's own exit.
int whileAChildHolds(const std::function<char()>& hold, const std::function<void(char answer)>& whileHeld) {
    int ready[2], done[2];
    if (::pipe(ready) != 0) return -1;
    if (::pipe(done) != 0) {
        ::close(ready[0]);
        ::close(ready[1]);
        return -1;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(ready[0]);
        ::close(done[1]);
        char c = hold();
        if (::write(ready[1], &c, 1) != 1) ::_exit(3);
        (void)!::read(done[0], &c, 1);
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(done[0]);
    char c = 0;
    if (::read(ready[0], &c, 1) == 1) whileHeld(c);
    ::close(done[1]);
    ::close(ready[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

// Another local user opens and locks whatever of the data home it can reach, in a child process
// under its own user and group ids, and holds it while the owner starts here.
void heldByAnotherUser(const fs::path& home, bool onlyTheLockFile, const std::function<void()>& whileHeld) {
    bool started = false;
    const int status = whileAChildHolds(
        [&] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
            auto lockAll = [&](const fs::path& p, bool folder) {
                const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC | (folder ? O_DIRECTORY : 0));
                if (fd < 0) return;  // the descriptors stay open until the child ends
                ::flock(fd, LOCK_EX | LOCK_NB);
                struct flock range {};
                range.l_type = F_RDLCK;
                range.l_whence = SEEK_SET;
                if (!folder) ::fcntl(fd, F_OFD_SETLK, &range);
            };
            std::error_code ec;
            for (auto it = fs::recursive_directory_iterator(home, fs::directory_options::skip_permission_denied, ec);
                 !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
                const bool folder = it->is_directory(ec);
                if (onlyTheLockFile ? it->path().filename() == ".lock" : true) lockAll(it->path(), folder);
                // A lock file of its own where it may create one.
                if (folder && !onlyTheLockFile) lockAll(it->path() / ".lock", false);
            }
            return 'r';
        },
        [&](char) {
            started = true;
            whileHeld();
        });
    ASSERT_TRUE(started) << "the other user's process could not start";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 2 && WEXITSTATUS(status) != 3);
}

TEST_F(OneCopyPerDataFolder, AnotherUserCannotKeepTheOwnerFromStarting) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to run a process under another user id";
    // Folders that any user may walk through, as a home folder under the umask 022 is.
    fs::permissions(install.root, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec);
    auto firstStart = [&] {
        fs::remove_all(install.home);
        Copy once(install.programFolder);
        once.host.answer(Answer::No);
        once.start();
        ASSERT_TRUE(once.prog->session.startupDone);
        ::chmod(install.home.c_str(), 0755);
    };
    auto ownerStarts = [&] { expectTheOwnerStarts(); };

    {
        SCOPED_TRACE("the folders as the program makes them");
        firstStart();
        heldByAnotherUser(install.home, false, ownerStarts);
    }
    {
        // An earlier version made its folders with the umask and the lock file readable by all.
        SCOPED_TRACE("an earlier version's folders and lock file");
        firstStart();
        for (const auto& e : fs::recursive_directory_iterator(install.home))
            if (e.is_directory()) ::chmod(e.path().c_str(), 0755);
        ::chmod(install.home.c_str(), 0755);
        ::chmod((install.home / "FernoData").c_str(), 0755);
        const fs::path lock = dataFolder() / ".lock";
        ASSERT_TRUE(platform::writeFileAtomic(lock, ""));
        ::chmod(lock.c_str(), 0644);
        heldByAnotherUser(install.home, true, ownerStarts);
        EXPECT_EQ(fs::status(install.home / "FernoData").permissions() & fs::perms::all, fs::perms::owner_all)
            << "the data root is the owner's alone from this start on";
    }
}

// An earlier version's lock, played as that version takes it: the lock file opened for writing
// and created where missing, or for reading where it cannot be written, and locked. 0 when it
// took the lock, otherwise errno; fd holds the open file.
int lockAsAnEarlierVersion(const fs::path& folder, int& fd) {
    const fs::path file = folder / ".lock";
    fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return errno;
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
}

// A running copy of an earlier version in a child process, holding its lock while whileHeld runs.
void earlierVersionRunning(const fs::path& folder, const std::function<void()>& whileHeld) {
    bool told = false;
    whileAChildHolds(
        [&] {
            int fd = -1;
            return lockAsAnEarlierVersion(folder, fd) == 0 ? 'l' : 'n';
        },
        [&](char answer) {
            told = true;
            EXPECT_EQ(answer, 'l') << "the earlier version could not take its lock";
            if (answer == 'l') whileHeld();
        });
    EXPECT_TRUE(told);
}

TEST_F(OneCopyPerDataFolder, ACopyOfAnEarlierVersionAndOneOfThisVersionNeverRunTogether) {
    {
        SCOPED_TRACE("the earlier version runs first");
        startOnce();
        earlierVersionRunning(dataFolder(), [&] {
            const auto before = everything(install.home);
            Copy second(install.programFolder);
            second.start();
            expectRefused(second);
            EXPECT_EQ(everything(install.home), before) << "this version changed the earlier one's folder";
        });
    }
    {
        SCOPED_TRACE("this version runs first, held in its save");
        fs::remove_all(install.home);
        heldInItsSave([&] {
            int fd = -1;
            EXPECT_EQ(lockAsAnEarlierVersion(dataFolder(), fd), EWOULDBLOCK) << "the earlier version would run beside it";
            if (fd >= 0) ::close(fd);
        });
        expectTheSaveOnDisk();
    }
}

TEST_F(OneCopyPerDataFolder, ALockFileThatCannotBeUsedLeavesTheFolderLockToDecide) {
    startOnce();
    const fs::path lock = dataFolder() / ".lock";
    const fs::path heldElsewhere = install.root / "held-elsewhere";
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Case> cases = {
        {"a folder", [&] { fs::create_directory(lock); }},
        {"a link to nowhere", [&] { fs::create_symlink(install.root / "nowhere", lock); }},
        // A copy of this user holds the file that the link leads to: no link is followed.
        {"a link to a file that a copy of this user holds locked", [&] { fs::create_symlink(heldElsewhere / ".lock", lock); }},
    };
    fs::create_directory(heldElsewhere);
    earlierVersionRunning(heldElsewhere, [&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string("the lock file is ") + c.what);
            fs::remove_all(lock);
            c.make();
            {
                Copy alone(install.programFolder);
                alone.host.answer(Answer::No);
                alone.start();
                EXPECT_FALSE(alone.host.quitting());
                EXPECT_TRUE(alone.prog->session.startupDone);
            }
            secondCopyRefusedWhileTheFirstSaves();
        }
    });
}

TEST_F(OneCopyPerDataFolder, AFolderPutInPlaceOfTheRunningCopysDataFolderTakesNoneOfItsWrites) {
    startOnce();
    const fs::path folder = dataFolder();
    const fs::path movedAside = folder.string() + ".moved";
    const fs::path firstSaid = install.root / "first-copy-said";
    std::unique_ptr<Copy> second;
    std::map<std::string, std::string> secondsFolder;
    heldInItsSave(
        [&] {
            // A restore or a sync tool moves the folder aside and puts a copy in its place; a
            // copy started now holds the new folder.
            fs::rename(folder, movedAside);
            fs::copy(movedAside, folder, fs::copy_options::recursive);
            second = std::make_unique<Copy>(install.programFolder);
            second->host.answer(Answer::No);
            second->start();
            EXPECT_FALSE(second->host.quitting());
            EXPECT_TRUE(second->prog->session.startupDone);
            secondsFolder = everything(folder);
        },
        0,  // held before the save's first file step
        [&](bool saved, Copy& first) {
            // What the save told: its result and its last message.
            std::string said = saved ? "saved" : "failed";
            if (!first.host.messages.empty()) said += "\n" + first.host.messages.back().text;
            platform::writeFileAtomic(firstSaid, said);
        });
    EXPECT_EQ(platform::readFileOrEmpty(firstSaid), std::string("failed\n") + data::kSaveFailedMessage)
        << "the first copy reported a save into a folder it no longer holds";
    EXPECT_EQ(everything(folder), secondsFolder) << "the first copy wrote into the second's folder";
    EXPECT_FALSE(data::ReadHistoryText(second->prog->session).ends_with(kSavedDraw));
}

// A linked data folder, a layout the program supports, whose folder another user could reach.
TEST_F(OneCopyPerDataFolder, AnotherUserCannotHoldTheLockThroughALinkedDataFolder) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to run a process under another user id";
    const auto openToAll = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                           fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(install.root, openToAll);
    auto ownerStarts = [&] { expectTheOwnerStarts(); };
    auto everyFolderOpenToAll = [&](const fs::path& top) {
        fs::permissions(top, openToAll);
        for (const auto& e : fs::recursive_directory_iterator(top))
            if (e.is_directory() && !e.is_symlink()) fs::permissions(e.path(), openToAll);
    };
    {
        SCOPED_TRACE("the game's data folder a link to a folder the person made under the umask 022");
        fs::remove_all(install.home);
        ownerStarts();
        const fs::path folder = dataFolder();
        const fs::path shared = install.root / "shared";
        fs::create_directory(shared);
        fs::rename(folder, shared / folder.filename());
        everyFolderOpenToAll(shared);
        fs::create_directory_symlink(shared / folder.filename(), folder);
        ownerStarts();
        heldByAnotherUser(shared, false, ownerStarts);
        EXPECT_EQ(fs::status(shared / folder.filename()).permissions() & fs::perms::all, fs::perms::owner_all);
    }
    {
        SCOPED_TRACE("the data root a link to an earlier version's installation");
        fs::remove_all(install.home);
        ownerStarts();
        const fs::path earlier = install.root / "earlier";
        fs::create_directory(earlier);
        fs::rename(install.home / "FernoData", earlier / "FernoData");
        everyFolderOpenToAll(earlier);
        fs::create_directory_symlink(earlier / "FernoData", install.home / "FernoData");
        ownerStarts();
        heldByAnotherUser(earlier, false, ownerStarts);
    }
}

// Where the file system cannot lock a folder, the lock file alone keeps a second copy out.
class OneCopyWhereFoldersCannotBeLocked : public OneCopyPerDataFolder {
protected:
    void SetUp() override { platform::pretendFoldersCannotBeLocked(true); }
    void TearDown() override { platform::pretendFoldersCannotBeLocked(false); }

    // Runs the work as the person who owns the data: here, or where this process is root (which
    // may open any file) in a child process under another user id that owns the installation.
    void asThePerson(const std::function<void()>& work) {
        if (::geteuid() != 0) return work();
        // Every file is the person's but the lock file, which stays as it was made.
        for (const auto& e : fs::recursive_directory_iterator(install.root))
            if (e.path().filename() != ".lock") {
                ASSERT_EQ(::lchown(e.path().c_str(), kPerson, kPerson), 0);
            }
        ASSERT_EQ(::chown(install.root.c_str(), kPerson, kPerson), 0);
        const pid_t pid = ::fork();
        if (pid == 0) {
            if (::setgroups(0, nullptr) != 0 || ::setgid(kPerson) != 0 || ::setuid(kPerson) != 0) ::_exit(2);
            work();
            ::_exit(::testing::Test::HasFailure() ? 1 : 0);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the person's run failed (status " << status << ")";
    }

    static constexpr uid_t kPerson = 65534;
};

TEST_F(OneCopyWhereFoldersCannotBeLocked, ALockFileThatCannotBeWrittenStillKeepsTheSecondCopyOut) {
    {
        SCOPED_TRACE("the person's lock file made 0400");
        asThePerson([&] {
            startOnce();
            ASSERT_EQ(::chmod((dataFolder() / ".lock").c_str(), 0400), 0);
            secondCopyRefusedWhileTheFirstSaves();
        });
    }
    {
        SCOPED_TRACE("a umask that leaves the owner no write right");
        fs::remove_all(install.home);
        asThePerson([&] {
            startOnce();
            fs::remove(dataFolder() / ".lock");  // made again under the umask
            secondCopyRefusedWhileTheFirstSaves(0277);
        });
    }
}

TEST_F(OneCopyWhereFoldersCannotBeLocked, ALockFileThatAStartAsRootLeftKeepsTheSecondCopyOut) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to start the program as root";
    {
        SCOPED_TRACE("the earlier version's lock file, made by root under the umask 022");
        asThePerson([&] { startOnce(); });
        const fs::path lock = dataFolder() / ".lock";
        fs::remove(lock);
        const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_EXCL, 0644);
        ASSERT_GE(fd, 0);
        ::close(fd);
        asThePerson([&] { secondCopyRefusedWhileTheFirstSaves(); });
    }
    {
        SCOPED_TRACE("the lock file made by this version started as root");
        fs::remove_all(install.home);
        asThePerson([&] { startOnce(); });
        const fs::path lock = dataFolder() / ".lock";
        fs::remove(lock);
        const mode_t before = ::umask(0277);
        startOnce();
        ::umask(before);
        struct stat st {};
        ASSERT_EQ(::stat(lock.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, kPerson);
        EXPECT_EQ(st.st_mode & 07777, 0600u);
        asThePerson([&] { secondCopyRefusedWhileTheFirstSaves(); });
    }
}

}  // namespace
