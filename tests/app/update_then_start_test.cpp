// An online update of the shipped 3D installation from a loopback server, then the next start of
// the program: whatever the update reports, the next start passes its history check.
#include <gtest/gtest.h>

#include <functional>

#include "loopback_server.h"
#include "publication.h"
#include "started_program.h"

using forms::Answer;
namespace fs = std::filesystem;

namespace {

class UpdateThenStart : public app_test::StartedProgram {
protected:
    testing_support::LoopbackServer server;
};

TEST_F(UpdateThenStart, NextStartPassesItsHistoryCheck) {
    struct Case {
        const char* what;
        std::function<void(data::SettingsTable&)> serverSettings;
        std::string reported;  // the start of the update's first message
    };
    const std::string confirmation = "上一期的是[2026224期,当期开奖号是[";
    for (const Case& c : std::vector<Case>{
             {"an update that installs", [](data::SettingsTable&) {}, confirmation},
             {"a settings part that renames the history is a damaged download",
              [](data::SettingsTable& t) { t[data::kHistoryFileName] = "data3dV71"; }, data::kDamagedDownloadMessage},
         }) {
        SCOPED_TRACE(c.what);
        fs::remove_all(install.home);
        host.messages.clear();
        host.answer(Answer::No);
        start();
        ASSERT_FALSE(host.quitting());

        // The installation's servers are the loopback server; it publishes the installed files
        // with the server's settings.
        data::SettingsTable local = settingsOnDisk();
        for (int k = 0; k < 3; ++k) local[data::kServerBaseUrl1 + k] = server.base();
        ASSERT_TRUE(platform::writeFileAtomic(dataFolder / "SET3DV90", data::SettingsFileBytes(local)));
        data::SettingsTable published = local;
        c.serverSettings(published);
        testing_support::Publication p;
        for (const char* name : {"data3dV70", "SET3DV90", "check3dV70", "NEW.TXT"})
            p.parts.push_back({name, platform::readFileOrEmpty(dataFolder / name)});
        p.parts[1].bytes = data::SettingsFileBytes(published);
        p.seal(data::CheckSalt(data::kD3));
        server.serve("/ALLDATA999/" + local[data::kContainerFileName], p.container);
        server.serve("/ALLDATA999/" + local[data::kIndexFileName], p.indexBytes());

        host.messages.clear();
        host.answer(Answer::Yes);  // the update offer
        if (c.reported == confirmation) host.answer(Answer::OK);
        start();
        ASSERT_FALSE(host.quitting());
        ASSERT_GE(host.messages.size(), 2u);
        EXPECT_EQ(host.messages[1].text.substr(0, c.reported.size()), c.reported);

        host.messages.clear();
        host.answer(Answer::No);
        start();
        EXPECT_FALSE(host.quitting()) << "the next start ends at its history check";
        EXPECT_TRUE(prog->session.startupDone);
        EXPECT_TRUE(host.allAnswersUsed());
    }
}

}  // namespace
