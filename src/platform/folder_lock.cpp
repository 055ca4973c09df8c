#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace platform {

namespace fs = std::filesystem;

namespace {

std::atomic<bool> foldersUnlockable{false};

// 0 locked; otherwise errno (EWOULDBLOCK: another open of the file holds it).
int lockWithoutWaiting(int fd) {
    int rc;
    do rc = ::flock(fd, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    return rc == 0 ? 0 : errno;
}

// Opens the lock file of the folder without following a link, for writing where this user may
// and for reading otherwise: an flock needs no write right. A lock file made here is its folder
// owner's and 0600 whatever the umask, so that the person's later starts, also after a start as
// root, open it again. -1 where none can be opened or it is no plain file.
int openLockFile(const fs::path& folder) {
    const fs::path file = folder / kFolderLockName;
    constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK;  // a FIFO would block an open
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | kFlags, 0600);
    if (fd >= 0) {
        ::fchmod(fd, 0600);
        struct stat st {};
        if (::geteuid() == 0 && ::stat(folder.c_str(), &st) == 0 && st.st_uid != 0)
            (void)!::fchown(fd, st.st_uid, st.st_gid);
        return fd;
    }
    fd = ::open(file.c_str(), O_RDWR | kFlags);
    if (fd < 0) fd = ::open(file.c_str(), O_RDONLY | kFlags);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A line of the kernel's table of locks, "1: FLOCK  ADVISORY  WRITE 1234 fe:00:5678 0 EOF": the
// kind of lock, the process that placed it and the file as "device:inode", the numbers in hex.
struct LockLine {
    std::string kind, file;
    long long pid = 0;
    bool waiting = false;  // "->": a process waiting for the lock, not holding it
};
std::optional<LockLine> parseLockLine(const std::string& line) {
    LockLine l;
    l.waiting = line.find("->") != std::string::npos;
    std::istringstream fields(l.waiting ? line.substr(line.find("->") + 2) : line.substr(line.find(':') + 1));
    std::string mode, access;
    if (!(fields >> l.kind >> mode >> access >> l.pid >> l.file)) return std::nullopt;
    return l;
}

// The open file as the kernel's table of locks names it. Its device numbers need not be those of
// fstat (btrfs gives each subvolume numbers of its own), so a read lock of this descriptor's own,
// which no flock conflicts with, is placed for a moment and read back from the descriptor's
// fdinfo. Where that cannot be done, the numbers of fstat, in hex as the table writes them.
std::string nameInLockTable(int fd) {
    struct flock probe {};
    probe.l_type = F_RDLCK;
    probe.l_whence = SEEK_SET;
    if (::fcntl(fd, F_OFD_SETLK, &probe) == 0) {
        std::ifstream info("/proc/self/fdinfo/" + std::to_string(fd));
        std::string line, name;
        while (name.empty() && std::getline(info, line))
            if (line.rfind("lock:", 0) == 0)
                if (auto l = parseLockLine(line.substr(5)); l && l->kind == "OFDLCK") name = l->file;
        probe.l_type = F_UNLCK;
        ::fcntl(fd, F_OFD_SETLK, &probe);
        if (!name.empty()) return name;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) return {};
    char name[64];
    std::snprintf(name, sizeof name, "%02x:%02x:%llu", ::major(st.st_dev), ::minor(st.st_dev),
                  static_cast<unsigned long long>(st.st_ino));
    return name;
}

// The effective user id of a process, or -1 when it cannot be read.
long long userOfProcess(long long pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Uid:", 0) != 0) continue;
        std::istringstream ids(line.substr(4));
        long long real = -1, effective = -1;
        ids >> real >> effective;
        return ids ? effective : -1;
    }
    return -1;
}

// True where a process of this user holds an flock on the open file, by the kernel's table of
// locks. A holder that cannot be named counts as another user's.
bool heldByThisUser(int fd) {
    const std::string file = nameInLockTable(fd);
    if (file.empty()) return false;
    std::ifstream locks("/proc/locks");
    std::string line;
    while (std::getline(locks, line)) {
        auto l = parseLockLine(line);
        if (!l || l->waiting || l->kind != "FLOCK" || l->file != file) continue;
        if (l->pid > 0 && userOfProcess(l->pid) == static_cast<long long>(::geteuid())) return true;
    }
    return false;
}

// The folders that the locks of this process hold, each with the device and inode it had when
// locked.
struct HeldFolder {
    const FolderLock* lock;
    fs::path folder;
    dev_t device;
    ino_t inode;
};
std::mutex heldMutex;
std::vector<HeldFolder> heldFolders;

void rememberHeldFolder(const FolderLock* lock, const fs::path& folder, const struct stat& st) {
    std::error_code ec;
    fs::path normal = (folder.is_absolute() ? folder : fs::absolute(folder, ec)).lexically_normal();
    if (!normal.has_filename()) normal = normal.parent_path();  // "a/b/" is the folder b
    std::lock_guard<std::mutex> guard(heldMutex);
    heldFolders.push_back({lock, normal, st.st_dev, st.st_ino});
}

void forgetHeldFolder(const FolderLock* lock) {
    std::lock_guard<std::mutex> guard(heldMutex);
    std::erase_if(heldFolders, [lock](const HeldFolder& h) { return h.lock == lock; });
}

bool isBelow(const fs::path& p, const fs::path& folder) {
    auto at = p.begin();
    for (const auto& part : folder) {
        if (at == p.end() || *at != part) return false;
        ++at;
    }
    return true;
}

}  // namespace

FolderLock::Result FolderLock::take(const fs::path& folder) {
    release();
    struct stat folderStat {};
    if (!foldersUnlockable) {
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const int e = fd >= 0 ? lockWithoutWaiting(fd) : ENOLCK;
        if (e == 0) {
            // An earlier version's lock: held by a copy of this user, it keeps this one out.
            fileFd_ = openLockFile(folder);
            if (const int fe = fileFd_ >= 0 ? lockWithoutWaiting(fileFd_) : 0; fe != 0) {
                const bool otherCopy = fe == EWOULDBLOCK && heldByThisUser(fileFd_);
                ::close(fileFd_);
                fileFd_ = -1;
                if (otherCopy) {
                    ::close(fd);
                    return Result::HeldByOther;
                }
            }
            fd_ = fd;
            if (::fstat(fd, &folderStat) == 0) rememberHeldFolder(this, folder, folderStat);
            return Result::Taken;
        }
        if (fd >= 0) ::close(fd);
        if (e == EWOULDBLOCK) return Result::HeldByOther;
        // A folder that cannot be opened, or a file system that locks no folders (a network
        // share): the lock file below.
    }
    const int fd = openLockFile(folder);
    if (fd < 0) return Result::Unavailable;
    const int e = lockWithoutWaiting(fd);
    if (e != 0) {
        ::close(fd);
        return e == EWOULDBLOCK ? Result::HeldByOther : Result::Unavailable;
    }
    fd_ = fd;
    if (::stat(folder.c_str(), &folderStat) == 0) rememberHeldFolder(this, folder, folderStat);
    return Result::Taken;
}

void FolderLock::release() {
    forgetHeldFolder(this);
    // Closing the only descriptor of the open folder or file lets go of its lock.
    if (fileFd_ >= 0) ::close(fileFd_);
    if (fd_ >= 0) ::close(fd_);
    fd_ = fileFd_ = -1;
}

bool stillTheHeldFolder(const fs::path& p) {
    std::lock_guard<std::mutex> guard(heldMutex);
    if (heldFolders.empty()) return true;
    std::error_code ec;
    const fs::path normal = (p.is_absolute() ? p : fs::absolute(p, ec)).lexically_normal();
    for (const HeldFolder& h : heldFolders) {
        if (!isBelow(normal, h.folder)) continue;
        struct stat st {};
        if (::stat(h.folder.c_str(), &st) != 0 || st.st_dev != h.device || st.st_ino != h.inode) return false;
    }
    return true;
}

void pretendFoldersCannotBeLocked(bool on) { foldersUnlockable = on; }

}  // namespace platform
