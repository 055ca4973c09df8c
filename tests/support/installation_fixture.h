// A shipped installation copied into a temporary program folder, with the data home pointed at a
// temporary folder, and a splash window whose timer ticks whenever the message loop runs.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/program.h"
#include "scripted_host.h"

namespace testing_support {

class TempInstallation {
public:
    // game: the folder of the build's shipped installations ("3d", "p3", "ssl", "ssc").
    explicit TempInstallation(const std::string& game = "3d", const std::string& prefix = "ferno-install") {
        namespace fs = std::filesystem;
        std::string tmpl = (fs::temp_directory_path() / (prefix + "-XXXXXX")).string();
        root = mkdtemp(tmpl.data());
        programFolder = root / "program";
        home = root / "home";
        fs::create_directories(programFolder);
        fs::copy(fs::path(FERNO_BINARY_DIR) / "install" / game, programFolder, fs::copy_options::recursive);
        setenv("XDG_DATA_HOME", home.c_str(), 1);
    }
    ~TempInstallation() {
        unsetenv("XDG_DATA_HOME");
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    TempInstallation(const TempInstallation&) = delete;
    TempInstallation& operator=(const TempInstallation&) = delete;

    std::filesystem::path root, programFolder, home;
};

// Lets the splash window's timer tick on every yield of the host (never from inside a tick).
inline void tickSplashOnYield(ScriptedHost& host, const std::unique_ptr<app::Program>& prog) {
    auto ticking = std::make_shared<bool>(false);
    host.onYield([&prog, ticking] {
        if (*ticking || !prog || !prog->fpicture56.loaded()) return;
        *ticking = true;
        prog->fpicture56.raise("Timer1", -1, forms::Event::Tick);
        *ticking = false;
    });
}

}  // namespace testing_support
