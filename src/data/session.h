// The process-wide state of one running installation: its game, folders, settings table and the
// flags that several subsystems share. One Session lives in the program; tests make their own.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "numbers/undo.h"

namespace forms {
class WebView;
}

namespace data {

namespace fs = std::filesystem;

// LotteryKind: the game of the installation.
enum LotteryKind : int { kD3 = 0, kP3 = 1, kSSL = 2, kSSC = 5 };

// Entries 1 to 100 of the settings file, as texts. Index 0 is unused.
struct SettingsTable {
    std::array<std::string, 101> entries;
    std::string& operator[](int i) { return entries.at(static_cast<std::size_t>(i)); }
    const std::string& operator[](int i) const { return entries.at(static_cast<std::size_t>(i)); }
};

// Calls from a lower layer into a higher one, registered by the program at start. Each is
// optional: an unset hook does nothing.
struct Hooks {
    std::function<void(int)> showPage;           // ShowPage (index)
    std::function<void(int)> updateDrawHistory;  // UpdateDrawHistory (server)
    std::function<void()> backtestHistoryRow;    // BacktestHistoryRow
    // Those of the given history rows whose base holds their draw (the history page's pass).
    std::function<std::vector<int>(const std::vector<int>&)> baseHitRows;
    std::function<void(int)> runPredictionCommand;  // RunPredictionCommand (index)
    std::function<void(int)> importCandidates;      // ImportCandidates (index)
    std::function<void()> filterTabChanged;         // FilterTabChanged
    std::function<void()> reloadHistoryList;        // ReloadHistoryList
    std::function<void()> rebuildHistoryGrid;       // RebuildHistoryGrid
    std::function<void()> disableProxy;             // DisableProxy
    // Fetches a web address and puts its HTML into the view; returns when it is done or timed out.
    std::function<void(forms::WebView&, const std::string&)> loadWebPage;
};

struct Session {
    int lotteryKind = kD3;
    fs::path programFolder;  // the executable's folder
    fs::path dataRoot;       // <data home>/FernoData
    fs::path dataFolder;     // dataRoot/Ferno/<name of dataNAME.txt>
    fs::path tempFolder;     // dataFolder/QZQTEMP
    fs::path scratchFolder;  // tempFolder/TEMP
    fs::path backupFolder;   // dataFolder/<entry 9>, or dataFolder when entry 9 is empty
    std::string versionText = "9.0";
    std::string versionLabel;
    SettingsTable settings;
    std::string lastCheckValue;

    // Shared flags (true where the program's convention writes -1).
    bool startupDone = false;
    bool downloadBusy = false;
    bool baseSetReady = false;
    bool historyReloadPending = false;
    bool historyLoaded = false;

    // ProxySettings, elements 1 to 7 (use a proxy, host, port, use a login, user, password, type);
    // read by every download. Element 0 is unused.
    std::array<std::string, 8> proxySettings;

    // The history as last read from the history file: the records run together.
    std::string historyText;

    // The undo history of the result panel's lists (UndoCounter and its steps).
    numbers::UndoHistory undo;

    // ImportedBaseGroup6 and ImportedBaseGroup3: the two current lists as the base prediction last
    // imported them (sorted group form, each number followed by one blank); empty before an import.
    // The view of filtered-out numbers shows what the filters removed from them.
    std::string importedBaseGroup6;
    std::string importedBaseGroup3;

    Hooks hooks;
};

}  // namespace data
