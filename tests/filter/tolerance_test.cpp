/*
 * Checks the handlers that put the filter page into and out of tolerance mode. The fixture builds
 * the program on a scripted host, binds the tolerance handlers and then applies the main-window
 * presets. states() records each control's visible and enabled flags, so a test can count exactly
 * how many of them a handler changed. Tests cover the switch Check1(10) showing the tolerance
 * controls and locking the apply buttons, ticks surviving the mode, which tabs show the switch,
 * the automatic tab's tolerance controls, and the rewrite of "容错a-b" texts into the hit-range
 * wording.
 */
#include <gtest/gtest.h>

#include <map>

#include "app/form1.h"
#include "app/presets.h"
#include "app/program.h"
#include "filter/tolerance.h"
#include "scripted_host.h"

using namespace forms;

namespace {

// The main window as start-up leaves it: handlers bound, presets applied (single-condition mode).
struct FilterPage : ::testing::Test {
    testing_support::ScriptedHost host;
    app::Program prog{host, "/nonexistent"};
    Form& f = prog.form1;
    FilterPage() {
        filter::bindToleranceHandlers(prog);
        app::ApplyMainWindowPresets(prog);
    }
    Control& at(const std::string& name, int index = -1) { return f.control(name, index); }
    TabStrip& tabs() { return app::filterTabs(f); }
    // Sets the switch to a given state, whereas clicking it toggles, as the first test relies on.
    void tickSwitch(bool on) { app::useToleranceRangeBox(f).setValue(on ? 1 : 0); }

    // Visible and enabled flags of every control, to see what a handler changed.
    std::map<std::string, std::pair<bool, bool>> states() {
        std::map<std::string, std::pair<bool, bool>> out;
        // Keyed by each control's key, so the before and after maps compare control by control.
        for (const Control* c : f.controls()) out[c->key()] = {c->visible(), c->enabled()};
        return out;
    }
};

// The thirteen condition boxes the switch shows.
const int kBoxes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 18};
// The thirteen Command22 apply buttons the switch disables.
const int kApply[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 15, 19};
// Command22 buttons that must stay enabled in tolerance mode.
const int kListButtons[] = {12, 18, 20, 22, 25, 27, 23, 28, 30, 24, 31, 33, 34, 35, 37};

TEST_F(FilterPage, SwitchShowsTheToleranceControlsAndLocksTheApplyButtons) {
    tabs().setActiveTab(app::kManualTab1);
    auto before = states();
    // This first click turns the mode on; the second one, further down, turns it off again.
    f.click(app::useToleranceRangeBox(f));
    for (auto [name, index] :
         {std::pair{"Combo8", 0}, {"Combo8", 1}, {"Label665", 4}, {"Command4568", 0}, {"Line1", -1}})
        EXPECT_TRUE(at(name, index).visible()) << name << index;
    for (int i : kBoxes) EXPECT_TRUE(at("Check1", i).visible()) << i;
    for (int i : kApply) EXPECT_FALSE(at("Command22", i).enabled()) << i;
    for (int i : kListButtons) EXPECT_TRUE(at("Command22", i).enabled()) << i;

    // Only those controls change: the other tolerance boxes stay hidden, the other apply buttons
    // (Command22(10), (13), ..., Command23) stay usable.
    auto after = states();
    int changed = 0;
    for (const auto& [key, state] : before)
        if (after[key] != state) ++changed;
    // Counts five range controls, thirteen boxes and thirteen apply buttons. The list buttons were
    // already enabled, so they are not counted.
    EXPECT_EQ(changed, 5 + 13 + 13);

    f.click(app::useToleranceRangeBox(f));
    // Turning the mode off restores every flag.
    EXPECT_EQ(states(), before);
}

TEST_F(FilterPage, TicksOfTheToleranceBoxesSurviveLeavingTheMode) {
    tickSwitch(true);
    f.click("Check1", 9);
    f.click("Check1", 18);
    // The mode is switched off and on again without touching the boxes.
    tickSwitch(false);
    tickSwitch(true);
    EXPECT_EQ(f.get<CheckBox>("Check1", 9).value(), 1);
    EXPECT_EQ(f.get<CheckBox>("Check1", 18).value(), 1);
    // Box 0 was never ticked, and the switch does not tick it.
    EXPECT_EQ(f.get<CheckBox>("Check1", 0).value(), 0);
}

TEST_F(FilterPage, OtherCheckBoxesChangeNothingElse) {
    auto before = states();
    for (int i : f.indexes("Check1")) {
        // Index 10 is the switch itself and is skipped.
        if (i == 10) continue;
        f.get<CheckBox>("Check1", i).setValue(1);
    }
    EXPECT_EQ(states(), before);
}

TEST_F(FilterPage, TabSwitchShowsTheSwitchOnManualTabsOnly) {
    struct Case {
        int tab;
        bool mode;
        bool switchShown, rangeShown;
    };
    // Tab 0 never shows the switch. The other tabs show it, and show the range controls only while
    // the mode is on.
    const Case cases[] = {
        {0, false, false, false}, {0, true, false, false}, {1, false, true, false},
        {2, true, true, true},    {4, true, true, true},   {3, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tab " << c.tab << " mode " << c.mode);
        tabs().setActiveTab(c.tab == 0 ? 1 : 0);  // a real switch each time
        tickSwitch(c.mode);
        tabs().setActiveTab(c.tab);
        EXPECT_EQ(at("Check1", 10).visible(), c.switchShown);
        for (auto [name, index] : {std::pair{"Combo8", 0}, {"Combo8", 1}, {"Line1", -1}, {"Command4568", 0}})
            EXPECT_EQ(at(name, index).visible(), c.rangeShown) << name << index;
        // The "--" between the combos keeps what the switch gave it, on tab 0 too.
        EXPECT_EQ(at("Label665", 4).visible(), c.mode);
    }
}

TEST_F(FilterPage, NavigationHookRunsTheTabHandler) {
    tickSwitch(true);
    tabs().setActiveTab(app::kManualTab2);
    ASSERT_TRUE(at("Command4568", 0).visible());
    // ShowPage puts the tabs on tab 0 without a visible switch, then calls the hook.
    app::filterTabs(f).setActiveTab(app::kAutoFilterTab);
    // The switch is made visible by hand, so the check afterwards shows that the hook itself hid
    // it.
    at("Check1", 10).setVisible(true);
    // ASSERT stops the test rather than calling an unset hook.
    ASSERT_TRUE(prog.session.hooks.filterTabChanged);
    prog.session.hooks.filterTabChanged();
    EXPECT_FALSE(at("Check1", 10).visible());
    EXPECT_FALSE(at("Command4568", 0).visible());
}

TEST_F(FilterPage, AutoTabToleranceControlsTakeThePlaceOfItsHelpButtons) {
    auto before = states();
    filter::ShowAutoTolerance(f, true);
    for (int k = 0; k <= 9; ++k) EXPECT_TRUE(at("Check2", k).visible()) << k;
    for (auto [name, index] :
         {std::pair{"Label665", 0}, {"Label665", 1}, {"Label665", 2}, {"Combo1", -1}, {"Combo2", -1}})
        EXPECT_TRUE(at(name, index).visible()) << name << index;
    EXPECT_FALSE(at("Command20", 1).visible());
    EXPECT_FALSE(at("Command20", 2).visible());
    auto after = states();
    int changed = 0;
    for (const auto& [key, state] : before)
        if (after[key] != state) ++changed;
    // Counts ten Check2 boxes, five labels and combos, and the two hidden help buttons.
    EXPECT_EQ(changed, 10 + 5 + 2);

    filter::SetAutoToleranceMode(f, 0);  // no such option: nothing
    EXPECT_TRUE(at("Combo1").visible());
    // "不容错模式" becoming selected brings back the start state of the tab.
    auto& mode = f.get<OptionButton>("Option5", 1);
    // Cleared first, so setting it true is a change whatever the presets left.
    mode.setValue(false);
    mode.setValue(true);
    EXPECT_EQ(states(), before);
}

TEST(HitRangeRewrite, BringsEitherFormToTheHitRange) {
    // "容错a-b" becomes "最少出a个,最多出b个", two-digit bounds included. Texts already in that wording, or
    // without "容错", are left as they are.
    const std::pair<std::string, std::string> cases[] = {
        {"1,2,3,容错1-2", "1,2,3,最少出1个,最多出2个"},
        {"1,2,3,最少出1个,最多出2个", "1,2,3,最少出1个,最多出2个"},
        {"0,3,6,容错10-12", "0,3,6,最少出10个,最多出12个"},
        {"5,6,", "5,6,"},
        {"", ""},
    };
    Form form("Form1");
    auto& box = form.add<TextBox>("Text5", 11);
    for (const auto& [in, out] : cases) {
        box.setText(in);
        filter::HitRangeRewrite(box);
        EXPECT_EQ(box.text(), out) << in;
        // The tooltip is set to the same text.
        EXPECT_EQ(box.toolTip(), out);
    }
}

TEST_F(FilterPage, SelectingAKeepOptionRewritesItsValueBox) {
    auto& banker = app::conditionValueBox(f, 11);
    auto& pairs = app::conditionValueBox(f, 4);
    auto& sums = app::conditionValueBox(f, 1);
    banker.setText("1,2,3,容错1-2");
    pairs.setText("12,34,容错0-1");
    sums.setText("05,容错0-1");
    app::keepDeleteOption(f, 1).setValue(true);  // "删除" of "胆码="
    EXPECT_EQ(banker.text(), "1,2,3,最少出1个,最多出2个");
    // The banker option rewrites only the banker box; the pairs box keeps its "容错" form until its
    // own option is chosen.
    EXPECT_EQ(pairs.text(), "12,34,容错0-1");
    app::keepDeleteOption(f, 12).setValue(true);  // "保留" of "二码="
    EXPECT_EQ(pairs.text(), "12,34,最少出0个,最多出1个");
    app::keepDeleteOption(f, 2).setValue(true);  // "保留" of "和值=": no rewrite
    EXPECT_EQ(sums.text(), "05,容错0-1");
}

}  // namespace
