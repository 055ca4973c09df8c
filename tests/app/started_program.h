// The whole program as main() assembles it, started on the shipped 3D installation in a temporary
// data home: each start() is a new process with the answers the test queued.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "app/assembly.h"
#include "app/program.h"
#include "app/startup.h"
#include "data/settings.h"
#include "filter/tolerance.h"
#include "installation_fixture.h"
#include "platform/files.h"
#include "scripted_host.h"

namespace app_test {

class StartedProgram : public ::testing::Test {
protected:
    testing_support::TempInstallation install{"3d", "ferno-started"};
    std::filesystem::path dataFolder = install.home / "FernoData" / "Ferno" / "FC3D";
    testing_support::ScriptedHost host;
    std::unique_ptr<app::Program> prog;

    StartedProgram() { testing_support::tickSplashOnYield(host, prog); }
    ~StartedProgram() override { prog.reset(); }

    void start() {
        prog.reset();
        host.quitCode_.reset();
        prog = std::make_unique<app::Program>(host, install.programFolder);
        filter::bindToleranceHandlers(*prog);
        app::bindProgram(*prog);
        prog->session.hooks.loadWebPage = [](forms::WebView& view, const std::string& address) {
            view.show(address, "");
        };
        app::run(*prog);
    }
    data::SettingsTable settingsOnDisk() const {
        data::SettingsTable t;
        data::ParseSettings(t, platform::readFileOrEmpty(dataFolder / "SET3DV90"));
        return t;
    }
};

}  // namespace app_test
