// The installation that ships beside the program, one folder per game: the settings file with
// all 100 entries, the scrambled history with its check value in entry 7, and the small files
// that start-up installs or reads. The build writes it with WriteShippedInstallation.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "data/session.h"

namespace data {

struct ShippedGame {
    int lotteryKind;
    const char* folder;      // "3d", "p3", "ssl", "ssc"
    const char* softType;    // first line of softtype6.txt
    const char* dataName;    // first line of dataNAME.txt
    const char* historyCsv;  // draw list kept beside the sources; empty: the game ships no draws
};

const std::vector<ShippedGame>& ShippedGames();

// The settings of the game's installation; entry 7 is left empty for the history's check value.
SettingsTable ShippedSettings(int lotteryKind);

// The records of a draw list "issue,d1,d2,d3" with a header line. Throws std::runtime_error
// naming the line when a line is not a 7-digit issue and three single digits, or when the
// issues do not ascend.
std::vector<std::string> RecordsFromCsv(const std::string& csv);

// Writes every file of the game's installation into outDir, reading the draw list and the
// texts (news.txt, allsoft.htm, HELP.htm) from sourceDir. Throws std::runtime_error on failure.
void WriteShippedInstallation(const ShippedGame& game, const std::filesystem::path& sourceDir,
                              const std::filesystem::path& outDir);

}  // namespace data
