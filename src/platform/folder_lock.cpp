#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

namespace {

// 0 locked; otherwise errno (EWOULDBLOCK: another open of the file holds it).
int lockWithoutWaiting(int fd) {
    int rc;
    do rc = ::flock(fd, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    return rc == 0 ? 0 : errno;
}

}  // namespace

FolderLock::Result FolderLock::take(const std::filesystem::path& folder) {
    release();
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        const int e = lockWithoutWaiting(fd);
        if (e == 0) {
            fd_ = fd;
            return Result::Taken;
        }
        ::close(fd);
        if (e == EWOULDBLOCK) return Result::HeldByOther;
        // A file system that locks no folders (a network share): the lock file below.
    }
    const std::filesystem::path file = folder / kFolderLockName;
    fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return Result::Unavailable;
    const int e = lockWithoutWaiting(fd);
    if (e != 0) {
        ::close(fd);
        return e == EWOULDBLOCK ? Result::HeldByOther : Result::Unavailable;
    }
    fd_ = fd;
    return Result::Taken;
}

void FolderLock::release() {
    if (fd_ < 0) return;
    ::close(fd_);  // closing the only descriptor of the open folder or file lets go of the lock
    fd_ = -1;
}

}  // namespace platform
