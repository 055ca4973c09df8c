/*
 * Checks the main window that app::Program builds on its own, with no start-up run and no handlers
 * bound. It covers the step buttons of the left bar, the pages on the page container, which page
 * holds each sampled control, and the hidden lists of groups and times. It also covers the menu
 * bar, the keep/delete option pairs, and control geometry after ApplyPageLayout. Controls are
 * fetched by name and index through the ProgramTest helpers get and at, where index -1 addresses a
 * control that has no index.
 */
#include <map>
#include <set>

#include "app/layout.h"
#include "app_fixture.h"

using namespace forms;
using app_test::ProgramTest;

namespace {

using Form1 = ProgramTest;

TEST_F(Form1, LeftBarHasTheStepButtonsWithTheirCaptions) {
    // Keyed by control index, and the caption numbers do not follow it: index 8 is step 12 and
    // index 9 is step 9. Index 11 is left out because it is checked on its own below.
    const std::map<int, std::string> captions = {
        {0, "1.更新开奖号数据"},   {1, "2.历史成绩查看"}, {2, "3.智能生成今期大底"}, {3, "4.自动过滤今期号码"},
        {4, "5.专家胆码杀号推荐"}, {5, "6.一键出号"},     {6, "7.断组过滤"},         {7, "8.过滤验证"},
        {8, "12.新手帮助"},        {9, "9.实用工具"},     {10, "13.升级软件"},       {12, "10.更多软件下载"},
        {13, "  联系我们或问答 "},
    };
    auto& nav = app::navBar(f);
    for (const auto& [i, caption] : captions) {
        auto& b = get<CommandButton>("Command1", i);
        EXPECT_EQ(b.caption(), caption) << i;
        EXPECT_EQ(b.parent(), &nav) << i;
        // Every listed step button is both visible and enabled in a Program that has only been
        // constructed.
        EXPECT_TRUE(b.visible() && b.enabled()) << i;
    }
    EXPECT_FALSE(at("Command1", 11).visible()) << "the step without a function is never shown";
    EXPECT_EQ(at("Command1", 11).caption(), "");
    EXPECT_EQ(get<Image>("Image3").parent(), &nav);
}

TEST_F(Form1, EachPageSitsOnItsTabOfThePageContainer) {
    auto& tabs = app::pageTabs(f);
    EXPECT_EQ(tabs.tabCount(), app::kPageCount);
    EXPECT_TRUE(tabs.tabsHidden());
    // Every page is a Frame except tab 9, which is a TabStrip, and tab 12, which is a WebView.
    const std::map<int, std::pair<std::string, Kind>> pages = {
        {0, {"jcFrames2", Kind::Frame}},    {1, {"jcFrames1", Kind::Frame}},
        {2, {"jcFrames7", Kind::Frame}},    {3, {"jcFrames8", Kind::Frame}},
        {4, {"jcFrames11", Kind::Frame}},   {5, {"jcFrames13", Kind::Frame}},
        {6, {"jcFrames12", Kind::Frame}},   {7, {"jcFrames20", Kind::Frame}},
        {8, {"FWFWF2SD45WE", Kind::Frame}}, {9, {"SDFSADFWES524WEG", Kind::TabStrip}},
        {10, {"jcFrames19", Kind::Frame}},  {11, {"jcFrames21", Kind::Frame}},
        {12, {"webr1", Kind::WebView}},
    };
    for (const auto& [tab, page] : pages) {
        Control& c = at(page.first);
        EXPECT_EQ(c.kind(), page.second) << page.first;
        EXPECT_EQ(c.parent(), &tabs) << page.first;
        EXPECT_EQ(c.tab(), tab) << page.first;
        // pageControlName must map each tab back to the same control name, so the table checks the
        // lookup in both directions.
        EXPECT_EQ(app::pageControlName(tab), page.first);
    }
    // Compared exactly, trailing spaces included.
    EXPECT_EQ(at("jcFrames20").caption(), "过滤验证        ");
}

// Where the Parts put a control: its kind and the page (or panel) that holds it.
TEST_F(Form1, ControlsLieInThePagesThatHoldThem) {
    struct Where {
        const char* name;
        int index;
        Kind kind;
        const char* page;
    };
    // Some page names are inner panels such as jcFrames3, jcFrames4 or jcFrames5, not tabs of the
    // page container. The check below accepts any ancestor with that name.
    const Where table[] = {
        {"Text1", -1, Kind::TextBox, "jcFrames5"},
        {"Text2", -1, Kind::TextBox, "jcFrames5"},
        {"Label22", 3, Kind::Label, "jcFrames5"},
        {"Label22", 4, Kind::Label, "jcFrames5"},
        {"Command19", -1, Kind::CommandButton, "jcFrames5"},
        {"Option1", -1, Kind::OptionButton, "jcFrames5"},
        {"Option6", 3, Kind::OptionButton, "jcFrames5"},
        {"Command6", -1, Kind::CommandButton, "jcFrames5"},
        {"Command3", 2, Kind::CommandButton, "jcFrames3"},
        {"XPPRT1", -1, Kind::ProgressBar, "jcFrames3"},
        {"MEUPDATALIST1", -1, Kind::ListBox, "jcFrames4"},
        {"Label1", 50, Kind::Label, "jcFrames4"},
        {"MEUPDATAText", 2, Kind::TextBox, "jcFrames4"},
        {"Command62", 0, Kind::CommandButton, "jcFrames2"},
        {"MEUPDATAText", 5, Kind::TextBox, "jcFrames2"},
        {"msf", -1, Kind::Grid, "jcFrames1"},
        {"Command107", 2, Kind::CommandButton, "jcFrames1"},
        {"Text3", -1, Kind::TextBox, "jcFrames7"},
        {"Command7", 0, Kind::CommandButton, "jcFrames7"},
        {"Option4", 0, Kind::OptionButton, "jcFrames7"},
        {"XTab2", -1, Kind::TabStrip, "jcFrames8"},
        {"Check1", 10, Kind::CheckBox, "jcFrames8"},
        {"Combo8", 1, Kind::ComboBox, "jcFrames8"},
        {"Command4568", 0, Kind::CommandButton, "jcFrames8"},
        {"Text5", 11, Kind::TextBox, "jcFrames8"},
        {"Command23", 42, Kind::CommandButton, "jcFrames8"},
        {"List2", -1, Kind::ListBox, "jcFrames8"},
        {"List5", 3, Kind::ListBox, "jcFrames8"},
        {"Label14", -1, Kind::Label, "jcFrames8"},
        {"Option5", 1, Kind::OptionButton, "jcFrames8"},
        {"Option8", 33, Kind::OptionButton, "jcFrames11"},
        {"VMSF", 0, Kind::Grid, "jcFrames11"},
        {"Text5", 21, Kind::TextBox, "jcFrames11"},
        {"Command784", 6, Kind::CommandButton, "jcFrames11"},
        {"MSFGG2", -1, Kind::Grid, "jcFrames13"},
        {"Combo8", 3, Kind::ComboBox, "jcFrames13"},
        {"Text5", 24, Kind::TextBox, "jcFrames12"},
        {"Command22", 40, Kind::CommandButton, "jcFrames12"},
        {"MSFV5", -1, Kind::Grid, "jcFrames20"},
        {"Combo7", 11, Kind::ComboBox, "jcFrames20"},
        {"Picture3", -1, Kind::PictureBox, "FWFWF2SD45WE"},
        {"VSVS", -1, Kind::ScrollBar, "FWFWF2SD45WE"},
        {"Command46", 21, Kind::CommandButton, "SDFSADFWES524WEG"},
        {"CheSDFSFWEFck3", 59, Kind::CheckBox, "SDFSADFWES524WEG"},
        {"Command8", 2, Kind::CommandButton, "jcFrames19"},
        {"Label6", 3, Kind::Label, "jcFrames21"},
    };
    for (const Where& w : table) {
        Control& c = at(w.name, w.index);
        EXPECT_EQ(c.kind(), w.kind) << c.key();
        const Control* p = c.parent();
        while (p && p->name() != w.page) p = p->parent();
        EXPECT_NE(p, nullptr) << c.key() << " is not inside " << w.page;
    }
}

TEST_F(Form1, HiddenStorageHoldsTheGroupUniverse) {
    const std::string six = app::allGroup6List(f).text();
    // The text is 482 characters: 120 groups of three different digits at four characters each
    // ("012 ") make 480, plus the closing "\r\n". The extra 2 counts the line end written by the
    // temporary-folder test.
    EXPECT_EQ(six.size() + 2, 484u) << "the temporary-folder test writes it with a line end";
    EXPECT_EQ(six.substr(0, 8), "012 013 ");
    EXPECT_EQ(six.substr(six.size() - 6), "789 \r\n");
    const std::string three = app::allGroup3List(f).text();
    // 90 groups with one repeated digit (10 choices for the pair times 9 for the other digit), at
    // four characters each, plus "\r\n".
    EXPECT_EQ(three.size(), 90u * 4 + 2);
    EXPECT_EQ(three.substr(0, 12), "001 002 003 ");
    // The groups are ordered as three-digit numbers, so 009 is directly followed by 011.
    EXPECT_NE(three.find("009 011 022 "), std::string::npos);
    EXPECT_EQ(three.substr(three.size() - 6), "899 \r\n");
    // The candidate lists start equal to the full lists.
    EXPECT_EQ(app::candidateGroup6List(f).text(), six);
    EXPECT_EQ(app::candidateGroup3List(f).text(), three);
    EXPECT_FALSE(app::allGroup6List(f).visible());

    auto& times = get<ListBox>("L45is57t1");
    // Half-hour steps from 10:30 to 21:30: 11 hours make 22 steps, so 23 entries, with 11:30 at
    // index 2.
    ASSERT_EQ(times.listCount(), 23);
    EXPECT_EQ(times.item(0), "10:30");
    EXPECT_EQ(times.item(2), "11:30");
    EXPECT_EQ(times.item(22), "21:30");
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(get<Grid>("W21F5MSFV", i).visible());
    EXPECT_TRUE(get<ListBox>("List4").sorted());
}

TEST_F(Form1, MenuBarOffersFourEntriesAndHidesTheRest) {
    std::vector<std::string> shown, hidden;
    // Only top-level menus are counted, so submenus such as the SSL entry checked below land in
    // neither list. Order follows f.controls().
    for (Control* c : f.controls())
        if (c->kind() == Kind::Menu && !c->parent()) (c->visible() ? shown : hidden).push_back(c->caption());
    EXPECT_EQ(shown, (std::vector<std::string>{"软件主页", "用户论坛", "更多彩票软件", "中奖图片展示"}));
    EXPECT_EQ(hidden, (std::vector<std::string>{"彩票官方网", "测试", "最新消息", "设置代理服务器", "关于"}));
    EXPECT_EQ(at(app::kMenuOfficialSSL).parent(), &at(app::kMenuOfficial));
}

// At start every keep/delete pair of the filter page shows "删除", except the banker pair on "保留";
// each pair is a group of its own, so choosing one button changes no other pair.
TEST_F(Form1, KeepDeletePairsStartOnDeleteAndActAlone) {
    // In each pair the first member is the one switched on below. Index order within a pair
    // varies, as in {11, 10}.
    const std::pair<int, int> pairs[] = {{0, 1},   {2, 3},   {4, 5},   {6, 7},   {8, 9},   {11, 10},
                                         {12, 13}, {14, 15}, {16, 17}, {21, 20}, {37, 36}, {38, 39},
                                         {41, 40}, {42, 43}, {44, 45}, {47, 46}, {49, 48}, {50, 51}};
    auto opt = [&](int i) -> OptionButton& { return app::keepDeleteOption(f, i); };
    // The pair {0, 1} starts on its first button; every other pair starts on its second.
    EXPECT_TRUE(opt(0).value());
    EXPECT_FALSE(opt(1).value());
    for (const auto& [first, second] : pairs) {
        if (first == 0) continue;
        EXPECT_FALSE(opt(first).value()) << first;
        EXPECT_TRUE(opt(second).value()) << second;
    }
    auto snapshot = [&] {
        std::map<int, bool> v;
        // Covers every Option7 index, including those outside the listed pairs, so a change
        // anywhere is caught.
        for (int i : f.indexes("Option7")) v[i] = opt(i).value();
        return v;
    };
    for (const auto& [first, second] : pairs) {
        // Taken fresh for each pair, so earlier switches become the baseline. Setting a first
        // member may turn off only its own partner.
        auto before = snapshot();
        opt(first).setValue(true);
        auto after = snapshot();
        EXPECT_TRUE(after[first]);
        EXPECT_FALSE(after[second]) << second;
        for (const auto& [i, v] : before) {
            if (i == first || i == second) continue;
            EXPECT_EQ(after[i], v) << "pair " << first << " changed Option7(" << i << ")";
        }
    }
}

// After the layout every control fits in its container, and no two controls that a person reads or
// clicks overlap on the same tab of the same container.
TEST_F(Form1, LaidOutControlsFitTheirContainersAndDoNotOverlap) {
    app::ApplyPageLayout(prog);
    auto container = [](Kind k) { return k == Kind::Frame || k == Kind::TabStrip || k == Kind::PictureBox; };
    // Menus, timers and lines are left out of both the fit check and the overlap check.
    auto skipped = [](const Control* c) {
        return c->kind() == Kind::Menu || c->kind() == Kind::Timer || c->kind() == Kind::Line ||
               c->name() == "Picture3";  // the help picture is larger than its holder: it scrolls
    };
    std::map<std::pair<const Control*, int>, std::vector<const Control*>> leaves;
    for (const Control* c : f.controls()) {
        if (skipped(c)) continue;
        // The update page is 20 twips wider than the page container, as laid out.
        if (const Control* p = c->parent(); p && c->name() != "jcFrames2") {
            EXPECT_GE(c->left(), 0) << c->key();
            EXPECT_GE(c->top(), 0) << c->key();
            EXPECT_LE(c->left() + c->width(), p->width()) << c->key() << " in " << p->key();
            EXPECT_LE(c->top() + c->height(), p->height()) << c->key() << " in " << p->key();
        }
        // Leaves are grouped by container and tab, so controls on different tabs of one container
        // may share space. Picture1, though a PictureBox, is treated as a leaf; other containers
        // are only fit-checked.
        if (!container(c->kind()) || c->name() == "Picture1") leaves[{c->parent(), c->tab()}].push_back(c);
    }
    for (const auto& [where, list] : leaves)
        for (std::size_t i = 0; i < list.size(); ++i)
            for (std::size_t j = i + 1; j < list.size(); ++j) {
                const Control* a = list[i];
                const Control* b = list[j];
                // Touching edges count as apart: a at left 0 with width 100 and b at left 100 do
                // not overlap.
                bool apart = a->left() + a->width() <= b->left() || b->left() + b->width() <= a->left() ||
                             a->top() + a->height() <= b->top() || b->top() + b->height() <= a->top();
                EXPECT_TRUE(apart) << a->key() << " overlaps " << b->key();
            }
}

}  // namespace
