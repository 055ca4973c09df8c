/*
 * Connects Form1's menu entries, link labels and Command20 buttons to web pages, a local help file
 * and two modal boxes built on first request. Menu clicks go through a static name-to-action
 * table, which bindMenus also walks to bind one Click handler per entry. The boxes CUFA and BOXF
 * live in prog.cufa and prog.boxf and are built once, detected by the absence of Command22 index
 * 0; their Load handlers set the texts and centre the box on the main window. BOXF keeps two
 * hidden texts, and showHelpText copies one of them into the visible Text1 before showing the box.
 */
#include "app/menus.h"

#include <map>

#include "app/dialog_frame.h"
#include "app/form1.h"
#include "app/program.h"
#include "forms/form.h"
#include "forms/host.h"
#include "platform/files.h"

namespace app {

const char* const kOfficial3DPage = "https://www.cwl.gov.cn/";
const char* const kOfficialP3Page = "https://www.lottery.gov.cn/";
const char* const kContactChat1 = "https://im.ferno.invalid/chat?to=service1";
const char* const kContactChat2 = "https://im.ferno.invalid/chat?to=service2";
const char* const kContactMail = "mailto:service@ferno.invalid";

namespace {

const char* const kTutorialMessage = "现在将下载操作录像教程,请放心,绝无病毒!";
const char* const kHelpDocument = "HELP.htm";

// Indexes into session.settings; entries 10 and 12 are base addresses to which fixed page names
// are appended below.
constexpr int kHomePageEntry = 10;   // ServerBaseUrl1
constexpr int kForumBaseEntry = 12;  // ServerBaseUrl3
constexpr int kTutorialEntry = 51;   // TutorialUrl

const char* const kNoteText1 =
    "本软件的大底由固定公式从最近的开奖号码中算出,再经过软件自身的多个过滤条件和杀号方法"
    "层层筛选,最终留下约150注组选号码作为今期大底。";
const char* const kNoteText2 =
    "历史成绩页面列出每一期用同样的方法回测的大底是否包含当期开奖号,供您参考大底的可靠程度。"
    "之后您可以在过滤页面用胆码、和值、跨度等条件继续缩小号码范围。";

const char* const kToleranceText =
    "容错说明:\r\n"
    "每一个过滤条件都有出错的可能,所以本软件提供了容错功能。\r\n"
    "容错范围从a到b的意思是:在您选中的条件里,一注号码不符合的条件个数在a到b之间时,这注号码就被保留。\r\n"
    "例如:选中5个条件,容错范围设为0-1,那么5个条件全部符合的号码和只有1个条件不符合的号码都会被保留。\r\n"
    "胆码也可以这样容错:例如胆码1234,容错范围0-2,就保留这4个胆码一个也不含、只含其中一个或只含其中两个的号码。";

const char* const kToolboxText =
    "本工具的作用:\r\n"
    "A.交集:找出在各个号码文件中都出现的号码(可以设置容错范围)。\r\n"
    "B.反集:在所有号码文件中都没有出现的号码。\r\n"
    "C.并集:在任意一个号码文件中出现过的号码。\r\n"
    "D.反交集:把交集的结果取反,即交集以外的号码。\r\n"
    "交集流程:\r\n"
    "1.添加号码文件。\r\n"
    "2.选择号码类型:组选或直选。例如[123 456]和[312 789]两个文件,按组选求交集得到123,按直选求交集则没有号码。\r\n"
    "3.选择运算方式:交集、反集、并集或反交集。\r\n"
    "4.设置容错范围。例如三个文件分别是\"123 456\"、\"123 236\"、\"123 456\",容错范围0-0得到123,容错范围0-1得到123 "
    "456。\r\n"
    "明白了吗?";

// Places a loaded box centred on the main window, topOffset twips below its top edge.
void placeOnMainWindow(Program& prog, forms::Form& box, double topOffset) {
    const forms::Form& main = prog.form1;
    // Horizontal centre: with the main window at left 1000 and width 12000 and a box 6600 wide,
    // the box's left is 1000 + 6000 - 3300 = 3700.
    box.move(main.left() + main.width() / 2 - box.width() / 2, main.top() + topOffset, box.width(), box.height());
}

void bindOkButton(forms::Form& f) {
    f.on("Command22", forms::Event::Click, [](forms::EventArgs& e) {
        // Only index 0 closes the form; each box creates only Command22 index 0.
        if (e.index == 0) e.form.unload();
    });
}

void buildAlgorithmNote(Program& prog, forms::Form& f) {
    auto& frame = beginFixedDialog(f, prog.host, "算法说明", 6600, 4800, "算法说明             ");
    auto& l1 = f.add<forms::Label>("Label1", -1, &frame);
    l1.move(240, 420, 6000, 1320);
    l1.setForeColor(forms::rgb(0, 0, 255));
    l1.setBold(true);
    l1.setFontSize(10.5);
    auto& l2 = f.add<forms::Label>("Label2", -1, &frame);
    l2.move(240, 1860, 6000, 1560);
    l2.setForeColor(forms::rgb(0, 128, 0));
    l2.setFontSize(10.5);
    auto& ok = f.add<forms::CommandButton>("Command22", 0);
    ok.setCaption("确定");
    ok.setCancel(true);  // the box's only button: Escape closes it
    ok.move(2700, 3780, 1200, 450);
    // The handler keeps prog by reference, so the Program must outlive the box; the texts are
    // reset on each load rather than once at build.
    f.onForm(forms::Event::Load, [&prog](forms::EventArgs& e) {
        e.form.control("Label1").setCaption(kNoteText1);
        e.form.control("Label2").setCaption(kNoteText2);
        placeOnMainWindow(prog, e.form, 1500);
    });
    bindOkButton(f);
}

void buildHelpText(Program& prog, forms::Form& f) {
    auto& frame = beginFixedDialog(f, prog.host, "帮助说明", 7800, 6300, std::string(13, ' '));
    auto& text1 = f.add<forms::TextBox>("Text1", -1, &frame);
    text1.move(240, 360, 6960, 4560);
    text1.setMultiLine(true);
    text1.setScrollBars(true);
    text1.setLocked(true);
    text1.setBackColor(forms::rgb(224, 224, 224));
    text1.setFontSize(10.5);
    // Hidden stores for the toolbox guide and the tolerance explanation, filled on load and copied
    // into Text1 by showHelpText.
    for (const char* hidden : {"Text2", "Text3"}) {
        auto& t = f.add<forms::TextBox>(hidden, -1, &frame);
        t.setMultiLine(true);
        t.setVisible(false);
        t.move(240, 360, 1200, 600);
    }
    auto& ok = f.add<forms::CommandButton>("Command22", 0);
    ok.setCaption("确定");
    ok.setCancel(true);  // the box's only button: Escape closes it
    ok.move(3300, 5280, 1200, 450);
    f.onForm(forms::Event::Load, [&prog](forms::EventArgs& e) {
        // Text1 is emptied on each load, so it shows only what showHelpText copies into it after
        // load().
        e.form.control("Text1").setText("");
        e.form.control("Text2").setText(kToolboxText);
        e.form.control("Text3").setText(kToleranceText);
        placeOnMainWindow(prog, e.form, 1000);
    });
    bindOkButton(f);
}

// BOXF: its caller fills Text1 from one hidden text, then shows it modally.
void showHelpText(Program& prog, const char* source) {
    forms::Form& f = helpTextBox(prog);
    // The copy follows load() so that the Load handler, which empties Text1 and fills Text2 and
    // Text3, runs first and has filled the source.
    f.load();
    f.control("Text1").setText(f.control(source).text());
    f.show(true);
}

void tutorialDownload(Program& prog) {
    // The message comes first, then the tutorial address from settings entry 51 is opened;
    // openWebPage silently skips it when it is not a web address.
    prog.host.message(kTutorialMessage, forms::Buttons::OK, forms::Icon::Information);
    openWebPage(prog, prog.session.settings[kTutorialEntry]);
}

// The help document of the program folder; a missing one opens nothing and is not reported.
void openHelpDocument(Program& prog) {
    std::filesystem::path doc = prog.session.programFolder / kHelpDocument;
    if (platform::fileExists(doc)) prog.host.openWithDesktop(doc.string());
}

using Action = void (*)(Program&);

// The menu entries of Form1 by name, with what each opens.
const std::map<std::string, Action>& menuActions() {
    // Built once on first call and shared by MenuClick and bindMenus, so an entry added here is
    // both bound and dispatched.
    static const std::map<std::string, Action> actions = {
        {kMenuHome, [](Program& p) { openWebPage(p, p.session.settings[kHomePageEntry]); }},
        {kMenuForum, [](Program& p) { openWebPage(p, p.session.settings[kForumBaseEntry] + "BBS"); }},
        {kMenuMoreSoft, [](Program& p) { openWebPage(p, p.session.settings[kHomePageEntry] + "allsoft.htm"); }},
        {kMenuWinners, [](Program& p) { openWebPage(p, p.session.settings[kHomePageEntry] + "HTMHELP/40A0.htm"); }},
        {kMenuOfficial3D, [](Program& p) { openWebPage(p, kOfficial3DPage); }},
        {kMenuOfficialP3, [](Program& p) { openWebPage(p, kOfficialP3Page); }},
        {kMenuOfficialSSL, [](Program&) {}},
        {kMenuAbout, [](Program&) {}},
    };
    return actions;
}

}  // namespace

void openWebPage(Program& prog, const std::string& address) {
    if (platform::isWebAddress(address)) prog.host.openWithDesktop(address);
}

forms::Form& algorithmNoteBox(Program& prog) {
    // The presence of Command22 index 0 marks a built box, so later calls return the same form
    // without adding controls again.
    if (!prog.cufa.has("Command22", 0)) buildAlgorithmNote(prog, prog.cufa);
    return prog.cufa;
}

forms::Form& helpTextBox(Program& prog) {
    if (!prog.boxf.has("Command22", 0)) buildHelpText(prog, prog.boxf);
    return prog.boxf;
}

void showAlgorithmNote(Program& prog) { algorithmNoteBox(prog).show(true); }
void showToleranceHelp(Program& prog) { showHelpText(prog, "Text3"); }
void showToolboxHelp(Program& prog) { showHelpText(prog, "Text2"); }

void MenuClick(Program& prog, const std::string& name) {
    auto it = menuActions().find(name);
    // Names missing from the table do nothing.
    if (it != menuActions().end()) it->second(prog);
}

void HelpButtonClick(Program& prog, int index) {
    // Index 1 shows the tolerance help; 2, 3 and 5 the tutorial; 4 the help document; any other
    // index, including 0, does nothing.
    switch (index) {
        case 1: showToleranceHelp(prog); break;
        case 2:
        case 3:
        case 5: tutorialDownload(prog); break;
        case 4: openHelpDocument(prog); break;
        default: break;
    }
}

void LinkLabelClick(Program& prog, const std::string& name, int index) {
    const auto& s = prog.session.settings;
    // Each label is matched together with its index; Label6 indices 1 to 4 serve the contact
    // links, and pairs not listed do nothing.
    if (name == "Label13" && index == 0)
        openWebPage(prog, s[kHomePageEntry]);
    else if (name == "Label19" && index == 6)
        openWebPage(prog, s[kHomePageEntry]);
    else if (name == "Label6" && index == 3)
        openWebPage(prog, s[kForumBaseEntry] + "BBS");
    else if (name == "Label6" && index == 1)
        prog.host.openWithDesktop(kContactChat1);
    else if (name == "Label6" && index == 2)
        prog.host.openWithDesktop(kContactChat2);
    else if (name == "Label6" && index == 4)
        prog.host.openWithDesktop(kContactMail);
}

void bindMenus(Program& prog) {
    forms::Form& f = prog.form1;
    for (const auto& item : menuActions()) {
        // Copied by value into the handler so that each entry keeps its own name after the loop
        // ends.
        const std::string entry = item.first;
        f.on(entry, forms::Event::Click, [&prog, entry](forms::EventArgs&) { MenuClick(prog, entry); });
    }
    f.on("Command20", forms::Event::Click, [&prog](forms::EventArgs& e) { HelpButtonClick(prog, e.index); });
    for (const char* label : {"Label13", "Label6", "Label19"}) {
        std::string name = label;
        f.on(name, forms::Event::Click, [&prog, name](forms::EventArgs& e) { LinkLabelClick(prog, name, e.index); });
    }
}

}  // namespace app
