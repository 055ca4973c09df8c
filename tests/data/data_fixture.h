// Shared pieces of the draw data tests: a temporary data folder with a session pointing at it,
// and a file size limit that makes writes fail as a full disk would (also when run as root).
#pragma once

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "data/session.h"
#include "platform/files.h"
#include "scripted_host.h"

namespace data_test {

namespace fs = std::filesystem;

struct DataFolder {
    fs::path root;
    data::Session session;
    testing_support::ScriptedHost host;

    explicit DataFolder(int lotteryKind = data::kD3) {
        std::random_device rd;
        root = fs::temp_directory_path() / ("ferno-data-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(root / "data");
        session.lotteryKind = lotteryKind;
        session.dataFolder = root / "data";
    }
    ~DataFolder() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    fs::path file(const std::string& name) const { return session.dataFolder / name; }
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(file(name), std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) const { return platform::readFileOrEmpty(file(name)); }
};

// While alive, no regular file may grow beyond the given size: a write past it fails.
struct FileSizeLimit {
    rlimit old{};
    void (*oldHandler)(int) = nullptr;
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old);
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lim = old;
        lim.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lim);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
    }
};

}  // namespace data_test
