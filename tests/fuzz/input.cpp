/*
 * Gives the fuzz targets one scratch folder under the temporary folder, named by process id, made
 * on first use and removed at exit; folderWithFile empties it, then writes one file.
 */
#include "input.h"

#include <fstream>

#include <unistd.h>

namespace fuzzinput {

namespace fs = std::filesystem;

namespace {

struct Scratch {
    fs::path dir = fs::temp_directory_path() / ("ferno-fuzz-" + std::to_string(::getpid()));
    Scratch() { fs::create_directories(dir); }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

}  // namespace

fs::path scratchFolder() {
    // As a function-local static it is built on the first call and destroyed when the process
    // ends.
    static Scratch s;
    return s.dir;
}

fs::path folderWithFile(const std::string& name, const std::string& bytes) {
    fs::path dir = scratchFolder();
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) fs::remove_all(entry.path(), ec);
    std::ofstream(dir / name, std::ios::binary) << bytes;
    return dir;
}

}  // namespace fuzzinput
