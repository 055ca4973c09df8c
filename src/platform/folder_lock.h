// One running copy of the program per data folder: an exclusive lock (flock) on a file in the
// folder, held as long as the lock object lives. A copy that finds the lock taken must leave the
// folder's files alone, since start-up cleans up the temporaries that the other copy is writing.
#pragma once

#include <filesystem>

namespace platform {

// The lock file's name in the locked folder.
inline constexpr const char* kFolderLockName = ".lock";

class FolderLock {
public:
    enum class Result {
        Taken,        // this object holds the lock now
        HeldByOther,  // another process holds it: leave the folder alone
        Unavailable,  // no lock file can be opened or locked there (a read-only folder)
    };

    FolderLock() = default;
    ~FolderLock() { release(); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock of the folder without waiting, letting go of any lock held before. Opening
    // an existing lock file changes nothing in it; the descriptor is not inherited by programs
    // that this process starts.
    Result take(const std::filesystem::path& folder);
    void release();
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace platform
