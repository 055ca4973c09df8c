// Page navigation of the main window: the left-bar buttons Command1, the gate of the filter page,
// the undo button and the shortcut buttons of the update page.
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "forms/host.h"

namespace forms {
class WebView;
}

namespace app {

struct Program;

// The number of the next issue as the result panel's caption must hold it while the panel's base
// was made for the next issue: the last three characters of the newest issue plus one, without
// leading zeros; SSL keeps its last two characters ("24" becomes "01"), SSC its last three
// ("121" becomes "001").
std::string nextIssueTag(int lotteryKind, const std::string& lastIssue);

// True when the page of further software holds each of the characters 彩, 票, 软 and 件.
bool isSoftwarePage(const std::string& html);

// Lets the message loop run until done() holds, the program is quitting or the time-out has
// passed; true when done() held.
bool waitFor(forms::Host& host, const std::function<bool()>& done, std::chrono::milliseconds timeout);

// Loads a web address into a web view through the program's loader; only http and https
// addresses are loaded, anything else leaves the view as it is.
void loadWebAddress(Program& prog, forms::WebView& view, const std::string& address);
// Shows a local HTML file in a web view (GBK or UTF-8); a missing file shows an empty page.
void loadWebFile(forms::WebView& view, const std::string& path);

void ShowPage(Program& prog, int index);
void UndoButtonClick(Program& prog);
void ShortcutButtons(Program& prog, int index);

// Binds Command1, Command19, Command62 and Command107 (which call the hook runPredictionCommand)
// and registers ShowPage in the session's hooks.
void bindNavigation(Program& prog);

}  // namespace app
