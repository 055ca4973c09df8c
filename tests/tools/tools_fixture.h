// The full main window with the tools bound, its presets applied, and the installation's folders
// in a temporary data root with an empty scratch folder.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/form1.h"
#include "app/presets.h"
#include "app/program.h"
#include "app/startup.h"
#include "platform/files.h"
#include "platform/gbk.h"
#include "scripted_host.h"
#include "temp_folder.h"
#include "tools/tools.h"

namespace tools_test {

namespace fs = std::filesystem;

struct ToolsTest : ::testing::Test {
    TempFolder dir;
    testing_support::ScriptedHost host;
    app::Program prog{host, "/nonexistent-program-folder"};
    forms::Form& f = prog.form1;
    std::shared_ptr<tools::ToolsState> state;

    ToolsTest() {
        auto& s = prog.session;
        s.dataRoot = dir / "FernoData";
        s.dataFolder = s.dataRoot / "Ferno";
        s.tempFolder = s.dataFolder / "QZQTEMP";
        s.scratchFolder = s.tempFolder / "TEMP";
        fs::create_directories(s.tempFolder);
        app::emptyScratchFolder(s.dataRoot, s.scratchFolder);
        f.setHost(&host);
        state = tools::bindTools(prog);
        app::ApplyMainWindowPresets(prog);
    }

    template <class T>
    T& get(const std::string& name, int index = -1) {
        return f.get<T>(name, index);
    }
    void click(const std::string& name, int index = -1) { f.click(name, index); }
    const std::string& text(const std::string& name, int index = -1) { return f.control(name, index).text(); }
    void setText(const std::string& name, int index, const std::string& t) { f.control(name, index).setText(t); }

    // A number file in the test folder, written as GBK.
    std::string numberFile(const std::string& name, const std::string& utf8) {
        const fs::path p = dir / name;
        platform::writeFileAtomic(p, platform::toGbk(utf8));
        return p.string();
    }
    // The GBK bytes of a written file, as UTF-8.
    static std::string fileText(const fs::path& p) { return platform::fromGbk(platform::readFileOrEmpty(p)); }

    std::vector<fs::path> scratchFiles() const {
        std::vector<fs::path> out;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(prog.session.scratchFolder, ec)) out.push_back(e.path());
        return out;
    }
};

// A folder that cannot be written into: read-only for its owner. Root writes into any folder, so
// when the tests run as root a path under a plain file stands in for it.
struct UnwritableFolder {
    fs::path folder;
    explicit UnwritableFolder(const TempFolder& dir) {
        if (::geteuid() != 0) {
            folder = dir / "read-only";
            fs::create_directories(folder);
            fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        } else {
            folder = dir / "not-a-folder";
            platform::writeFileAtomic(folder, "x");
        }
    }
    ~UnwritableFolder() {
        std::error_code ec;
        if (fs::is_directory(folder, ec)) fs::permissions(folder, fs::perms::owner_all, ec);
    }
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;
    std::string in(const std::string& name) const { return (folder / name).string(); }
};

}  // namespace tools_test
