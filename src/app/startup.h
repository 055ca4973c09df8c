// Start-up of the program (the Load of the main window): the game of the installation, the data
// folders, the installed data files, the settings, the presets, the history check with its
// backups, the start count, the first page, the temporary-folder check, the update offer and the
// page of further software. Also the shutdown question and the one entry that runs it all.
#pragma once

#include <filesystem>
#include <string>

#include "forms/host.h"

namespace app {

namespace fs = std::filesystem;
struct Program;

// The game chosen by the first line of softtype6.txt in the program folder: exactly "1", "2" or
// "5" after blanks at both ends are removed gives P3, SSL or SSC; anything else, or no file, 3D.
int readLotteryKind(const fs::path& programFolder);

// The last level of the data folder from the first line of dataNAME.txt, used only when that line
// is a single plain folder name; otherwise, or without the file, the name is empty.
std::string readDataFolderName(const fs::path& programFolder);

// Deletes the scratch folder with everything in it and creates it again, readable by its owner
// only (mode 0700). It is deleted only when it lies inside base (the resolved data folder) through
// real folders (no symbolic link on the way); links inside it are removed, never followed. False
// when it could not be emptied.
bool emptyScratchFolder(const fs::path& base, const fs::path& scratch);

// True when the folder lies inside base (the resolved data folder) through real folders only: no
// symbolic link below base, the folder itself included. A link to base itself is the person's.
bool isRealFolderInside(const fs::path& base, const fs::path& folder);

// Writes the text and a line end to TEST.TXT of the scratch folder; the folder is usable when the
// file can be measured and holds at least 20 bytes. The file is deleted afterwards.
bool tempFolderCheck(const fs::path& scratch, const std::string& group6Text);

// The start count after this start: the leading number of the entry plus one, as plain decimal.
std::string nextStartCount(const std::string& entry);

// A screen narrower than 1024 or lower than 768 pixels gets the resolution hint at the first start.
bool needsResolutionHint(const forms::ScreenInfo& screen);

// The main window's left edge: centred across the screen, a sixth of the screen width when that
// comes out as exactly 0.
double mainWindowLeft(double screenWidth, double windowWidth);

// The window title of the game and edition, with the version label.
std::string windowTitle(int lotteryKind, const std::string& titleChoice, const std::string& versionLabel);
// The welcome text of the edition, shown on the update page.
std::string welcomeText(int lotteryKind, const std::string& titleChoice);

// The Load of the main window. Ends the program through the host where start-up cannot go on.
void startUp(Program& prog);

// Closing the main window: asks "请问是否退出本软件!" with Cancel as the default; Cancel keeps the
// window open, OK closes every window and ends the program. Returns true when the window may close.
bool confirmShutdown(Program& prog);

// Binds the handlers of start-up, navigation, resizing, splash window and shutdown on the program.
void bindStartupHandlers(Program& prog);

// Starts the program: binds the handlers and loads the main window, which runs start-up.
void run(Program& prog);

}  // namespace app
