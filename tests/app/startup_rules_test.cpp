// The small rules of start-up: the files beside the program, the scratch folder, the counts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "app/startup.h"
#include "platform/files.h"

using namespace app;
namespace fs = std::filesystem;

namespace {

// Each TempDir is a fresh folder made by mkdtemp from the template and removed with its contents
// on destruction. The error_code overload of remove_all keeps a failed removal from throwing out
// of the destructor.
struct TempDir {
    fs::path path;
    TempDir() {
        std::string tmpl = (fs::temp_directory_path() / "ferno-startup-XXXXXX").string();
        path = mkdtemp(tmpl.data());
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// Missing parent folders are created first, so one call can write a nested path such as
// scratch/old/work.txt. Binary mode lets "\r\n" reach the file unchanged.
void writeBytes(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

// The cases expect only the first line to count, with surrounding spaces allowed: " 5 " gives 5
// and "2\r\nother" gives 2. "05", "5.0", "3", "10", an empty file, an empty first line and a
// missing file all give 0.
TEST(FilesBesideTheProgram, GameFileChoosesTheGame) {
    struct Case {
        const char* content;  // nullptr: no file
        int kind;
    } cases[] = {
        {" 5 ", 5}, {"1\r\n", 1}, {"2\r\nother", 2}, {"5", 5},     {"05", 0},    {"5.0", 0},
        {"3", 0},   {"10", 0},    {"", 0},           {"\r\n1", 0}, {nullptr, 0},
    };
    for (const auto& c : cases) {
        // A new folder per case keeps one case's file from leaking into the next, which the
        // nullptr case relies on.
        TempDir dir;
        if (c.content) writeBytes(dir.path / "softtype6.txt", c.content);
        EXPECT_EQ(readLotteryKind(dir.path), c.kind) << (c.content ? c.content : "(no file)");
    }
}

// A name is kept only when it is a single plain folder name. "..", a path climbing out, an
// absolute path, a backslash, a drive-style colon and a missing file all give an empty name. The
// first case expects only the first line to be read, with the GBK bytes on disk converted to the
// name given.
TEST(FilesBesideTheProgram, DataNameIsUsedOnlyWhenItIsOnePlainFolderName) {
    struct Case {
        const char* content;
        const char* name;
    } cases[] = {
        {"3D\xCA\xFD\xBE\xDD\r\nmore", "3D数据"},  // GBK on disk
        {"abc", "abc"},
        {"", ""},
        {"..", ""},
        {"../outside", ""},
        {"/etc", ""},
        {"a\\b", ""},
        {"C:x", ""},
        {nullptr, ""},
    };
    for (const auto& c : cases) {
        TempDir dir;
        if (c.content) writeBytes(dir.path / "dataNAME.txt", c.content);
        EXPECT_EQ(readDataFolderName(dir.path), c.name) << (c.content ? c.content : "(no file)");
    }
}

TEST(ScratchFolder, IsEmptiedWithoutFollowingLinks) {
    TempDir dir;
    const fs::path root = dir.path / "FernoData";
    const fs::path scratch = root / "Ferno" / "QZQTEMP" / "TEMP";
    const fs::path outside = dir.path / "outside";
    writeBytes(outside / "keep.txt", "precious");
    writeBytes(scratch / "old" / "work.txt", "old work");
    // The link inside the scratch folder points at a folder that must survive, so emptying has to
    // delete the link itself rather than descend through it.
    fs::create_directory_symlink(outside, scratch / "link");

    EXPECT_TRUE(emptyScratchFolder(root, scratch));
    EXPECT_TRUE(fs::is_directory(scratch));
    EXPECT_TRUE(fs::is_empty(scratch));
    EXPECT_TRUE(fs::exists(outside / "keep.txt")) << "the link was removed, not followed";

    // The scratch folder itself as a link: the link goes, its target stays.
    fs::remove(scratch);
    // The scratch path itself is now a link. The call is expected to succeed and leave a non-link
    // at that path while the target's file stays.
    fs::create_directory_symlink(outside, scratch);
    EXPECT_TRUE(emptyScratchFolder(root, scratch));
    EXPECT_FALSE(fs::is_symlink(scratch));
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));
}

TEST(ScratchFolder, LeavesAnythingOutsideTheDataRootAlone) {
    TempDir dir;
    const fs::path root = dir.path / "FernoData";
    const fs::path outside = dir.path / "outside";
    writeBytes(outside / "TEMP" / "keep.txt", "precious");
    fs::create_directories(root / "Ferno");
    fs::create_directory_symlink(outside, root / "Ferno" / "QZQTEMP");

    // Each call is refused with false: a link on the way from root to scratch, a scratch path
    // outside the root, one that only gets outside through "..", and the root itself. None of them
    // may touch keep.txt.
    EXPECT_FALSE(emptyScratchFolder(root, root / "Ferno" / "QZQTEMP" / "TEMP")) << "a link on the way";
    EXPECT_FALSE(emptyScratchFolder(root, outside / "TEMP"));
    EXPECT_FALSE(emptyScratchFolder(root, root / ".." / "outside" / "TEMP"));
    EXPECT_FALSE(emptyScratchFolder(root, root));
    EXPECT_TRUE(fs::exists(outside / "TEMP" / "keep.txt"));
}

TEST(ScratchFolder, TempFolderCheckNeedsTwentyBytes) {
    TempDir dir;
    const std::string group6 = "012 013 014 015 \r\n";
    // The check is expected to pass with the longer group text and leave no TEST.TXT behind. A
    // shorter text or a missing folder makes it fail.
    EXPECT_TRUE(tempFolderCheck(dir.path, group6));
    EXPECT_FALSE(fs::exists(dir.path / "TEST.TXT")) << "the test file is deleted";
    EXPECT_FALSE(tempFolderCheck(dir.path, "012 013 014 \r\n")) << "16 bytes";
    EXPECT_FALSE(tempFolderCheck(dir.path / "missing", group6));
}

TEST(StartRules, CountsResolutionAndPlacement) {
    // A leading number after spaces is read and the rest ignored; an empty text counts as 0. For
    // example, " 7 starts" reads 7 and gives "8".
    EXPECT_EQ(nextStartCount(""), "1");
    EXPECT_EQ(nextStartCount("0"), "1");
    EXPECT_EQ(nextStartCount("161"), "162");
    EXPECT_EQ(nextStartCount(" 7 starts"), "8");

    auto screen = [](double w, double h) { return forms::ScreenInfo{w * 15, h * 15, 15, 15}; };
    // The hint is wanted whenever either side falls below 1024 x 768, so 1023 wide or 767 high is
    // enough.
    EXPECT_FALSE(needsResolutionHint(screen(1024, 768)));
    EXPECT_TRUE(needsResolutionHint(screen(1023, 768)));
    EXPECT_TRUE(needsResolutionHint(screen(1280, 767)));

    // The left edge is half the difference: (15360 - 15060) / 2 = 150. When the difference is
    // exactly 0, it becomes a sixth of the first value instead, 12050 / 6.
    EXPECT_EQ(mainWindowLeft(15360, 15060), 150);
    EXPECT_EQ(mainWindowLeft(12050, 12050), 12050.0 / 6) << "exactly 0 becomes a sixth of the screen";
}

}  // namespace
