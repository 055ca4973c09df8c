#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "platform/folder_lock.h"
#include "platform/gbk.h"

namespace platform {

std::optional<std::string> readFile(const fs::path& p) {
    std::error_code ec;
    if (!fs::is_regular_file(p, ec)) return std::nullopt;
    // Read straight into a buffer of the file's size: a history or cache of megabytes is copied
    // once, not grown and copied again through a stream. A file that grows meanwhile is read to
    // its end.
    const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    std::string out;
    if (::fstat(fd, &st) == 0 && st.st_size > 0) out.resize(static_cast<std::size_t>(st.st_size));
    std::size_t have = 0;
    for (;;) {
        if (have == out.size()) out.resize(out.size() + 65536);
        const ssize_t n = ::read(fd, out.data() + have, out.size() - have);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        have += static_cast<std::size_t>(n);
    }
    ::close(fd);
    out.resize(have);
    return out;
}

std::string readFileOrEmpty(const fs::path& p) { return readFile(p).value_or(std::string()); }

namespace {

FileStepHook stepHook = nullptr;

void step() {
    if (stepHook) stepHook();
}

// False, with errno ESTALE, where the folder lies below a locked data folder whose path now
// leads to another folder: the write must not land in a folder that another copy may hold.
bool inPlace(const fs::path& folder) {
    if (stillTheHeldFolder(folder)) return true;
    errno = ESTALE;
    return false;
}

// The note of a group of writeFilesTogether: the names of its files, one a line.
constexpr const char* kGroupNote = ".replace-together";
constexpr const char* kStagedSuffix = ".staged";
constexpr const char* kTemporaryMark = ".tmp-";
constexpr std::size_t kTemporaryTail = 11;  // ".tmp-" and the six characters of mkstemp

fs::path stagedPath(const fs::path& folder, const std::string& name) { return folder / ("." + name + kStagedSuffix); }

bool writeAll(int fd, std::string_view bytes) {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        step();
        ssize_t n = ::write(fd, data, left);
        if (n <= 0) return false;
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Renames the staged files of the group that the note names over their targets, then removes
// the note. A name whose staged file is gone was renamed before. False, with the note kept for
// the next try, when a rename fails.
bool finishGroup(const fs::path& folder) {
    if (!inPlace(folder)) return false;  // the note in its place is not this group's
    const fs::path note = folder / kGroupNote;
    auto names = readFile(note);
    if (!names) return true;
    bool ok = true;
    std::size_t pos = 0;
    while (pos < names->size()) {
        std::size_t end = names->find('\n', pos);
        if (end == std::string::npos) end = names->size();
        const std::string name = names->substr(pos, end - pos);
        pos = end + 1;
        if (!isPlainName(name)) continue;
        const fs::path staged = stagedPath(folder, name);
        if (!fileExists(staged)) {
            if (!inPlace(folder)) return false;  // not renamed before: in a folder put in its place
            continue;
        }
        step();
        if (!inPlace(folder)) return false;
        if (std::rename(staged.c_str(), (folder / name).c_str()) != 0) ok = false;
    }
    if (!ok) return false;
    step();
    std::error_code ec;
    fs::remove(note, ec);
    return true;
}

// Creates the temporary of a write of target. mkostemp would make it 0600 whatever the umask, so
// the name is drawn here and the file created with 0666, which the umask narrows as for any new
// file; when modeOf exists, the temporary takes its mode instead, so that replacing a file keeps
// who may read it.
int createTemporary(const fs::path& target, const fs::path& modeOf, fs::path& tmp) {
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    fs::path dir = target.parent_path();
    if (dir.empty()) dir = ".";
    std::string name(1, '.');  // appended, not joined: GCC 12 misreads the join as overlapping copies
    name += target.filename().string();
    name += kTemporaryMark;
    std::random_device random;
    step();
    if (!inPlace(dir)) return -1;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string drawn = name;
        for (int i = 0; i < 6; ++i) drawn += kLetters[random() % (sizeof kLetters - 1)];
        const fs::path path = dir / drawn;
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return -1;
        }
        struct stat st {};
        if (::stat(modeOf.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::fchmod(fd, st.st_mode & 0777);
        tmp = path;
        return fd;
    }
    return -1;
}

}  // namespace

void setFileStepHook(FileStepHook hook) { stepHook = hook; }

int createTemporaryBeside(const fs::path& target, fs::path& tmp) { return createTemporary(target, target, tmp); }

bool isTemporaryName(const std::string& name) {
    if (name.size() < 2 || name[0] != '.') return false;
    if (endsWith(name, kStagedSuffix) && name.size() > 1 + std::string(kStagedSuffix).size()) return true;
    return name.size() > 1 + kTemporaryTail && name.compare(name.size() - kTemporaryTail, 5, kTemporaryMark) == 0;
}

namespace {

// Gives a finished temporary its target's name only where none stands; false with EEXIST when
// the name is taken.
bool renameWhereFree(const fs::path& tmp, const fs::path& p) {
    if (::renameat2(AT_FDCWD, tmp.c_str(), AT_FDCWD, p.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return false;
    // A file system without that rename: a second link takes a name only where it is free.
    if (::link(tmp.c_str(), p.c_str()) != 0) return false;
    ::unlink(tmp.c_str());
    return true;
}

// Fills a new temporary beside p (with the mode of modeOf where that exists), syncs and closes it
// and gives it p's name: over what stands there, or only where nothing does. 1 done, 0 the name is
// taken, -1 failed; the temporary stays only when done, and errno tells a failed file step.
int writeThroughTemporary(const fs::path& p, const std::function<bool(int fd, const fs::path& tmp)>& fill, bool replace,
                          const fs::path& modeOf) {
    fs::path tmp;
    int fd = createTemporary(p, modeOf, tmp);
    if (fd < 0) return -1;
    bool ok = fill(fd, tmp);
    step();
    if (ok && ::fsync(fd) != 0) ok = false;
    step();
    if (::close(fd) != 0) ok = false;
    int result = ok ? 1 : -1;
    if (ok) {
        step();
        if (!inPlace(p.parent_path())) result = -1;
        else if (replace ? std::rename(tmp.c_str(), p.c_str()) != 0 : !renameWhereFree(tmp, p))
            result = !replace && errno == EEXIST ? 0 : -1;
    }
    if (result != 1) {
        const int e = errno;
        ::unlink(tmp.c_str());
        errno = e;
    }
    return result;
}

// writeFileAtomic with the mode of modeOf: a staged file of a group takes that of its target.
bool writeAtomic(const fs::path& p, std::string_view bytes, const fs::path& modeOf) {
    return writeThroughTemporary(
               p, [&](int fd, const fs::path&) { return writeAll(fd, bytes); }, true, modeOf) == 1;
}

}  // namespace

bool writeFileAtomic(const fs::path& p, std::string_view bytes) { return writeAtomic(p, bytes, p); }

bool writeFileAtomicBy(const fs::path& p, const std::function<bool(const fs::path& tmp)>& write) {
    return writeThroughTemporary(
               p,
               [&](int, const fs::path& tmp) {
                   step();
                   return write(tmp);
               },
               true, p) == 1;
}

int writeNewFileAtomic(const fs::path& p, const std::string& bytes) {
    return writeThroughTemporary(
        p, [&](int fd, const fs::path&) { return writeAll(fd, bytes); }, false, p);
}

bool writeFilesTogether(const fs::path& folder, const std::vector<NamedBytes>& files) {
    std::vector<std::string> names;
    for (const auto& f : files) {
        std::error_code ec;
        if (!isPlainName(f.name) || f.name.find_first_of("\r\n") != std::string::npos) return false;
        // The names of the group's own writes: a file under one would be staged where another
        // file of the group is staged, renamed over by it, or removed as a leftover.
        if (isTemporaryName(f.name) || f.name == kGroupNote || f.name == kFolderLockName) return false;
        if (std::find(names.begin(), names.end(), f.name) != names.end()) return false;
        if (fs::is_directory(fs::symlink_status(folder / f.name, ec))) return false;
        names.push_back(f.name);
    }
    // A group of this run that stopped half way is completed first, so that its note cannot
    // name files of this one.
    if (!finishGroup(folder)) return false;  // also where the folder is no longer in its place

    std::vector<fs::path> staged;
    auto discard = [&] {
        std::error_code ec;
        for (const auto& p : staged) fs::remove(p, ec);
    };
    for (const auto& f : files) {
        staged.push_back(stagedPath(folder, f.name));
        if (!writeAtomic(staged.back(), f.bytes, folder / f.name)) {
            discard();
            return false;
        }
    }
    std::string note;
    for (const auto& name : names) note += name + "\n";
    if (!writeFileAtomic(folder / kGroupNote, note)) {
        discard();
        return false;
    }
    return finishGroup(folder);
}

void finishInterruptedWrites(const fs::path& folder) {
    finishGroup(folder);
    std::error_code ec;
    std::vector<fs::path> leftovers;
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (isTemporaryName(e.path().filename().string()) && !fs::is_directory(e.symlink_status(ec)))
            leftovers.push_back(e.path());
    for (const auto& p : leftovers) fs::remove(p, ec);
}

std::optional<std::string> readTextGbk(const fs::path& p) {
    auto bytes = readFile(p);
    if (!bytes) return std::nullopt;
    return fromGbk(*bytes);
}

bool writeTextGbkAtomic(const fs::path& p, const std::string& utf8) { return writeFileAtomic(p, toGbk(utf8)); }

bool fileExists(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

bool dirExists(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

bool makeOwnFolder(const fs::path& p) {
    const fs::path folder = p.has_filename() ? p : p.parent_path();  // "a/b/" names the folder b
    std::error_code ec;
    if (folder.has_parent_path() && folder.parent_path() != folder) fs::create_directories(folder.parent_path(), ec);
    ::mkdir(folder.c_str(), 0700);
    return dirExists(folder);
}

void keepFolderToOwner(const fs::path& p) {
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return;
    if ((st.st_mode & 077) != 0) ::chmod(p.c_str(), st.st_mode & 07700);
}

long long fileLength(const fs::path& p) {
    std::error_code ec;
    auto n = fs::file_size(p, ec);
    if (ec) return -1;
    return static_cast<long long>(n);
}

bool isPlainName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == ':' || c == '\0') return false;
    return true;
}

bool isWebAddress(const std::string& address) {
    auto starts = [&](const char* pre) {
        std::string p(pre);
        if (address.size() <= p.size()) return false;
        for (size_t i = 0; i < p.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(address[i])) != p[i]) return false;
        return true;
    };
    return starts("http://") || starts("https://");
}

fs::path dataHome() {
    const char* x = std::getenv("XDG_DATA_HOME");
    if (x && *x && fs::path(x).is_absolute()) return fs::path(x);
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local" / "share";
    return fs::current_path() / ".local" / "share";
}

}  // namespace platform
