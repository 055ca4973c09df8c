/*
 * Checks the rectangles app::ApplyPageLayout gives the main form: each page by its width class
 * (half, full or the wider update page), the controls inside the pages, and how all widths are
 * derived from the designed widths of PageTabs and the result panel. Each test lays out the
 * ProgramTest program, or a fresh one, and compares Box values taken from controls found by name
 * and index. The third test pins the formulas: full = tabs width - 120, update = full + 20, half =
 * tabs width - panel width - 120, panel left = tabs left + tabs width - panel width + 10.
 */
#include "app/layout.h"
#include "app_fixture.h"

using namespace forms;
using app_test::ProgramTest;

namespace {

// A plain value type whose defaulted == compares all four fields exactly; the << operator lets
// gtest print a box that does not match.
struct Box {
    double left, top, width, height;
    bool operator==(const Box&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "(" << b.left << ", " << b.top << ", " << b.width << ", " << b.height << ")";
}
// Takes a snapshot of the control's current rectangle, so it must be called after the layout runs.
Box box(const Control& c) { return {c.left(), c.top(), c.width(), c.height()}; }

using PageLayout = ProgramTest;

TEST_F(PageLayout, PagesTakeTheirWidthClassAndLineUpWithTheLeftBar) {
    app::ApplyPageLayout(prog);
    // With the design's 9375 and 3975: full = 9375 - 120 = 9255, so a full page ends at the right
    // edge of PageTabs; half = 9375 - 3975 - 120 = 5280; both start at 120,240 and are 8895 high.
    const Box half{120, 240, 5280, 8895}, full{120, 240, 9255, 8895};
    const std::pair<int, Box> pages[] = {
        {app::kUpdatePage, {120, 240, 9275, 8895}},
        {app::kHistoryPage, half},
        {app::kBasePage, full},
        {app::kFilterPage, half},
        {app::kKillPage, full},
        {app::kOneClickPage, half},
        {app::kDigitGroupPage, half},
        {app::kVerificationPage, full},
        {app::kHelpPage, full},
        {app::kToolsPage, full},
        {app::kUpgradePage, full},
        {app::kContactPage, full},
    };
    for (const auto& [tab, expected] : pages) EXPECT_EQ(box(at(app::pageControlName(tab))), expected) << tab;

    auto& tabs = app::pageTabs(f);
    // The layout resizes what is inside PageTabs but not PageTabs itself, and leaves the update
    // page active.
    EXPECT_EQ(box(tabs), (Box{2520, 0, 9375, 9375})) << "the container keeps its rectangle";
    EXPECT_EQ(tabs.activeTab(), app::kUpdatePage);
    EXPECT_EQ(tabs.tabStyle(), 4);
    EXPECT_EQ(app::navBar(f).style(), 6);

    // A half page ends at 5400 in the page area, 10 twips left of the result panel at 7930.
    auto& panel = app::resultPanel(f);
    EXPECT_EQ(box(panel), (Box{7930, 240, 3975, 8895}));
    // Worked check of the half width: 5400 = 7930 - 2520 - 10.
    EXPECT_EQ(120 + 5280, panel.left() - tabs.left() - 10);
    // A full page ends at the right edge of PageTabs; pages, bar and panel end at 9135, PageTabs at 9375.
    auto& nav = app::navBar(f);
    EXPECT_EQ(box(nav), (Box{15, 240, 2490, 8895}));
    EXPECT_EQ(nav.top() + nav.height(), 9135);
    EXPECT_EQ(panel.top() + panel.height(), 9135);
    EXPECT_EQ(tabs.top() + tabs.height(), 9375);
}

TEST_F(PageLayout, ControlsInsideThePagesFollowThePageSizes) {
    app::ApplyPageLayout(prog);
    // Inner widths are page widths minus a margin: msf 5210 = half - 70, XTab2 5270 = half - 10,
    // MSFV5 9205 = full - 50, jcFrames3 9255 = update 9275 - 20. The three Command107 buttons
    // start 1800 apart.
    const std::tuple<const char*, int, Box> table[] = {
        {"jcFrames3", -1, {0, 0, 9255, 2175}},
        {"jcFrames4", -1, {0, 2175, 9255, 4335}},
        {"XTab4", 0, {3120, 480, 6015, 3435}},
        {"Label1", 50, {200, 480, 2700, 270}},
        {"MEUPDATALIST1", -1, {50, 810, 2775, 3120}},
        {"msf", -1, {20, 440, 5210, 6135}},
        {"Command107", 0, {120, 7680, 1740, 615}},
        {"Command107", 1, {1920, 7680, 1740, 615}},
        {"Command107", 2, {3720, 7680, 1380, 615}},
        {"XTab2", -1, {0, 480, 5270, 8395}},
        {"MSFV5", -1, {0, 420, 9205, 6675}},
        {"jcFrames16", -1, {0, 315, 9255, 3855}},
        {"jdsfsdcgFrames17", -1, {0, 4200, 9255, 4350}},
        {"MSFGG2", -1, {0, 420, 10, 100}},
        {"Text1", -1, {0, 720, 3925, 2415}},
        {"Text2", -1, {0, 3480, 3925, 1935}},
    };
    for (const auto& [name, index, expected] : table) EXPECT_EQ(box(at(name, index)), expected) << name << index;
    // These two labels are only moved to the page origin; their sizes are not checked.
    for (const char* dash : {"Label7", "Label8"}) {
        EXPECT_EQ(at(dash).left(), 0);
        EXPECT_EQ(at(dash).top(), 0);
    }
}

// The widths follow the designed widths of PageTabs and of the result panel; the digit-group page
// and the two toolbox frames keep their fixed widths.
TEST_F(PageLayout, WidthsFollowAChangedDesign) {
    // The first two fields are the designed widths that go in; the other four are the widths and
    // panel position the layout must derive from them.
    struct Case {
        double tabsWidth, panelWidth;
        double half, full, update, panelLeft;
    };
    const Case cases[] = {
        {9975, 3975, 5880, 9855, 9875, 8530},
        {9375, 4275, 4980, 9255, 9275, 7630},
    };
    for (const Case& c : cases) {
        // Every case builds its own program, so no layout from an earlier case carries over; only
        // the two widths set below differ from the design.
        testing_support::ScriptedHost h;
        app::Program p(h, "/nonexistent");
        Form& g = p.form1;
        app::pageTabs(g).setWidth(c.tabsWidth);
        app::resultPanel(g).setWidth(c.panelWidth);
        app::ApplyPageLayout(p);
        SCOPED_TRACE(c.tabsWidth);
        // For 9975 and 3975: half = 9975 - 3975 - 120 = 5880, full = 9855, update = 9875, panel
        // left = 2520 + 9975 - 3975 + 10 = 8530.
        EXPECT_EQ(g.control("jcFrames1").width(), c.half);
        EXPECT_EQ(g.control("jcFrames8").width(), c.half);
        EXPECT_EQ(g.control("jcFrames13").width(), c.half);
        EXPECT_EQ(g.control("jcFrames7").width(), c.full);
        EXPECT_EQ(g.control("jcFrames21").width(), c.full);
        EXPECT_EQ(g.control("jcFrames2").width(), c.update);
        EXPECT_EQ(app::resultPanel(g).left(), c.panelLeft);
        EXPECT_EQ(g.control("msf").width(), c.half - 70);
        EXPECT_EQ(g.control("XTab2").width(), c.half - 10);
        EXPECT_EQ(g.control("MSFV5").width(), c.full - 50);
        EXPECT_EQ(g.control("jcFrames3").width(), c.update - 20);
        // The group-6 list follows the panel width, 50 less.
        EXPECT_EQ(app::currentGroup6List(g).width(), c.panelWidth - 50);
        // These frames keep fixed widths whatever the design widths are.
        EXPECT_EQ(g.control("jcFrames12").width(), 5280);
        EXPECT_EQ(g.control("jcFrames16").width(), 9255);
        EXPECT_EQ(g.control("jdsfsdcgFrames17").width(), 9255);
    }
}

}  // namespace
