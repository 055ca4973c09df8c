// A program with a temporary data folder and the main-window controls that the history page,
// the picture export and the menus use.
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
    TempDir() {
        std::random_device rd;
        path_ = fs::temp_directory_path() / ("ferno-history-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Adds a control unless the main window already has it.
template <class T>
T& ensure(forms::Form& f, const std::string& name, int index = -1) {
    if (forms::Control* c = f.find(name, index)) return static_cast<T&>(*c);
    return f.add<T>(name, index);
}

struct ProgramFixture : ::testing::Test {
    TempDir dir;
    testing_support::ScriptedHost host;
    app::Program prog{host, dir.path() / "program"};

    ProgramFixture() {
        auto& s = prog.session;
        s.dataRoot = dir.path() / "FernoData";
        s.dataFolder = s.dataRoot / "Ferno" / "3D";
        fs::create_directories(s.dataFolder);
        fs::create_directories(s.programFolder);
        forms::Form& f = prog.form1;
        ensure<forms::Grid>(f, "msf").setCols(5);
        for (int i = 0; i <= 13; ++i) ensure<forms::CommandButton>(f, "Command1", i);
        for (int i = 1; i <= 3; ++i) ensure<forms::CommandButton>(f, "Command3", i);
        ensure<forms::CommandButton>(f, "Command19");
        ensure<forms::ListBox>(f, "MEUPDATALIST1").setSorted(true);
        ensure<forms::Label>(f, "Label1", 50);
        ensure<forms::PictureBox>(f, "Picture1");
        ensure<forms::Frame>(f, "jcFrames5");
        ensure<forms::Label>(f, "Label22", 3);
        ensure<forms::Label>(f, "Label22", 4);
        ensure<forms::TextBox>(f, "Text1");
        ensure<forms::TextBox>(f, "Text2");
        ensure<forms::CommandButton>(f, "Command6");
        auto& times = ensure<forms::ListBox>(f, "L45is57t1");
        if (times.listCount() == 0) {
            std::vector<std::string> t;
            for (int m = 10 * 60 + 30; m <= 21 * 60 + 30; m += 30)
                t.push_back(std::to_string(m / 60) + ":" + (m % 60 ? "30" : "00"));
            times.setItems(t);
        }
    }

    forms::Grid& grid() { return prog.form1.get<forms::Grid>("msf"); }
    fs::path dataFile(const std::string& name) const { return prog.session.dataFolder / name; }
};

}  // namespace history_test
