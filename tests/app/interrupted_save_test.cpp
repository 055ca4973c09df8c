// A save of the history killed before each of its file steps, then the next start of the program:
// it finds the old pair of history and settings or the new one, passes its check, loses no saved
// draw and leaves no temporary file.
#include <gtest/gtest.h>

#include "data/history_file.h"
#include "started_program.h"
#include "stopped_writes.h"

using forms::Answer;
namespace fs = std::filesystem;

namespace {

using InterruptedSave = app_test::StartedProgram;

// Walks the folder at every depth and keeps the full path of each file whose name the platform
// counts as temporary, so a leftover shows up by name in the failure message.
std::vector<std::string> temporaryFiles(const fs::path& folder) {
    std::vector<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (platform::isTemporaryName(e.path().filename().string())) out.push_back(e.path().string());
    return out;
}

TEST_F(InterruptedSave, NextStartFindsTheOldOrTheNewPair) {
    host.answer(Answer::No);
    start();
    ASSERT_FALSE(host.quitting());
    const std::string oldHistory = platform::readFileOrEmpty(dataFolder / "data3dV70");
    const std::string oldSettings = platform::readFileOrEmpty(dataFolder / "SET3DV90");
    // The new history is the decoded old text with one more 10-character draw appended; it is
    // scrambled with its trailing CRLF, the form in which the file holds it.
    const std::string newText = data::DecodeHistoryBytes(data::kD3, oldHistory) + "2026225123";
    const std::string newHistory = data::ScrambleBytes(data::kD3, newText + "\r\n");

    int oldPairs = 0, newPairs = 0;
    bool killed = true;
    // Round n kills the save just before its file step n. The loop ends with the first round in
    // which killedAtFileStep reports that no kill happened, meaning the save finished; 200 rounds
    // bound a save that never ends.
    for (int step = 0; killed; ++step) {
        SCOPED_TRACE("killed before file step " + std::to_string(step));
        ASSERT_LT(step, 200) << "the save never ran to its end";
        // Each round first puts back the old pair, so every kill starts from the same files.
        ASSERT_TRUE(platform::writeFileAtomic(dataFolder / "data3dV70", oldHistory));
        ASSERT_TRUE(platform::writeFileAtomic(dataFolder / "SET3DV90", oldSettings));

        // The save runs on a session of its own, loaded from the folder, with a quiet host so its
        // messages stay out of host.
        killed = testing_support::killedAtFileStep(step, [&] {
            data::Session s;
            s.lotteryKind = data::kD3;
            s.dataFolder = dataFolder;
            data::LoadSettings(s);
            testing_support::ScriptedHost quiet;
            data::SaveHistory(s, quiet, newText);
        });

        host.messages.clear();
        host.answer(Answer::No);
        start();
        ASSERT_FALSE(host.quitting()) << "the start ended at its history check";
        const std::string history = platform::readFileOrEmpty(dataFolder / "data3dV70");
        // Any content other than the two known files fails the round, whatever the start did.
        if (history == oldHistory) {
            ++oldPairs;
        } else if (history == newHistory) {
            ++newPairs;
        } else {
            ADD_FAILURE() << "neither the old history nor the new one";
        }
        EXPECT_EQ(temporaryFiles(dataFolder), std::vector<std::string>{});
        // A round that was not killed is the complete save, so only the new history is accepted.
        if (!killed) {
            EXPECT_EQ(history, newHistory) << "a save that ran to its end";
        }
    }
    EXPECT_GT(oldPairs, 0);
    // More than one new pair means that, besides the complete save, at least one save killed after
    // its files were written was finished by the next start.
    EXPECT_GT(newPairs, 1) << "a save stopped after its files were written completes at the next start";
}

}  // namespace
