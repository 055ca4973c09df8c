// The main window Form1: its pages, the names of the controls that several subsystems share, and
// accessors under the meaning names the program uses for them (each names one control of Form1).
#pragma once

#include "forms/form.h"

namespace app {

struct Program;

// Builds every control of Form1 with its designed captions, items, states and geometry.
// Called once by the Program constructor.
void buildForm1(Program& p);

// Tabs of the page container PageTabs (XTab1), one page each.
enum PageTab : int {
    kUpdatePage = 0,
    kHistoryPage = 1,
    kBasePage = 2,
    kFilterPage = 3,
    kKillPage = 4,
    kOneClickPage = 5,
    kDigitGroupPage = 6,
    kVerificationPage = 7,
    kHelpPage = 8,
    kToolsPage = 9,
    kUpgradePage = 10,
    kContactPage = 11,
    kWebPage = 12,
    kPageCount = 13,
};

// The control that forms the page of a tab ("jcFrames2" for the update page, ...).
const char* pageControlName(int tab);

// Tabs of the filter tabs FilterTabs (XTab2).
enum FilterTab : int { kAutoFilterTab = 0, kManualTab1 = 1, kManualTab2 = 2, kManualTab3 = 3, kManualTab4 = 4 };

// Menu entries of Form1 (menus have no name of their own in the program; these are ours).
inline constexpr const char* kMenuHome = "mnuHome";          // 软件主页
inline constexpr const char* kMenuForum = "mnuForum";        // 用户论坛
inline constexpr const char* kMenuMoreSoft = "mnuMoreSoft";  // 更多彩票软件
inline constexpr const char* kMenuWinners = "mnuWinners";    // 中奖图片展示
inline constexpr const char* kMenuOfficial = "mnuOfficial";  // 彩票官方网 (hidden)
inline constexpr const char* kMenuOfficial3D = "mnuOfficial3D";
inline constexpr const char* kMenuOfficialP3 = "mnuOfficialP3";
inline constexpr const char* kMenuOfficialSSL = "mnuOfficialSSL";
inline constexpr const char* kMenuTest = "mnuTest";    // 测试 (hidden)
inline constexpr const char* kMenuNews = "mnuNews";    // 最新消息 (hidden)
inline constexpr const char* kMenuProxy = "mnuProxy";  // 设置代理服务器 (hidden)
inline constexpr const char* kMenuAbout = "mnuAbout";  // 关于 (hidden)

// Picture ids the window's controls carry; the view looks them up among the program's pictures.
inline constexpr const char* kButtonPicture = "button";        // the shared picture of Command22(0)
inline constexpr const char* kArrowPicture = "arrow";          // Image3
inline constexpr const char* kHelpPicture = "help";            // Picture3 of the help page
inline constexpr const char* kWatermarkPicture = "watermark";  // Picture1, the picture export

// The control when the form has it, with that kind; null otherwise. For statements that a missing
// control skips.
template <class T>
T* findControl(const forms::Form& f, const std::string& name, int index = -1) {
    forms::Control* c = f.find(name, index);
    return c && c->kind() == T::kKind ? static_cast<T*>(c) : nullptr;
}

// ---- meaning names -------------------------------------------------------------------------
inline forms::Frame& contentFrame(const forms::Form& f) { return f.get<forms::Frame>("ALLFrame1"); }
inline forms::Frame& navBar(const forms::Form& f) { return f.get<forms::Frame>("aFrames1"); }
inline forms::TabStrip& pageTabs(const forms::Form& f) { return f.get<forms::TabStrip>("XTab1"); }
inline forms::Frame& resultPanel(const forms::Form& f) { return f.get<forms::Frame>("jcFrames5"); }
inline forms::TextBox& currentGroup6List(const forms::Form& f) { return f.get<forms::TextBox>("Text1"); }
inline forms::TextBox& currentGroup3List(const forms::Form& f) { return f.get<forms::TextBox>("Text2"); }
inline forms::Label& group6CountLabel(const forms::Form& f) { return f.get<forms::Label>("Label22", 3); }
inline forms::Label& group3CountLabel(const forms::Form& f) { return f.get<forms::Label>("Label22", 4); }
inline forms::CommandButton& undoButton(const forms::Form& f) { return f.get<forms::CommandButton>("Command19"); }
inline forms::TextBox& allGroup6List(const forms::Form& f) { return f.get<forms::TextBox>("Text16", 0); }
inline forms::TextBox& allGroup3List(const forms::Form& f) { return f.get<forms::TextBox>("Text16", 1); }

inline forms::Grid& historyGrid(const forms::Form& f) { return f.get<forms::Grid>("msf"); }
inline forms::ListBox& historyList(const forms::Form& f) { return f.get<forms::ListBox>("MEUPDATALIST1"); }
inline forms::Label& historyCountLabel(const forms::Form& f) { return f.get<forms::Label>("Label1", 50); }
inline forms::TextBox& drawEntryBox(const forms::Form& f, int i) { return f.get<forms::TextBox>("MEUPDATAText", i); }
inline forms::Grid& pendingDrawGrid(const forms::Form& f) { return f.get<forms::Grid>("W21F5MSFV", 1); }

inline forms::TextBox& candidateGroup6List(const forms::Form& f) { return f.get<forms::TextBox>("Text3"); }
inline forms::TextBox& candidateGroup3List(const forms::Form& f) { return f.get<forms::TextBox>("Text4"); }

inline forms::TabStrip& filterTabs(const forms::Form& f) { return f.get<forms::TabStrip>("XTab2"); }
inline forms::TextBox& conditionValueBox(const forms::Form& f, int n) { return f.get<forms::TextBox>("Text5", n); }
inline forms::OptionButton& keepDeleteOption(const forms::Form& f, int n) {
    return f.get<forms::OptionButton>("Option7", n);
}
inline forms::CheckBox& useToleranceRangeBox(const forms::Form& f) { return f.get<forms::CheckBox>("Check1", 10); }
inline forms::ListBox& bankerGroupList(const forms::Form& f) { return f.get<forms::ListBox>("List2"); }
inline forms::Label& pairTableLabel(const forms::Form& f) { return f.get<forms::Label>("Label14"); }

inline forms::Grid& killResultGrid(const forms::Form& f) { return f.get<forms::Grid>("VMSF", 0); }
inline forms::TextBox& killPredictionBox(const forms::Form& f) { return f.get<forms::TextBox>("Text5", 21); }

inline forms::Grid& verificationGrid(const forms::Form& f) { return f.get<forms::Grid>("MSFV5"); }
inline forms::Frame& advancedAnalysisFrame(const forms::Form& f) { return f.get<forms::Frame>("Frame4", 21); }

inline forms::ListBox& toolboxFileList(const forms::Form& f) { return f.get<forms::ListBox>("LiDFGDst1"); }

inline forms::WebView& webView(const forms::Form& f) { return f.get<forms::WebView>("webr1"); }

// The 120 组六 numbers ascending, then the 90 组三 numbers ascending, each followed by one blank,
// each list ending with CR LF: the designed texts of AllGroup6List and AllGroup3List.
const std::string& allGroup6Text();
const std::string& allGroup3Text();

}  // namespace app
