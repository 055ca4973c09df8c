/*
 * Checks what app::bindMenus wires up: which page each menu entry, link label and tutorial button
 * asks the host to open, and that addresses read from settings 10, 12 and 51 are opened only when
 * they are http or https web addresses. It also covers the help document in the program folder,
 * the placement and closing of the BOXF and CUFA modal boxes, and whether every bracketed button
 * name in the shipped HELP.htm matches a caption of the main window. The fixture places the main
 * form and fills the three settings before binding. Its helpers clear the host's list of opened
 * pages, perform one action and return only what that action opened.
 */
#include "app/menus.h"

#include <gtest/gtest.h>

#include <fstream>

#include "history_fixture.h"

namespace {

using history_test::ProgramFixture;
using Lines = std::vector<std::string>;

struct Menus : ProgramFixture {
    Menus() {
        forms::Form& f = prog.form1;
        // The form sits at left 1000, top 500, width 12050; the modal-box tests derive their
        // expected positions from these numbers.
        f.move(1000, 500, 12050, 10350);
        auto& s = prog.session.settings;
        s[10] = "https://home.ferno.invalid/";
        s[12] = "http://forum.ferno.invalid/";
        s[51] = "https://video.ferno.invalid/tutorial.exe";
        app::bindMenus(prog);
    }
    // Menus are matched by caption among all controls of kind Menu; a caption that is absent
    // throws, so a misspelt entry fails the test instead of opening nothing.
    forms::Control& menu(const std::string& caption) {
        for (forms::Control* c : prog.form1.controls())
            if (c->kind() == forms::Kind::Menu && c->caption() == caption) return *c;
        throw std::runtime_error("no menu " + caption);
    }
    // Clearing first means the result holds only what this one action opened.
    Lines openedBy(const std::function<void()>& act) {
        host.opened.clear();
        act();
        return host.opened;
    }
    Lines menuOpens(const std::string& caption) {
        return openedBy([&] { prog.form1.click(menu(caption)); });
    }
    Lines clickOpens(const std::string& name, int index) {
        return openedBy([&] { prog.form1.click(name, index); });
    }
};

TEST_F(Menus, MenuEntriesOpenTheirPages) {
    // The forum entry appends "BBS" to setting 12, and two entries append a page path to setting
    // 10. The official pages are fixed constants; 时时乐 and 关于 open no page.
    const std::pair<const char*, Lines> cases[] = {
        {"软件主页", {"https://home.ferno.invalid/"}},
        {"用户论坛", {"http://forum.ferno.invalid/BBS"}},
        {"更多彩票软件", {"https://home.ferno.invalid/allsoft.htm"}},
        {"中奖图片展示", {"https://home.ferno.invalid/HTMHELP/40A0.htm"}},
        {"福彩3D", {app::kOfficial3DPage}},
        {"体彩排列3", {app::kOfficialP3Page}},
        {"时时乐", {}},
        {"关于", {}},
    };
    for (const auto& [caption, want] : cases) EXPECT_EQ(menuOpens(caption), want) << caption;
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(Menus, LinkLabelsOpenTheirPagesAndOtherLabelsNothing) {
    EXPECT_EQ(clickOpens("Label13", 0), Lines{"https://home.ferno.invalid/"});
    EXPECT_EQ(clickOpens("Label19", 6), Lines{"https://home.ferno.invalid/"});
    EXPECT_EQ(clickOpens("Label6", 3), Lines{"http://forum.ferno.invalid/BBS"});
    EXPECT_EQ(clickOpens("Label6", 1), Lines{app::kContactChat1});
    EXPECT_EQ(clickOpens("Label6", 2), Lines{app::kContactChat2});
    EXPECT_EQ(clickOpens("Label6", 4), Lines{app::kContactMail});
    // These labels have no link bound: a click opens nothing.
    for (auto [name, index] : {std::pair{"Label13", 1}, {"Label6", 0}, {"Label6", 6}})
        EXPECT_EQ(clickOpens(name, index), Lines{}) << name << index;
}

TEST_F(Menus, OnlyWebAddressesFromTheSettingsAreOpened) {
    // Covers an empty value, another scheme, a missing scheme and a script scheme; none of them is
    // opened by any entry that reads setting 10 or 12.
    for (const char* bad : {"", "ftp://home.ferno.invalid/", "file:///etc/", "home.ferno.invalid/", "javascript:x"}) {
        prog.session.settings[10] = bad;
        prog.session.settings[12] = bad;
        EXPECT_EQ(menuOpens("软件主页"), Lines{}) << bad;
        EXPECT_EQ(menuOpens("用户论坛"), Lines{}) << bad;
        EXPECT_EQ(menuOpens("中奖图片展示"), Lines{}) << bad;
        EXPECT_EQ(clickOpens("Label13", 0), Lines{}) << bad;
        EXPECT_EQ(clickOpens("Label6", 3), Lines{}) << bad;
    }
}

TEST_F(Menus, TutorialButtonsShowTheirMessageFirst) {
    // Buttons 2, 3 and 5 each show one information message before opening setting 51.
    for (int i : {2, 3, 5}) {
        host.messages.clear();
        EXPECT_EQ(clickOpens("Command20", i), Lines{"https://video.ferno.invalid/tutorial.exe"}) << i;
        ASSERT_EQ(host.messageTexts(), Lines{"现在将下载操作录像教程,请放心,绝无病毒!"});
        EXPECT_EQ(host.messages[0].icon, forms::Icon::Information);
    }
    // A local path in setting 51 is not opened, but the message is still shown first.
    prog.session.settings[51] = "c:\\tutorial.exe";
    host.messages.clear();
    EXPECT_EQ(clickOpens("Command20", 5), Lines{});
    EXPECT_EQ(host.messages.size(), 1u);
}

TEST_F(Menus, HelpButtonOpensTheHelpDocumentOfTheProgramFolderOnly) {
    // A HELP.htm in the data folder alone is not opened: only the copy in the program folder
    // counts, and a missing one opens nothing and raises no message.
    std::ofstream(prog.session.dataFolder / "HELP.htm") << "<html></html>";
    EXPECT_EQ(clickOpens("Command20", 4), Lines{});  // none in the program folder: nothing, no message
    std::ofstream(prog.session.programFolder / "HELP.htm") << "<html></html>";
    EXPECT_EQ(clickOpens("Command20", 4), Lines{(prog.session.programFolder / "HELP.htm").string()});
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(Menus, HelpBoxShowsTheTextItsCallerChoseEachTime) {
    Lines shown;
    // The handler runs while BOXF is shown modally. It expects the box centred on the main form
    // horizontally (1000 + 6025 - half its width) and 1000 below its top (500 + 1000 = 1500).
    host.onModal("BOXF", [&](forms::Form& f) {
        shown.push_back(f.control("Text1").text());
        EXPECT_EQ(f.control("jcFrames1").caption(), std::string(13, ' '));
        EXPECT_TRUE(f.get<forms::TextBox>("Text1").locked());
        EXPECT_FALSE(f.control("Text2").visible());
        EXPECT_FALSE(f.control("Text3").visible());
        EXPECT_EQ(f.left(), 1000 + 12050 / 2 - f.width() / 2);
        EXPECT_EQ(f.top(), 500 + 1000);
        // The first showing closes with the Command22 button, the second with Escape; both must
        // unload the box.
        if (shown.size() == 1)
            f.click("Command22", 0);
        else
            EXPECT_TRUE(f.pressEscape()) << "Escape does what 确定 does";
        EXPECT_FALSE(f.loaded());
    });
    prog.form1.click("Command20", 1);  // the tolerance explanation
    app::showToolboxHelp(prog);        // then the toolbox guide
    ASSERT_EQ(shown.size(), 2u);
    // Only fragments of each text are checked, enough to tell the tolerance explanation from the
    // toolbox guide.
    EXPECT_NE(shown[0].find("0-1"), std::string::npos);
    EXPECT_NE(shown[0].find("1234"), std::string::npos);
    EXPECT_NE(shown[1].find("[123 456]"), std::string::npos);
    EXPECT_EQ(shown[1].substr(shown[1].size() - std::string("明白了吗?").size()), "明白了吗?");
    EXPECT_EQ(host.shownForms, (Lines{"BOXF", "BOXF"}));
}

TEST_F(Menus, AlgorithmNoteBox) {
    host.onModal("CUFA", [&](forms::Form& f) {
        EXPECT_EQ(f.control("jcFrames1").caption(), "算法说明             ");
        EXPECT_FALSE(f.control("Label1").caption().empty());
        EXPECT_FALSE(f.control("Label2").caption().empty());
        EXPECT_EQ(f.left(), 1000 + 12050 / 2 - f.width() / 2);
        // CUFA sits 1500 below the main form's top, not 1000 like BOXF.
        EXPECT_EQ(f.top(), 500 + 1500);
        EXPECT_TRUE(f.pressEscape()) << "Escape does what 确定 does";
        EXPECT_FALSE(f.loaded());
    });
    app::showAlgorithmNote(prog);
    EXPECT_EQ(host.shownForms, Lines{"CUFA"});
}

// The help document names buttons in brackets, as the window shows them (blanks aside; the undo
// button adds its count): every one of them is a control of the main window.
TEST_F(Menus, TheHelpDocumentNamesOnlyControlsTheWindowHas) {
    std::ifstream in(std::string(FERNO_SOURCE_DIR) + "/install/HELP.htm");
    const std::string help((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto noBlanks = [](std::string s) {
        std::erase(s, ' ');
        return s;
    };
    int named = 0;
    // Each bracketed name is compared without blanks and as a prefix of a blank-free caption, so
    // the undo button's added count does not stop a match; an empty name never counts as found.
    for (std::size_t open = help.find('['); open != std::string::npos; open = help.find('[', open + 1)) {
        const std::string name = noBlanks(help.substr(open + 1, help.find(']', open) - open - 1));
        bool found = false;
        for (forms::Control* c : prog.form1.controls())
            if (!name.empty() && noBlanks(c->caption()).starts_with(name)) found = true;
        EXPECT_TRUE(found) << name;
        ++named;
    }
    // Requiring more than ten names also fails the test when HELP.htm could not be read, since an
    // empty text yields none.
    EXPECT_GT(named, 10);
    EXPECT_EQ(help.find("在线更新"), std::string::npos) << "no such button";
}

}  // namespace
