/*
 * Places the main window's pages and a few controls inside them by reading the rectangles of the
 * page tabs, the nav bar and the result panel, and deriving each value from those already
 * assigned, so the statements form a chain that must keep its order. The history page is sized
 * first, then the result panel is pinned to the right edge of the tabs, then history is narrowed
 * to leave room for it. The base page spans history plus panel, and most other pages copy the
 * rectangle of history, base or kill.
 */
#include "app/layout.h"

#include "app/form1.h"
#include "app/program.h"

namespace app {

using namespace forms;

namespace {

// Gives b the left, top, width and height of a.
void sameRect(Control& b, const Control& a) { b.move(a.left(), a.top(), a.width(), a.height()); }

}  // namespace

void ApplyPageLayout(Program& p) {
    Form& f = p.form1;
    auto& tabs = pageTabs(f);
    auto& nav = navBar(f);
    auto& panel = resultPanel(f);

    tabs.setActiveTab(kUpdatePage);
    tabs.setTabStyle(4);
    nav.setStyle(6);

    // Pages, in this order: each value is read after the previous assignments.
    auto& history = f.control(pageControlName(kHistoryPage));
    auto& update = f.control(pageControlName(kUpdatePage));
    // Provisional width, narrowed again once the panel has its place. With a tabs width of 12000
    // and a panel width of 3000, history is first 11900 and later 12000 - 3000 - 120 = 8880.
    history.setWidth(tabs.width() - 100);
    history.setTop(nav.top());
    update.setWidth(history.width());
    update.setTop(nav.top());
    update.setHeight(nav.height());
    history.setHeight(nav.height());
    // Uses the panel's own unchanged width, so its right edge sits 10 past the right edge of the
    // tabs: with tabs left 0, width 12000 and panel width 3000, the panel's left is 9010.
    panel.setLeft(tabs.left() + tabs.width() - panel.width() + 10);
    panel.setHeight(history.height());
    panel.setTop(history.top());
    history.setWidth(tabs.width() - panel.width() - 120);

    auto& base = f.control(pageControlName(kBasePage));
    // Base covers history and panel side by side: 3000 + 8880 = 11880 wide in the example above,
    // at history's left and top.
    base.move(history.left(), history.top(), panel.width() + history.width(), history.height());
    sameRect(f.control(pageControlName(kFilterPage)), history);
    // These copy base, so they must follow its move; the kill page placed here is itself copied a
    // few lines below.
    for (int tab : {kKillPage, kHelpPage, kToolsPage, kVerificationPage})
        sameRect(f.control(pageControlName(tab)), base);
    auto& digitGroup = f.control(pageControlName(kDigitGroupPage));
    digitGroup.move(base.left(), base.top(), 5280, base.height());
    auto& kill = f.control(pageControlName(kKillPage));
    for (int tab : {kUpgradePage, kContactPage}) sameRect(f.control(pageControlName(tab)), kill);
    // The one-click page copies the filter page, which took history's final rectangle two
    // statements earlier.
    sameRect(f.control(pageControlName(kOneClickPage)), f.control(pageControlName(kFilterPage)));

    // Controls inside the pages.
    auto& online = f.control("jcFrames3");
    online.move(0, 0, update.width() - 20, online.height());
    auto& manual = f.control("jcFrames4");
    // The manual frame is stacked directly under the online frame, both 20 narrower than the
    // update page.
    manual.move(online.left(), online.top() + online.height(), update.width() - 20, manual.height());
    f.control("XTab4", 0).setLeft(3120);
    auto& count = historyCountLabel(f);
    count.move(200, 480, count.width(), count.height());
    auto& list = historyList(f);
    list.move(50, 810, list.width(), list.height());
    for (const char* dash : {"Label7", "Label8"}) {
        auto& d = f.control(dash);
        d.move(0, 0, d.width(), d.height());
    }

    historyGrid(f).setWidth(history.width() - 70);
    const double buttonLeft[] = {120, 1920};
    const double buttonWidth[] = {1740, 1740, 1380};
    // The first two buttons get fixed lefts; the third keeps its own left. All three share the
    // same top and height.
    for (int i = 0; i < 3; ++i) {
        auto& b = f.control("Command107", i);
        b.move(i < 2 ? buttonLeft[i] : b.left(), 7680, buttonWidth[i], 615);
    }

    auto& filter = f.control(pageControlName(kFilterPage));
    auto& filterTabStrip = filterTabs(f);
    filterTabStrip.setWidth(filter.width() - 10);
    filterTabStrip.setHeight(filter.height() - 500);

    verificationGrid(f).setWidth(f.control(pageControlName(kVerificationPage)).width() - 50);
    f.control("jcFrames16").setWidth(9255);
    f.control("jdsfsdcgFrames17").setWidth(9255);

    auto& settingsRows = f.control("MSFGG2");
    settingsRows.move(0, settingsRows.top(), 10, 100);

    // Both current lists keep their tops and heights but take the panel's width minus 50, at left
    // 0.
    currentGroup6List(f).move(0, currentGroup6List(f).top(), panel.width() - 50, currentGroup6List(f).height());
    currentGroup3List(f).move(0, currentGroup3List(f).top(), panel.width() - 50, currentGroup3List(f).height());
}

}  // namespace app
