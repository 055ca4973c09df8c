#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/gbk.h"

namespace platform {

std::optional<std::string> readFile(const fs::path& p) {
    std::error_code ec;
    if (!fs::is_regular_file(p, ec)) return std::nullopt;
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

std::string readFileOrEmpty(const fs::path& p) { return readFile(p).value_or(std::string()); }

bool writeFileAtomic(const fs::path& p, const std::string& bytes) {
    fs::path dir = p.parent_path();
    if (dir.empty()) dir = ".";
    static thread_local std::mt19937_64 rng{std::random_device{}()};
    fs::path tmp = dir / (p.filename().string() + ".tmp" + std::to_string(rng() % 1000000000ULL));
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const char* data = bytes.data();
    size_t left = bytes.size();
    bool ok = true;
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n <= 0) {
            ok = false;
            break;
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    if (ok && std::rename(tmp.c_str(), p.c_str()) != 0) ok = false;
    if (!ok) {
        std::error_code ec;
        fs::remove(tmp, ec);
    }
    return ok;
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
