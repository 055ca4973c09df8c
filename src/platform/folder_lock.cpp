#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

FolderLock::Result FolderLock::take(const std::filesystem::path& folder) {
    release();
    const std::filesystem::path file = folder / kFolderLockName;
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    // A folder that cannot take a new file may still hold the lock file of a running copy.
    if (fd < 0) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return Result::Unavailable;
    int rc;
    do rc = ::flock(fd, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const bool other = errno == EWOULDBLOCK;
        ::close(fd);
        return other ? Result::HeldByOther : Result::Unavailable;
    }
    fd_ = fd;
    return Result::Taken;
}

void FolderLock::release() {
    if (fd_ < 0) return;
    ::close(fd_);  // closing the only descriptor of the open file lets go of the lock
    fd_ = -1;
}

}  // namespace platform
