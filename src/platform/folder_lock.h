// One running copy of the program per data folder: an exclusive lock (flock) on the folder itself,
// held as long as the lock object lives. A copy that finds the lock taken must leave the folder's
// files alone, since start-up cleans up the temporaries that the other copy is writing. Nothing
// done to a file inside the folder (a lock file deleted, renamed over or made a link) can take
// the lock away, and the folders the program makes are its owner's alone, so no other user can
// reach the folder to hold it.
//
// Earlier versions lock the file ".lock" in the folder instead; while one of them may still run,
// that file is locked too, so that neither lets the other in.
//
// The lock stays with the folder that was opened. Should the folder be moved aside and another
// put at its path while the program runs, the writes below that path are refused
// (stillTheHeldFolder), since a copy started since may hold the new folder.
#pragma once

#include <sys/types.h>

#include <filesystem>

namespace platform {

// The lock file's name: the lock of earlier versions, and the lock where the file system cannot
// lock a folder. The name stays the program's own in every folder: no download or write of the
// program may take it.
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

    // Takes the lock of the folder without waiting, letting go of any lock held before. Beside the
    // folder's own lock it takes that of the lock file (made where it is missing), which counts as
    // held by another copy only where a process of this user holds it: another user may have
    // locked an earlier version's lock file while its folders were open to all. A lock file that
    // is a link, a folder or cannot be opened is passed over. Where the file system locks no
    // folders, the lock file alone serves. The descriptors are not inherited by programs that this
    // process starts.
    Result take(const std::filesystem::path& folder);
    void release();
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;      // the folder, or the lock file where folders cannot be locked
    int fileFd_ = -1;  // the lock file beside the folder's own lock, where it could be locked
};

// False where p lies below a folder that a FolderLock of this process holds and the folder's path
// no longer leads to that folder (the same device and inode): a write there could land in a folder
// that another copy holds. One stat of the held folder for a path below it; true for any other p.
bool stillTheHeldFolder(const std::filesystem::path& p);

// Tests only: take() as on a file system that cannot lock folders. The program leaves it unset.
void pretendFoldersCannotBeLocked(bool on);

}  // namespace platform
