// A program with its main window and a temporary data folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "app/program.h"
#include "scripted_host.h"

namespace history_test {

namespace fs = std::filesystem;

// A folder under the system's temporary folder, removed with everything in it.
class TempDir {
public:
    // The name joins two random_device draws, making a clash with another test's folder unlikely.
    TempDir() {
        std::random_device rd;
        path_ = fs::temp_directory_path() / ("ferno-history-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(path_);
    }
    ~TempDir() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    // Copying is deleted so that only one object ever removes the folder.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

struct ProgramFixture : ::testing::Test {
    // Declared before prog, so the folder exists before Program is built from dir.path(), and it
    // is removed only after prog is destroyed.
    TempDir dir;
    testing_support::ScriptedHost host;
    app::Program prog{host, dir.path() / "program"};

    ProgramFixture() {
        // Points the session's data root and data folder into the temporary folder, then creates
        // them along with the session's program folder.
        auto& s = prog.session;
        s.dataRoot = dir.path() / "FernoData";
        s.dataFolder = s.dataRoot / "Ferno" / "3D";
        fs::create_directories(s.dataFolder);
        fs::create_directories(s.programFolder);
    }

    forms::Grid& grid() { return prog.form1.get<forms::Grid>("msf"); }
    fs::path dataFile(const std::string& name) const { return prog.session.dataFolder / name; }
};

}  // namespace history_test
