// The shipped 3D draws for tests: as history text (the digits of every line of
// install/fc3d-history.csv after its column names, records of issue and number, oldest first),
// as a stored history in a data folder, and in a history grid.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "data/history_file.h"
#include "data/session.h"
#include "forms/grid.h"
#include "numbers/digits.h"
#include "platform/files.h"
#include "platform/gbk.h"

inline std::string shipped3dHistoryText() {
    std::ifstream csv(std::string(FERNO_SOURCE_DIR) + "/install/fc3d-history.csv");
    std::string line, history;
    std::getline(csv, line);
    while (std::getline(csv, line)) history += numbers::DigitsOnly(line);
    return history;
}

// A 3D session whose data folder under root holds the shipped history (data3dV70, records of 10)
// and a NEW.TXT with its marker and no records. Returns the history text.
inline std::string installShipped3dHistory(data::Session& s, const std::filesystem::path& root) {
    s.lotteryKind = data::kD3;
    s.dataRoot = root / "FernoData";
    s.dataFolder = s.dataRoot / "Ferno" / "3D";
    std::filesystem::create_directories(s.dataFolder);
    s.settings[6] = "data3dV70";
    s.settings[17] = "10";
    std::string history = shipped3dHistoryText();
    platform::writeFileAtomic(s.dataFolder / "data3dV70", data::ScrambleBytes(data::kD3, history + "\r\n"));
    platform::writeFileAtomic(s.dataFolder / "NEW.TXT", platform::toGbk("news\r\n9.0开始从这里开始"));
    return history;
}

// Rows 1 to n of a history grid hold the records' issues (column 1) and numbers (column 2).
inline void fillGridWithHistory(forms::Grid& grid, const std::string& history) {
    const int draws = static_cast<int>(history.size() / 10);
    grid.beginUpdate();
    grid.setRows(draws + 1);
    for (int i = 0; i < draws; ++i) {
        grid.setText(i + 1, 1, history.substr(static_cast<std::size_t>(i) * 10, 7));
        grid.setText(i + 1, 2, history.substr(static_cast<std::size_t>(i) * 10 + 7, 3));
    }
    grid.endUpdate();
}
