/*
 * Tests the navigation code of the main window. The first three tests check free functions:
 * nextIssueTag derives the next issue's tag from the newest issue, isSoftwarePage recognises the
 * software page, and waitFor yields to the host until a condition holds, a timeout passes or the
 * host quits. The fixture tests drive ShowPage through the Command1 buttons, with the history and
 * prediction hooks swapped for recorders. They check the active XTab1 tab, the result panel
 * jcFrames5, the arrow Image3, whether the window is enabled, the order of reload and rebuild, and
 * the baseSetReady gate. Later tests cover the software page's local fallback, web address
 * filtering, and the undo, shortcut and prediction buttons.
 */
#include <gtest/gtest.h>

#include "app/navigation.h"
#include "scripted_host.h"

using namespace app;

namespace {

// Worked cases: 3D "2007057" gives 57+1 = "58" with no leading zero, and "2007358" gives "359"
// rather than wrapping. SSL "…23" wraps to "01" and SSC "…120" wraps to "001". An empty history
// starts at "1".
TEST(NextIssueTag, FollowsTheLastThreeCharactersOfTheNewestIssue) {
    struct Case {
        int kind;
        const char* last;
        const char* next;
    } cases[] = {
        {0, "2007057", "58"},                                // 3D: no leading zeros
        {0, "2007005", "6"},       {0, "2007358", "359"},    // no wrap at the turn of a year
        {1, "2004099", "100"},     {2, "2007081523", "01"},  // SSL after draw 23
        {2, "2007081509", "10"},   {2, "2007082005", "6"},   // a day ending in 0 leaves at most two digits
        {5, "20070815120", "001"},                           // SSC after draw 120
        {5, "20070815005", "6"},   {5, "20070815099", "100"}, {0, "", "1"},  // an empty history
    };
    // Streaming the kind and the last issue names the failing row, since every row shares one
    // EXPECT.
    for (const auto& c : cases) EXPECT_EQ(nextIssueTag(c.kind, c.last), c.next) << c.kind << " " << c.last;
}

// The reversed string passes and the three-character one fails, so each of the four characters
// must be present but their order does not matter.
TEST(SoftwarePage, NeedsAllFourCharacters) {
    EXPECT_TRUE(isSoftwarePage("<p>彩票软件</p>"));
    EXPECT_TRUE(isSoftwarePage("件软票彩"));
    EXPECT_FALSE(isSoftwarePage("<p>彩票软</p>"));
    EXPECT_FALSE(isSoftwarePage(""));
}

// The yield callback sets loaded on the third yield, so a wait that polls after each yield returns
// true with exactly three yields counted.
TEST(WaitFor, EndsOnTheEventOrAfterTheTimeOut) {
    testing_support::ScriptedHost host;
    bool loaded = false;
    host.onYield([&] { loaded = host.yields >= 3; });
    EXPECT_TRUE(waitFor(
        host, [&] { return loaded; }, std::chrono::seconds(10)));
    EXPECT_EQ(host.yields, 3);

    // With the callback cleared and the predicate always false, only the timeout can end the wait,
    // and the wait must last at least its 30 ms.
    host.onYield({});
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(waitFor(
        host, [] { return false; }, std::chrono::milliseconds(30)));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));

    // With the host already quitting, a one-hour wait must return false at once; a hang here means
    // waitFor ignores the quit state.
    host.quit(0);
    EXPECT_FALSE(waitFor(
        host, [] { return false; }, std::chrono::hours(1)))
        << "quitting ends a wait";
}

}  // namespace

// ---- ShowPage on the full main window --------------------------------------------------------

#include <fstream>

#include "app/form1.h"
#include "app/program.h"
#include "app_fixture.h"
#include "filter/tolerance.h"

namespace {

// Fixture with tolerance handlers bound before navigation. reloadHistoryList clears the pending
// flag and marks history loaded. rebuildHistoryGrid records the window state and clears
// historyLoaded, so a rebuild happens only once per reload. The caption's 058 matches the tag "58"
// for newest issue 2007057, so the filter gate keeps baseSetReady true by default.
struct Navigation : app_test::ProgramTest {
    std::vector<std::string> calls;
    // Starts true, so the disabled-window check at the rebuild fails if no rebuild ever ran.
    bool enabledDuringRebuild = true;

    Navigation() {
        filter::bindToleranceHandlers(prog);
        bindNavigation(prog);
        auto& hooks = prog.session.hooks;
        hooks.reloadHistoryList = [this] {
            calls.push_back("reload");
            prog.session.historyReloadPending = false;
            prog.session.historyLoaded = true;
        };
        hooks.rebuildHistoryGrid = [this] {
            calls.push_back("rebuild");
            enabledDuringRebuild = f.enabled();
            prog.session.historyLoaded = false;
        };
        hooks.runPredictionCommand = [this](int i) { calls.push_back("predict " + std::to_string(i)); };
        setNewestIssue("2007057");
        at("jcFrames5").setCaption("[3D]058期预测号码    ");
        prog.session.baseSetReady = true;
    }
    // Row 2, column 1 of msf is the cell the gate tests rely on as the newest issue; setting three
    // rows first makes sure that row exists.
    void setNewestIssue(const std::string& issue) {
        auto& msf = get<forms::Grid>("msf");
        msf.setRows(3);
        msf.setText(2, 1, issue);
    }
    int tab() { return get<forms::TabStrip>("XTab1").activeTab(); }
    bool panelShown() { return at("jcFrames5").visible(); }
    double arrowTop() { return at("Image3").top(); }
    // Expected arrow top: the button's top plus a ninth of its height.
    double arrowTopFor(int i) { return at("Command1", i).top() + at("Command1", i).height() / 9; }
};

// Each button opens the tab with its own index, except 13, which opens tab 11. The panel shows
// only for 1 (history) and 3 (filter).
TEST_F(Navigation, EachButtonShowsItsPageAndTheResultPanelOnlyBesideHistoryAndFilter) {
    struct Case {
        int index, tab;
        bool panel;
    } cases[] = {
        {0, 0, false}, {1, 1, true},  {2, 2, false},   {3, 3, true},    {4, 4, false},   {7, 7, false},
        {8, 8, false}, {9, 9, false}, {10, 10, false}, {12, 12, false}, {13, 11, false},
    };
    for (const auto& c : cases) {
        // Starting on tab 5, with the panel set opposite to the expected state, makes a click that
        // does nothing fail both checks.
        get<forms::TabStrip>("XTab1").setActiveTab(5);
        at("jcFrames5").setVisible(!c.panel);
        f.click("Command1", c.index);
        EXPECT_EQ(tab(), c.tab) << "button " << c.index;
        EXPECT_EQ(panelShown(), c.panel) << "button " << c.index;
        EXPECT_DOUBLE_EQ(arrowTop(), arrowTopFor(c.index)) << "button " << c.index;
        EXPECT_TRUE(f.enabled()) << "button " << c.index;
    }
    // No message box appears, because the fixture's base is ready for issue 058.
    EXPECT_TRUE(host.messages.empty());
}

// Indices 6 and 11 and shortcut 2 have no page. The tab, tolerance box 3, both Option7 buttons and
// every hook stay untouched.
TEST_F(Navigation, ButtonsWithoutPagesChangeNothing) {
    get<forms::TabStrip>("XTab1").setActiveTab(4);
    get<forms::CheckBox>("Check1", 3).setValue(1);
    get<forms::OptionButton>("Option7", 1).setValue(false);
    get<forms::OptionButton>("Option7", 0).setValue(false);
    for (int index : {6, 11}) ShowPage(prog, index);
    ShortcutButtons(prog, 2);
    EXPECT_EQ(tab(), 4);
    EXPECT_EQ(get<forms::CheckBox>("Check1", 3).value(), 1);
    EXPECT_FALSE(get<forms::OptionButton>("Option7", 0).value()) << "the keep option is set only past step 1";
    EXPECT_TRUE(calls.empty());
}

// Button 5 runs prediction command 2 with the window left enabled. It stays on tab 4, keeps the
// tolerance box and sets Option7(0).
TEST_F(Navigation, OneClickOnlyFixesTheKeepOptionAndRunsThePrediction) {
    get<forms::TabStrip>("XTab1").setActiveTab(4);
    get<forms::CheckBox>("Check1", 3).setValue(1);
    bool everDisabled = false;
    f.setObserver(nullptr);
    prog.session.hooks.runPredictionCommand = [&](int i) {
        calls.push_back("predict " + std::to_string(i));
        everDisabled = !f.enabled();
    };
    ShowPage(prog, 5);
    EXPECT_EQ(calls, (std::vector<std::string>{"predict 2"}));
    EXPECT_FALSE(everDisabled);
    EXPECT_EQ(tab(), 4);
    EXPECT_EQ(get<forms::CheckBox>("Check1", 3).value(), 1) << "the tolerance boxes stay";
    EXPECT_TRUE(get<forms::OptionButton>("Option7", 0).value());
}

// Showing any page clears every Check1 box. Clearing box 10 leaves tolerance mode, which hides
// Command4568(0). XTab2 returns to tab 0, and Option7(1) keeps its value.
TEST_F(Navigation, EveryNavigationLeavesToleranceModeAndTheFirstFilterTab) {
    get<forms::CheckBox>("Check1", 10).setValue(1);
    ASSERT_TRUE(at("Command4568", 0).visible());
    get<forms::TabStrip>("XTab2").setActiveTab(2);
    get<forms::OptionButton>("Option7", 1).setValue(true);
    ShowPage(prog, 0);
    // Check1 indices have gaps, so only the boxes the form has are checked.
    for (int i = 0; i <= 16; ++i) {
        if (f.has("Check1", i)) {
            EXPECT_EQ(get<forms::CheckBox>("Check1", i).value(), 0) << i;
        }
    }
    EXPECT_FALSE(at("Command4568", 0).visible()) << "unticking box 10 left tolerance mode";
    EXPECT_EQ(get<forms::TabStrip>("XTab2").activeTab(), 0);
    EXPECT_FALSE(at("Check1", 10).visible()) << "FilterTabChanged on tab 0 hides the switch";
    EXPECT_TRUE(get<forms::OptionButton>("Option7", 1).value()) << "delete stays delete";
}

// A pending reload runs on any page. Page 1 then rebuilds with the window disabled and re-enables
// it afterwards. On the second visit nothing is pending and the rebuild has cleared historyLoaded,
// so neither hook runs. The mismatching 057 caption and the hidden Picture2 are left as they are.
TEST_F(Navigation, HistoryPageReloadsAndRebuildsWithTheWindowDisabled) {
    prog.session.historyReloadPending = true;
    ShowPage(prog, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"reload"})) << "any page reloads a stale history";
    ShowPage(prog, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"reload", "rebuild"}));
    EXPECT_FALSE(enabledDuringRebuild);
    EXPECT_TRUE(f.enabled());

    // Shown again without a reload: only switched to, steps 16 to 19 do not run.
    ShowPage(prog, 0);
    at("jcFrames5").setCaption("[3D]057期预测号码");
    at("Picture2").setVisible(false);
    ShowPage(prog, 1);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(tab(), 1);
    EXPECT_TRUE(panelShown());
    EXPECT_TRUE(prog.session.baseSetReady) << "not rechecked";
    EXPECT_FALSE(at("Picture2").visible());
}

// Pages 13, 5 and 6 skip the pending reload; only page 5 calls a hook.
TEST_F(Navigation, ContactAndOneClickDoNotReload) {
    prog.session.historyReloadPending = true;
    ShowPage(prog, 13);
    ShowPage(prog, 5);
    ShowPage(prog, 6);
    EXPECT_EQ(calls, (std::vector<std::string>{"predict 2"}));
}

// In each case that stays true, the caption's number ends with the tag: "058" ends with "58",
// "0101" with "01" and "16001" with "001". "2007358" gives "359", not "001", so its base is
// dropped.
TEST_F(Navigation, FilterPageGateFollowsTheNextIssue) {
    struct Case {
        int kind;
        const char* newest;
        const char* caption;
        bool stays;
    } cases[] = {
        {0, "2007057", "[3D]058期预测号码", true},
        {0, "2007058", "[3D]058期预测号码", false},
        {0, "2007358", "[3D]001期预测号码", false},
        {2, "2007081523", "[时时乐]0101期预测号码", true},
        {2, "2007081522", "[时时乐]0101期预测号码", false},
        {5, "20070815120", "[时时彩]16001期预测号码", true},
        {5, "20070815119", "[时时彩]16001期预测号码", false},
    };
    for (const auto& c : cases) {
        prog.session.lotteryKind = c.kind;
        prog.session.baseSetReady = true;
        setNewestIssue(c.newest);
        at("jcFrames5").setCaption(c.caption);
        ShowPage(prog, 0);
        EXPECT_EQ(prog.session.baseSetReady, c.stays) << c.newest << " " << c.caption;
    }
}

// Without a base, the filter button shows one Information message and leads to base page tab 2
// with the panel hidden.
TEST_F(Navigation, FilterPageIsRefusedWithoutABaseForTheNextIssue) {
    prog.session.baseSetReady = false;
    f.click("Command1", 3);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "请点击  [智能生成今期大底] ,生成今期的大底后才可以使用本功能");
    EXPECT_EQ(host.messages[0].icon, forms::Icon::Information);
    EXPECT_EQ(tab(), 2) << "leads to the base page";
    EXPECT_FALSE(panelShown());
    EXPECT_TRUE(f.enabled());

    // After the history page's rebuild back-tests the newest row, the gate is closed again.
    prog.session.baseSetReady = true;
    prog.session.historyLoaded = true;
    prog.session.hooks.rebuildHistoryGrid = [this] {
        prog.session.baseSetReady = false;
        prog.session.historyLoaded = false;
    };
    ShowPage(prog, 1);
    ShowPage(prog, 3);
    EXPECT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(tab(), 2);
}

// Help finds no document, so it opens nothing but still shows Picture2. Tools gives Command46 0
// and 23 the picture of Command22(0), gives 10 the picture set on Command46(1), and leaves 21 its
// own.
TEST_F(Navigation, PageEntriesOfHelpToolsUpgradeAndSoftware) {
    // Help: the document of the program folder, when it is there.
    ShowPage(prog, 8);
    EXPECT_TRUE(host.opened.empty()) << "no document, nothing opened";
    EXPECT_TRUE(at("Picture2").visible());

    // Tools: the shared button picture.
    at("Command22", 0).setPicture("button");
    at("Command46", 1).setPicture("second");
    ShowPage(prog, 9);
    EXPECT_EQ(at("Command46", 0).picture(), "button");
    EXPECT_EQ(at("Command46", 23).picture(), "button");
    EXPECT_EQ(at("Command46", 10).picture(), "second");
    EXPECT_EQ(at("Command46", 21).picture(), "") << "21 keeps its own";

    // Upgrade: its frame takes the base page's size.
    ShowPage(prog, 10);
    // The upgrade frame must match the base page frame's width and height.
    EXPECT_EQ(at("jcFrames19").width(), at("jcFrames7").width());
    EXPECT_EQ(at("jcFrames19").height(), at("jcFrames7").height());
}

TEST_F(Navigation, SoftwarePageFallsBackToTheLocalCopy) {
    char tmpl[] = "/tmp/ferno-nav-XXXXXX";
    const std::string folder = mkdtemp(tmpl);
    prog.session.dataFolder = folder;
    std::ofstream(folder + "/allsoft.htm", std::ios::binary) << "<p>\xB2\xCA\xC6\xB1\xC8\xED\xBC\xFE</p>";  // GBK
    auto& web = get<forms::WebView>("webr1");

    web.show("http://example.invalid/allsoft.htm", "<p>彩票软件下载</p>");
    at("jcFrames5").setCaption("no next issue here");
    ShowPage(prog, 12);
    EXPECT_EQ(web.address(), "http://example.invalid/allsoft.htm") << "the loaded page is kept";
    EXPECT_TRUE(prog.session.baseSetReady) << "the software page never rechecks the base";

    web.show("http://example.invalid/allsoft.htm", "<p>404 Not Found</p>");
    ShowPage(prog, 12);
    EXPECT_EQ(web.address(), "file://" + folder + "/allsoft.htm");
    EXPECT_EQ(web.html(), "<p>彩票软件</p>");
    EXPECT_EQ(tab(), 12);
    std::filesystem::remove_all(folder);
}

// With one web load pending, ShowPage yields until the count drops. On the third yield the page
// arrives, and the window stays disabled the whole time. That page passes the check, so there is
// no fallback.
TEST_F(Navigation, SoftwarePageWaitsForALoadUnderWay) {
    auto& web = get<forms::WebView>("webr1");
    prog.webLoadsPending = 1;
    host.onYield([&] {
        if (host.yields == 3) {
            web.show("http://example.invalid/allsoft.htm", "彩票软件");
            prog.webLoadsPending = 0;
        }
        EXPECT_FALSE(f.enabled()) << "the window stays disabled while it waits";
    });
    ShowPage(prog, 12);
    EXPECT_EQ(host.yields, 3);
    EXPECT_EQ(web.html(), "彩票软件");
}

// Only http and https addresses reach the hook, with the scheme matched in any case. file,
// javascript and relative addresses are dropped. The pending count is 1 during the hook call and
// back to 0 afterwards.
TEST_F(Navigation, OnlyWebAddressesAreLoadedIntoTheWebView) {
    std::vector<std::string> loaded;
    prog.session.hooks.loadWebPage = [&](forms::WebView&, const std::string& address) {
        EXPECT_EQ(prog.webLoadsPending, 1);
        loaded.push_back(address);
    };
    auto& web = get<forms::WebView>("webr1");
    for (const char* a : {"file:///etc/passwd", "javascript:alert(1)", "allsoft.htm", "HTTPS://x.invalid/a.htm",
                          "http://x.invalid/allsoft.htm"})
        loadWebAddress(prog, web, a);
    EXPECT_EQ(loaded, (std::vector<std::string>{"HTTPS://x.invalid/a.htm", "http://x.invalid/allsoft.htm"}));
    EXPECT_EQ(prog.webLoadsPending, 0);
}

// After two undo steps, Command19 restores the first text and leaves the counter at 1. Shortcut 1
// opens tab 8 and shortcut 0 opens tab 12.
TEST_F(Navigation, UndoAndShortcutButtons) {
    get<forms::TextBox>("Text1").setText("012 ");
    numbers::PushUndoStep(f, prog.session.undo);
    get<forms::TextBox>("Text1").setText("013 014 ");
    numbers::PushUndoStep(f, prog.session.undo);
    f.click("Command19");
    EXPECT_EQ(get<forms::TextBox>("Text1").text(), "012 ") << "one step back";
    EXPECT_EQ(prog.session.undo.counter, 1);
    f.click("Command62", 1);
    EXPECT_EQ(tab(), 8);
    f.click("Command62", 0);
    EXPECT_EQ(tab(), 12);
    prog.session.hooks.showPage(4);
    EXPECT_EQ(tab(), 4) << "ShowPage is registered for the other subsystems";
}

}  // namespace

namespace {

// Binds only the handlers and leaves the hooks as the tests set them.
struct PredictionButtons : app_test::ProgramTest {
    PredictionButtons() {
        filter::bindToleranceHandlers(prog);
        bindNavigation(prog);
    }
};

// Command107 buttons pass their own index and left-bar button 5 passes 2. With no hook, both kinds
// of click leave the tab and the enabled window unchanged.
TEST_F(PredictionButtons, HistoryButtonsAndTheLeftBarCallTheRegisteredCommand) {
    std::vector<int> runs;
    prog.session.hooks.runPredictionCommand = [&](int i) { runs.push_back(i); };
    for (int index : {0, 1, 2}) f.click("Command107", index);
    f.click("Command1", 5);
    EXPECT_EQ(runs, (std::vector<int>{0, 1, 2, 2}));
    EXPECT_TRUE(host.messages.empty());

    // Without a registered command the buttons do nothing.
    prog.session.hooks.runPredictionCommand = nullptr;
    auto& tabs = get<forms::TabStrip>("XTab1");
    tabs.setActiveTab(1);
    f.click("Command107", 1);
    f.click("Command1", 5);
    EXPECT_EQ(tabs.activeTab(), 1);
    EXPECT_TRUE(f.enabled());
}

}  // namespace
