// An online update of the shipped 3D installation from a loopback server, then the next start of
// the program: whatever the update reports, the next start passes its history check.
#include <gtest/gtest.h>

#include <functional>

#include "data/history_file.h"
#include "loopback_server.h"
#include "publication.h"
#include "started_program.h"

using forms::Answer;
namespace fs = std::filesystem;

namespace {

// The data folder comes from StartedProgram; server holds what the next update start downloads.
class UpdateThenStart : public app_test::StartedProgram {
protected:
    testing_support::LoopbackServer server;

    // Points the installation's servers at the loopback server, which then publishes the installed
    // files with the given changes to the settings part and to the index.
    void publishInstalledFiles(const std::function<void(data::SettingsTable&)>& changeSettings,
                               const std::function<void(testing_support::Publication&)>& changeIndex = {}) {
        data::SettingsTable local = settingsOnDisk();
        // The three server base entries, kServerBaseUrl1 and the two after it, point at the
        // loopback server. The local settings are written before publishing so the next start
        // reads them.
        for (int k = 0; k < 3; ++k) local[data::kServerBaseUrl1 + k] = server.base();
        ASSERT_TRUE(platform::writeFileAtomic(dataFolder / "SET3DV90", data::SettingsFileBytes(local)));
        data::SettingsTable published = local;
        changeSettings(published);
        testing_support::Publication p;
        // Parts go in the order history, settings, verification, NEW.TXT, so parts[1] is the
        // settings part and gets the changed table.
        for (const char* name : {"data3dV70", "SET3DV90", "check3dV70", "NEW.TXT"})
            p.parts.push_back({name, platform::readFileOrEmpty(dataFolder / name)});
        p.parts[1].bytes = data::SettingsFileBytes(published);
        // changeIndex runs after sealing, so an edit to the index makes a part disagree with its
        // entry.
        p.seal(data::CheckSalt(data::kD3));
        if (changeIndex) changeIndex(p);
        // Files are served under the names from the local settings, the ones the started program
        // asks for.
        server.serve("/ALLDATA999/" + local[data::kContainerFileName], p.container);
        server.serve("/ALLDATA999/" + local[data::kIndexFileName], p.indexBytes());
    }
    std::string historyText() const {
        // The history is compared in decoded text so the draws themselves are checked.
        return data::DecodeHistoryBytes(data::kD3, platform::readFileOrEmpty(dataFolder / "data3dV70"));
    }
};

TEST_F(UpdateThenStart, NextStartPassesItsHistoryCheck) {
    struct Case {
        const char* what;
        std::function<void(data::SettingsTable&)> serverSettings;
        std::string reported;  // the start of the update's first message
    };
    const std::string confirmation = "上一期的是[2026224期,当期开奖号是[";
    // The first case installs the published files. In the second, the settings part renames the
    // history, and the download is reported as damaged.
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

        publishInstalledFiles(c.serverSettings);

        host.messages.clear();
        host.answer(Answer::Yes);  // the update offer
        // Only the installing update shows a confirmation that takes an OK, so only that case
        // queues one.
        if (c.reported == confirmation) host.answer(Answer::OK);
        start();
        ASSERT_FALSE(host.quitting());
        ASSERT_GE(host.messages.size(), 2u);
        // Only the start of the second message is compared, since the confirmation goes on past
        // the prefix.
        EXPECT_EQ(host.messages[1].text.substr(0, c.reported.size()), c.reported);

        host.messages.clear();
        host.answer(Answer::No);
        start();
        // Whatever the update reported, the following start must pass its history check and use
        // every queued answer.
        EXPECT_FALSE(host.quitting()) << "the next start ends at its history check";
        EXPECT_TRUE(prog->session.startupDone);
        EXPECT_TRUE(host.allAnswersUsed());
    }
}

TEST_F(UpdateThenStart, SettingsThatKeepADownloadOverADataFileInstallNothingAndNoDrawIsLost) {
    struct Case {
        const char* what;
        int entry;
        const char* name;
    };
    // Each case makes the published settings name a data file as a download target. The update
    // must then install nothing and leave the entry as it was locally.
    for (const Case& c : std::vector<Case>{
             {"the index under the settings file's name", data::kIndexFileName, "SET3DV90"},
             {"the container under the history's name", data::kContainerFileName, "data3dV70"},
             {"the index under the history's name", data::kIndexFileName, "data3dV70"},
             {"the verification file under the settings file's name", data::kVerificationFileName, "SET3DV90"},
             {"the verification file under the history's name", data::kVerificationFileName, "data3dV70"},
         }) {
        SCOPED_TRACE(c.what);
        fs::remove_all(install.home);
        host.messages.clear();
        host.answer(Answer::No);
        start();
        ASSERT_FALSE(host.quitting());
        // The draws and the named entry are recorded before any update, to compare against
        // afterwards.
        const std::string draws = historyText();
        const std::string named = settingsOnDisk()[c.entry];

        // The update that would install the name, then one whose second part fails its check.
        publishInstalledFiles([&](data::SettingsTable& t) { t[c.entry] = c.name; });
        for (const char* update : {"the named files", "a damaged part"}) {
            SCOPED_TRACE(update);
            host.messages.clear();
            host.answer(Answer::Yes);  // the update offer
            start();
            ASSERT_FALSE(host.quitting());
            ASSERT_GE(host.messages.size(), 2u);
            EXPECT_EQ(host.messages[1].text, data::kDamagedDownloadMessage);
            EXPECT_EQ(settingsOnDisk()[c.entry], named);
            // For the next round, index entry 3 is copied over entry 2, so a part no longer
            // matches its entry and the download is again reported damaged.
            publishInstalledFiles([](data::SettingsTable&) {},
                                  [](testing_support::Publication& p) { p.index[2] = p.index[3]; });
        }

        host.messages.clear();
        host.answer(Answer::No);
        start();
        EXPECT_FALSE(host.quitting()) << "the next start ends at its history check";
        // After both failed updates, the history must still hold exactly the recorded draws.
        EXPECT_EQ(historyText(), draws) << "a draw was lost";

        // A later damage is still restored from the backups.
        std::string h = platform::readFileOrEmpty(dataFolder / "data3dV70");
        // Flipping a bit of byte 5 damages the history. OK then has to restore it from the
        // backups, which the failed updates must not have replaced.
        h[5] = static_cast<char>(h[5] ^ 1);
        ASSERT_TRUE(platform::writeFileAtomic(dataFolder / "data3dV70", h));
        host.messages.clear();
        host.answer(Answer::OK);
        start();
        ASSERT_EQ(host.messages.size(), 2u);
        EXPECT_EQ(host.messages[1].text, "恢复完成,请重新运行程序");
        host.messages.clear();
        host.answer(Answer::No);
        start();
        EXPECT_FALSE(host.quitting());
        EXPECT_EQ(historyText(), draws);
        EXPECT_TRUE(host.allAnswersUsed());
    }
}

}  // namespace
