// One running copy of the program per data folder: an exclusive lock (flock) on the folder itself,
// held as long as the lock object lives. A copy that finds the lock taken must leave the folder's
// files alone, since start-up cleans up the temporaries that the other copy is writing. Nothing
// done to a file inside the folder (a lock file deleted, renamed over or made a link) can take
// the lock away, and the folders the program makes are its owner's alone, so no other user can
// reach the folder to hold it.
#pragma once

#include <filesystem>

namespace platform {

// The lock file's name, used only where the file system cannot lock a folder. The name stays the
// program's own in every folder: no download or write of the program may take it.
inline constexpr const char* kFolderLockName = ".lock";

class FolderLock {
public:
    enum class Result {
        Taken,        // this object holds the lock now
        HeldByOther,  // another process holds it: leave the folder alone
        Unavailable,  // the folder can be neither opened nor locked
    };

    FolderLock() = default;
    ~FolderLock() { release(); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock of the folder without waiting, letting go of any lock held before. Where the
    // file system locks no folders, a lock file in it (owner-only, opened for writing) serves
    // instead. The descriptor is not inherited by programs that this process starts.
    Result take(const std::filesystem::path& folder);
    void release();
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace platform
