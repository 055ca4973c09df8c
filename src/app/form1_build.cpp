// Form1's frame: the content frame, the left bar, the page container with its thirteen pages, the
// result panel, the menu bar and the hidden controls the program keeps its working data in.
#include <algorithm>

#include "app/form1.h"
#include "app/form1_build_support.h"
#include "app/program.h"
#include "numbers/undo.h"

namespace app {

using namespace forms;
using namespace build;

namespace {

std::string groupListText(bool group6) {
    std::string out;
    for (int a = 0; a <= 9; ++a)
        for (int b = a; b <= 9; ++b)
            for (int c = b; c <= 9; ++c) {
                bool six = a != b && b != c;
                bool triple = a == b && b == c;
                if (triple || six != group6) continue;
                out += static_cast<char>('0' + a);
                out += static_cast<char>('0' + b);
                out += static_cast<char>('0' + c);
                out += ' ';
            }
    return out + "\r\n";
}

// The left bar: its buttons in the order of their step numbers ("11." has no function).
struct NavButton {
    int index;
    const char* caption;
};
constexpr NavButton kNavButtons[] = {
    {0, "1.更新开奖号数据"},   {1, "2.历史成绩查看"},   {2, "3.智能生成今期大底"}, {3, "4.自动过滤今期号码"},
    {4, "5.专家胆码杀号推荐"}, {5, "6.一键出号"},       {6, "7.断组过滤"},         {7, "8.过滤验证"},
    {9, "9.实用工具"},         {12, "10.更多软件下载"}, {8, "12.新手帮助"},        {10, "13.升级软件"},
    {13, "  联系我们或问答 "},
};

struct PageDef {
    const char* name;
    const char* caption;
};
// Tab k of PageTabs holds page kPages[k]; the tools page is a tab strip, the web page a web view.
constexpr PageDef kPages[kPageCount] = {
    {"jcFrames2", ""},
    {"jcFrames1", "历史成绩查看"},
    {"jcFrames7", "智能生成大底"},
    {"jcFrames8", "自动过滤今期号码"},
    {"jcFrames11", "专家胆码杀号推荐"},
    {"jcFrames13", "一键出号"},
    {"jcFrames12", " 断组过滤"},
    {"jcFrames20", "过滤验证        "},
    {"FWFWF2SD45WE", "新手帮助"},
    {"SDFSADFWES524WEG", ""},
    {"jcFrames19", "升级软件"},
    {"jcFrames21", "联系我们"},
    {"webr1", ""},
};

// Pages are designed in this rectangle; ApplyPageLayout gives them their places at start.
constexpr Rect kDesignedPage{120, 480, 9135, 8535};

void buildNavBar(Form& f, Frame& all) {
    auto& nav = put<Frame>(f, {&all}, "aFrames1", -1, {15, 240, 2490, 8895});
    In in{&nav};
    int slot = 0;
    for (const NavButton& b : kNavButtons) {
        put<CommandButton>(f, in, "Command1", b.index, {120, 240.0 + slot * 600, 2040, 480}, b.caption);
        ++slot;
    }
    // Step 11 has no function: its button exists, so that loops over the later steps find it, but is
    // never shown.
    put<CommandButton>(f, in, "Command1", 11, {120, 7940, 2040, 80}).setVisible(false);
    auto& first = f.get<CommandButton>("Command1", 0);
    auto& arrow = put<Image>(f, in, "Image3", -1, {2190, first.top() + first.height() / 9, 270, 270});
    arrow.setPicture(kArrowPicture);
    auto& more =
        put<Label>(f, in, "Label19", 6, {120, 8040, 2250, 780}, "更多彩票软件:\r\n福彩3D 排列3\r\n时时乐 时时彩");
    more.setForeColor(rgb(0, 0, 255));
}

void buildResultPanel(Form& f, Frame& all) {
    auto& rp = put<Frame>(f, {&all}, "jcFrames5", -1, {7920, 600, 3975, 8775}, "预测号码");
    In in{&rp};
    put<Label>(f, in, "Label22", 3, {60, 360, 3800, 300}, "本次预测组选6数据总共有0注");
    multiLineBox(f, in, "Text1", -1, {0, 720, 3925, 2415});
    put<Label>(f, in, "Label22", 4, {60, 3180, 3800, 270}, "本次预测组选3数据总共有0注");
    multiLineBox(f, in, "Text2", -1, {0, 3480, 3925, 1935});

    auto& view = put<Frame>(f, in, "ViewOptionFrame", -1, {0, 5480, 3925, 700});
    put<OptionButton>(f, {&view}, "Option1", -1, {60, 120, 3800, 270}, "显示符合过滤条件的号码").setValue(true);
    put<OptionButton>(f, {&view}, "Option2", -1, {60, 390, 3800, 270}, "显示过滤掉的号码(不符合条件的号)");

    auto& format = put<Frame>(f, in, "FormatOptionFrame", -1, {0, 6230, 3925, 420});
    put<OptionButton>(f, {&format}, "Option6", 0, {60, 100, 1800, 270}, "输出为竖式").setValue(true);
    put<OptionButton>(f, {&format}, "Option6", 1, {1960, 100, 1800, 270}, "按和值输出");
    auto& detail = put<Frame>(f, in, "DetailOptionFrame", -1, {0, 6700, 3925, 420});
    put<OptionButton>(f, {&detail}, "Option6", 2, {60, 100, 1800, 270}, "只输出最终结果").setValue(true);
    put<OptionButton>(f, {&detail}, "Option6", 3, {1960, 100, 1800, 270}, "输出过滤过程");

    put<CommandButton>(f, in, "Command6", -1, {60, 7250, 3800, 540}, "将 当 前 号 码  输 出 为 图 片 ");
    put<CommandButton>(f, in, "Command19", -1, {60, 7900, 3800, 540}, numbers::kUndoButtonStartCaption);
}

void buildMenus(Form& f) {
    struct Entry {
        const char* name;
        const char* caption;
        bool shown;
    };
    constexpr Entry kMenus[] = {
        {kMenuHome, "软件主页", true},         {kMenuForum, "用户论坛", true},
        {kMenuMoreSoft, "更多彩票软件", true}, {kMenuWinners, "中奖图片展示", true},
        {kMenuOfficial, "彩票官方网", false},  {kMenuTest, "测试", false},
        {kMenuNews, "最新消息", false},        {kMenuProxy, "设置代理服务器", false},
        {kMenuAbout, "关于", false},
    };
    for (const Entry& e : kMenus) {
        auto& m = f.add<Menu>(e.name);
        m.setCaption(e.caption);
        m.setVisible(e.shown);
        if (std::string(e.name) == kMenuOfficial) {
            f.add<Menu>(kMenuOfficial3D, -1, &m).setCaption("福彩3D");
            f.add<Menu>(kMenuOfficialP3, -1, &m).setCaption("体彩排列3");
            f.add<Menu>(kMenuOfficialSSL, -1, &m).setCaption("时时乐");
        }
    }
}

// Controls the person never sees: lists and grids the program keeps data in, the picture box of the
// picture export, the draw-page timer and the draw-page buttons, which lie out of reach.
// Hidden controls lie side by side below the pages, where nothing else lies.
struct HiddenRow {
    Form& f;
    Frame& all;
    int slot = 0;
    template <class T>
    T& add(const std::string& name, int index) {
        T& c = put<T>(f, {&all}, name, index, {30.0 * slot++, 9450, 15, 15});
        c.setVisible(false);
        return c;
    }
};

// Controls the person never sees: lists and grids the program keeps data in, the picture box of the
// picture export, the draw-page timer and the draw-page buttons, which lie out of reach.
void buildHiddenHelpers(Form& f, Frame& all) {
    HiddenRow row{f, all};
    auto& six = row.add<TextBox>("Text16", 0);
    six.setMultiLine(true);
    six.setText(allGroup6Text());
    auto& three = row.add<TextBox>("Text16", 1);
    three.setMultiLine(true);
    three.setText(allGroup3Text());
    row.add<ListBox>("List4", -1).setSorted(true);
    std::vector<std::string> times;  // the 23 daily draws of SSL, 10:30 to 21:30
    for (int half = 0; half < 23; ++half) {
        int minutes = 10 * 60 + 30 + 30 * half;
        times.push_back(std::to_string(minutes / 60) + (minutes % 60 == 0 ? ":00" : ":30"));
    }
    row.add<ListBox>("L45is57t1", -1).setItems(times);
    for (int i = 1; i <= 3; ++i) {
        auto& g = row.add<Grid>("W21F5MSFV", i);
        g.setFixedRows(0);
        g.setFixedCols(0);
        g.setRows(1);
    }
    auto& pic = row.add<PictureBox>("Picture1", -1);
    pic.setPicture(kWatermarkPicture);
    pic.setBackColor(kWhite);
    auto& timer = row.add<Timer>("Timer3", -1);
    timer.setInterval(200);
    timer.setEnabled(false);
    for (int i = 0; i < 3; ++i) row.add<CommandButton>("KHJ", i);
}

}  // namespace

const std::string& allGroup6Text() {
    static const std::string text = groupListText(true);
    return text;
}

const std::string& allGroup3Text() {
    static const std::string text = groupListText(false);
    return text;
}

const char* pageControlName(int tab) {
    if (tab < 0 || tab >= kPageCount) return "";
    return kPages[tab].name;
}

namespace build {

TextBox& multiLineBox(Form& f, In in, const std::string& name, int index, Rect r) {
    auto& box = put<TextBox>(f, in, name, index, r);
    box.setMultiLine(true);
    box.setScrollBars(true);
    return box;
}

}  // namespace build

void buildForm1(Program& p) {
    Form& f = p.form1;
    f.move(0, 0, 12050, 10350);

    auto& all = put<Frame>(f, {nullptr}, "ALLFrame1", -1, {0, 0, 12050, 10350});
    all.setBorder(false);
    buildHiddenHelpers(f, all);
    buildNavBar(f, all);

    auto& tabs = put<TabStrip>(f, {&all}, "XTab1", -1, {2520, 0, 9375, 9375});
    std::vector<std::string> tabCaptions;
    for (const PageDef& d : kPages) tabCaptions.push_back(d.name);
    tabs.setTabs(tabCaptions);
    tabs.setTabsHidden(true);

    for (int tab = 0; tab < kPageCount; ++tab) {
        In in{&tabs, tab};
        const PageDef& d = kPages[tab];
        Control* page;
        if (tab == kToolsPage) {
            auto& strip = put<TabStrip>(f, in, d.name, -1, kDesignedPage);
            strip.setTabs({"交集工具", "组选直选互转", "复式拆分器", "删除重复号码"});
            buildToolsPage(f, strip);
            continue;
        }
        if (tab == kWebPage) {
            put<WebView>(f, in, d.name, -1, kDesignedPage);
            continue;
        }
        page = &put<Frame>(f, in, d.name, -1, kDesignedPage, d.caption);
        switch (tab) {
            case kUpdatePage: buildUpdatePage(f, *page); break;
            case kHistoryPage: buildHistoryPage(f, *page); break;
            case kBasePage: buildBasePage(f, *page); break;
            case kFilterPage: buildFilterPage(f, *page); break;
            case kKillPage: buildKillPage(f, *page); break;
            case kOneClickPage: buildOneClickPage(f, *page); break;
            case kDigitGroupPage: buildDigitGroupPage(f, *page); break;
            case kVerificationPage: buildVerificationPage(f, *page); break;
            case kHelpPage: buildHelpPage(f, *page); break;
            case kUpgradePage: buildUpgradePage(f, *page); break;
            case kContactPage: buildContactPage(f, *page); break;
            default: break;
        }
    }

    // The window's scroll bars are designed on tab 5; the first resize moves them onto the window.
    In tab5{&tabs, kOneClickPage};
    auto& vs = put<ScrollBar>(f, tab5, "VS1234", -1, {9135, 0, 240, 9135});
    vs.setVertical(true);
    vs.setRange(1, 100);
    auto& hs = put<ScrollBar>(f, tab5, "HS1234", -1, {0, 9135, 9135, 240});
    hs.setVertical(false);
    hs.setRange(1, 100);

    buildResultPanel(f, all);
    buildMenus(f);
}

}  // namespace app
