// The lock of a data folder and the writes below it. A folder moved aside and replaced while it is
// held, at whichever file step of a write, takes none of that write: the write fails, or it had
// already landed whole in the folder that was copied into place.
#include "platform/folder_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/files.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;
using platform::FolderLock;

// The files of a folder by name, without the lock file and what stopped writes leave behind.
std::map<std::string, std::string> filesOf(const fs::path& folder) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (!platform::isTemporaryName(name) && name != platform::kFolderLockName) out[name] = platform::readFileOrEmpty(e.path());
    }
    return out;
}

// The folder is moved aside and a copy put in its place just before the write's n-th file step.
struct Replacement {
    fs::path folder;
    int stepsLeft = -1;
    bool done = false;
    std::map<std::string, std::string> copied;  // the new folder's files as they were put there
};
Replacement replacement;

void replaceAtStep() {
    if (replacement.stepsLeft-- != 0) return;
    const fs::path aside = replacement.folder.string() + ".aside";
    fs::rename(replacement.folder, aside);
    fs::copy(aside, replacement.folder, fs::copy_options::recursive);
    replacement.copied = filesOf(replacement.folder);
    replacement.done = true;
}

TEST(HeldFolder, AWriteIntoAFolderPutInPlaceOfTheHeldOneFailsOrHadLandedWhole) {
    struct Write {
        const char* what;
        std::function<bool(const fs::path& folder)> run;
        std::map<std::string, std::string> whole;  // the folder's files after the write
    };
    const std::vector<Write> writes = {
        {"writeFileAtomic", [](const fs::path& f) { return platform::writeFileAtomic(f / "a", "new a"); },
         {{"a", "new a"}, {"b", "old b"}}},
        {"writeFileAtomicBy",
         [](const fs::path& f) {
             return platform::writeFileAtomicBy(f / "a", [](const fs::path& tmp) {
                 std::ofstream(tmp, std::ios::binary) << "new a";
                 return true;
             });
         },
         {{"a", "new a"}, {"b", "old b"}}},
        {"writeNewFileAtomic", [](const fs::path& f) { return platform::writeNewFileAtomic(f / "c", "new c") == 1; },
         {{"a", "old a"}, {"b", "old b"}, {"c", "new c"}}},
        {"writeFilesTogether",
         [](const fs::path& f) { return platform::writeFilesTogether(f, {{"a", "new a"}, {"b", "new b"}}); },
         {{"a", "new a"}, {"b", "new b"}}},
    };
    for (const Write& w : writes) {
        for (int step = 0;; ++step) {
            SCOPED_TRACE(std::string(w.what) + ", the folder replaced before its file step " + std::to_string(step));
            ASSERT_LT(step, 100) << "the write never ran to its end";
            TempFolder temp;
            const fs::path folder = temp / "data";
            fs::create_directory(folder);
            ASSERT_TRUE(platform::writeFileAtomic(folder / "a", "old a"));
            ASSERT_TRUE(platform::writeFileAtomic(folder / "b", "old b"));
            FolderLock lock;
            ASSERT_EQ(lock.take(folder), FolderLock::Result::Taken);
            replacement = {folder, step, false, {}};
            platform::setFileStepHook(replaceAtStep);
            const bool written = w.run(folder);
            platform::setFileStepHook(nullptr);
            if (!replacement.done) {
                EXPECT_TRUE(written);
                EXPECT_EQ(filesOf(folder), w.whole);
                break;
            }
            if (written)
                EXPECT_EQ(filesOf(folder), w.whole) << "reported as written, but not in the folder at its path";
            else
                EXPECT_EQ(filesOf(folder), replacement.copied) << "a failed write changed the new folder";
        }
    }
}

TEST(HeldFolder, WritesBesideTheHeldFolderOrAfterItsReleaseGoOn) {
    TempFolder temp;
    const fs::path folder = temp / "data", beside = temp / "data-beside";
    fs::create_directory(folder);
    fs::create_directory(beside);
    FolderLock lock;
    ASSERT_EQ(lock.take(folder), FolderLock::Result::Taken);
    EXPECT_TRUE(platform::writeFileAtomic(folder / "a", "in place"));
    fs::rename(folder, temp / "aside");
    fs::create_directory(folder);
    EXPECT_FALSE(platform::writeFileAtomic(folder / "a", "replaced"));
    EXPECT_EQ(errno, ESTALE);
    EXPECT_FALSE(platform::fileExists(folder / "a"));
    EXPECT_TRUE(platform::writeFileAtomic(beside / "a", "a folder whose name begins alike"));
    lock.release();
    EXPECT_TRUE(platform::writeFileAtomic(folder / "a", "released"));
}

TEST(HeldFolder, ALockFileMadeWhereFoldersCannotBeLockedIsItsOwnersWhateverTheUmask) {
    TempFolder temp;
    platform::pretendFoldersCannotBeLocked(true);
    const mode_t before = ::umask(0277);
    {
        FolderLock lock;
        EXPECT_EQ(lock.take(temp.path), FolderLock::Result::Taken);
        FolderLock second;
        EXPECT_EQ(second.take(temp.path), FolderLock::Result::HeldByOther);
    }
    ::umask(before);
    platform::pretendFoldersCannotBeLocked(false);
    struct stat st {};
    ASSERT_EQ(::stat((temp / ".lock").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
}

}  // namespace
