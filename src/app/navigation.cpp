/*
 * Switches the main window between pages: ShowPage activates a tab of XTab1, moves the arrow
 * Image3 beside the chosen Command1 button, shows or hides the result panel, and calls the hooks
 * registered on the session for reloading history, rebuilding the grid, running predictions and
 * filter changes. The window is disabled while a page is set up, and EnableOnFailure re-enables it
 * when an exception leaves ShowPage. Web loads started through loadWebAddress are counted in
 * prog.webLoadsPending, which the software page waits on through waitFor while host events keep
 * running.
 */
#include "app/navigation.h"

#include <exception>
#include <thread>

#include "app/program.h"
#include "forms/utf8.h"
#include "numbers/undo.h"
#include "platform/files.h"
#include "platform/gbk.h"
#include "platform/vb.h"

namespace app {

using forms::Form;

namespace {

// The last n characters of a UTF-8 text (all of it when shorter).
std::string lastChars(const std::string& s, int n) {
    const int len = forms::utf8::length(s);
    // Counts characters, not bytes: the cut starts at the byte offset of character len - n.
    return len <= n ? s : s.substr(forms::utf8::byteOffset(s, len - n));
}

bool isValidUtf8(const std::string& s) {
    // A decoded U+FFFD marks bad bytes, so a text that really contains U+FFFD also counts as
    // invalid.
    for (char32_t c : forms::utf8::decode(s))
        if (c == 0xFFFD) return false;
    return true;
}

// Re-enables the main window when a navigation ends through an exception.
struct EnableOnFailure {
    Form& form;
    // The count is taken at construction; the destructor re-enables only when more exceptions are
    // in flight, so ordinary returns leave the enabled state as the code set it.
    int pending = std::uncaught_exceptions();
    ~EnableOnFailure() {
        if (std::uncaught_exceptions() > pending) form.setEnabled(true);
    }
};

void moveArrow(Form& f, int index) {
    auto& button = f.control("Command1", index);
    // The arrow goes one ninth of the button's height below its top: a button at top 2000 with
    // height 900 puts it at 2100.
    f.control("Image3").setTop(button.top() + button.height() / 9);
}

void showTab(Form& f, int tab) { f.get<forms::TabStrip>("XTab1").setActiveTab(tab); }

void showResultPanel(Form& f, bool shown) { f.control("jcFrames5").setVisible(shown); }

void openHelp(Program& prog) {
    const auto path = prog.session.programFolder / "HELP.htm";
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) prog.host.openWithDesktop(path.string());
}

// ConfirmBaseForNextIssue: the base in the result panel no longer counts as made for the next
// issue once the panel's caption lacks the next issue's number.
void confirmBaseForNextIssue(Program& prog) {
    const auto& grid = prog.form1.get<forms::Grid>("msf");
    // The last row's column 1 of msf holds the latest issue, from which the next issue's tag is
    // derived.
    const std::string last = grid.text(grid.rows() - 1, 1);
    const std::string next = nextIssueTag(prog.session.lotteryKind, last);
    // A plain substring test on the caption; this only ever clears the flag.
    if (prog.form1.control("jcFrames5").caption().find(next) == std::string::npos) prog.session.baseSetReady = false;
}

void giveToolboxPictures(Form& f) {
    const std::string picture = f.control("Command22", 0).picture();
    // Buttons 0 to 23, except 1 and 21 and any that do not exist, get Command22's picture; five of
    // them then take button 1's picture instead.
    for (int k = 0; k <= 23; ++k)
        if (k != 1 && k != 21 && f.has("Command46", k)) f.control("Command46", k).setPicture(picture);
    const std::string second = f.control("Command46", 1).picture();
    for (int k : {2, 10, 9, 13, 17}) f.control("Command46", k).setPicture(second);
}

void showSoftwarePage(Program& prog) {
    Form& f = prog.form1;
    auto& web = f.get<forms::WebView>("webr1");
    // Waits at most 30 seconds for pending web loads and carries on either way.
    waitFor(
        prog.host, [&] { return prog.webLoadsPending == 0; }, std::chrono::seconds(30));
    // The local page is loaded only when the current HTML lacks the four marker characters.
    if (!isSoftwarePage(web.html())) loadWebFile(web, (prog.session.dataFolder / "allsoft.htm").string());
    showTab(f, 12);
    showResultPanel(f, false);
    moveArrow(f, 12);
    // ShowPage disabled the window before calling here and returns right after, so this is where
    // it is enabled again.
    f.setEnabled(true);
}

}  // namespace

std::string nextIssueTag(int lotteryKind, const std::string& lastIssue) {
    // Takes the last three characters, adds one and then trims by game. Kind 2: issue ending 023
    // gives 24, which wraps to 01; ending 005 gives 6. Kind 5: ending 120 gives 121, which wraps
    // to 001. Other kinds: ending 045 gives 46.
    const long long v = static_cast<long long>(platform::Val(lastChars(lastIssue, 3))) + 1;
    const std::string text = std::to_string(v);
    if (lotteryKind == 2) {
        std::string next = lastChars(text, 2);
        return next == "24" ? "01" : next;
    }
    if (lotteryKind == 5) {
        std::string next = lastChars(text, 3);
        return next == "121" ? "001" : next;
    }
    return text;
}

bool isSoftwarePage(const std::string& html) {
    // Every one of the four characters must occur somewhere in the HTML bytes.
    for (const char* c : {"彩", "票", "软", "件"})
        if (html.find(c) == std::string::npos) return false;
    return true;
}

bool waitFor(forms::Host& host, const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        // done() is tested before the quit and timeout checks and again after yield, so a
        // condition met while events run returns true without a sleep; quitting or timing out
        // returns false.
        if (done()) return true;
        if (host.quitting() || std::chrono::steady_clock::now() - start >= timeout) return false;
        host.yield();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void loadWebAddress(Program& prog, forms::WebView& view, const std::string& address) {
    // Neither a non-web address nor a missing hook touches the counter.
    if (!platform::isWebAddress(address) || !prog.session.hooks.loadWebPage) return;
    ++prog.webLoadsPending;
    // The destructor decrements even when the hook throws, so the pending count always returns to
    // its earlier value.
    struct Done {
        int& n;
        ~Done() { --n; }
    } done{prog.webLoadsPending};
    prog.session.hooks.loadWebPage(view, address);
}

void loadWebFile(forms::WebView& view, const std::string& path) {
    std::string bytes = platform::readFileOrEmpty(path);
    // Bytes that are not valid UTF-8 are converted from GBK; a missing file shows an empty page.
    view.show("file://" + path, isValidUtf8(bytes) ? bytes : platform::fromGbk(bytes));
}

void ShowPage(Program& prog, int index) {
    Form& f = prog.form1;
    data::Session& s = prog.session;
    // Indexes 6 and 11 return before any state changes.
    if (index == 6 || index == 11) return;

    auto keep = f.array<forms::OptionButton>("Option7");
    // Unless the second Option7 button is selected, the first one is selected.
    if (!keep[1].value()) keep[0].setValue(true);

    if (index == 5) {
        // Page 5 only runs prediction command 2 and switches nothing.
        if (s.hooks.runPredictionCommand) s.hooks.runPredictionCommand(2);
        return;
    }

    // Unticking box 10 raises its click, which leaves tolerance mode.
    for (int i = 0; i <= 16; ++i)
        if (f.has("Check1", i)) f.get<forms::CheckBox>("Check1", i).setValue(0);

    // Page 13 shows tab 11 without disabling the window or reloading history.
    if (index == 13) {
        showTab(f, 11);
        showResultPanel(f, false);
        moveArrow(f, 13);
        return;
    }
    // Opens the help file, then still goes on to show tab 8.
    if (index == 8) openHelp(prog);

    // The guard is created before disabling; the early returns below re-enable the window
    // explicitly.
    EnableOnFailure guard{f};
    f.setEnabled(false);

    // Page 3 needs a ready base; otherwise the message is shown and ShowPage recurses to page 2,
    // which makes its own guard.
    if (index == 3 && !s.baseSetReady) {
        prog.host.message("请点击  [智能生成今期大底] ,生成今期的大底后才可以使用本功能", forms::Buttons::OK,
                          forms::Icon::Information);
        f.setEnabled(true);
        ShowPage(prog, 2);
        return;
    }

    f.get<forms::TabStrip>("XTab2").setActiveTab(0);
    if (s.historyReloadPending && s.hooks.reloadHistoryList) s.hooks.reloadHistoryList();

    if (index == 12) {
        showSoftwarePage(prog);
        return;
    }

    // The result panel is shown only for pages 1 and 3.
    showResultPanel(f, index == 1 || index == 3);
    moveArrow(f, index);
    showTab(f, index);

    switch (index) {
        case 1:
            // Without loaded history the page is shown but not rebuilt, and the checks and hooks
            // at the end are skipped.
            if (!s.historyLoaded) {
                f.setEnabled(true);
                return;
            }
            if (s.hooks.rebuildHistoryGrid) s.hooks.rebuildHistoryGrid();
            break;
        case 9: giveToolboxPictures(f); break;
        case 10: {
            auto& upgrade = f.control("jcFrames19");
            const auto& base = f.control("jcFrames7");
            // The upgrade frame takes jcFrames7's size, which the layout sets to the base page's
            // size.
            upgrade.setWidth(base.width());
            upgrade.setHeight(base.height());
            break;
        }
        default: break;
    }

    f.setEnabled(true);
    // Runs after re-enabling, so a failure here does not leave the window disabled.
    confirmBaseForNextIssue(prog);
    f.control("Picture2").setVisible(true);
    if (s.hooks.filterTabChanged) s.hooks.filterTabChanged();
}

void UndoButtonClick(Program& prog) { numbers::PopUndoStep(prog.form1, prog.session.undo); }

void ShortcutButtons(Program& prog, int index) {
    // Index 0 opens page 12, 1 opens page 8, and 2 maps to 6, for which ShowPage returns at once.
    static const int pages[] = {12, 8, 6};
    if (index >= 0 && index <= 2) ShowPage(prog, pages[index]);
}

void bindNavigation(Program& prog) {
    Form& f = prog.form1;
    data::Hooks& hooks = prog.session.hooks;
    f.on("Command1", forms::Event::Click, [&prog](forms::EventArgs& e) { ShowPage(prog, e.index); });
    f.on("Command19", forms::Event::Click, [&prog](forms::EventArgs&) { UndoButtonClick(prog); });
    f.on("Command62", forms::Event::Click, [&prog](forms::EventArgs& e) { ShortcutButtons(prog, e.index); });
    // The three buttons of the history page run whatever prediction the program has registered.
    f.on("Command107", forms::Event::Click, [&prog](forms::EventArgs& e) {
        if (prog.session.hooks.runPredictionCommand) prog.session.hooks.runPredictionCommand(e.index);
    });
    // Lets other subsystems switch pages through the session; the hook holds prog by reference.
    hooks.showPage = [&prog](int index) { ShowPage(prog, index); };
}

}  // namespace app
