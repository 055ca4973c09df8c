/*
 * Checks the DOWNLOADSERVER proxy dialog: its start state and layout, the seven-line proxy file
 * written on Command1, the checks that stop a save, and ProxyFromSettings, which reads the
 * session's proxy entries. Each test opens the dialog through the host's modal hook and drives it
 * with a script. It then checks the file, the host messages and the session. The save cases show
 * that a successful save also switches the proxy off in the session.
 */
#include "data/proxy_dialog.h"

#include <gtest/gtest.h>

#include <functional>

#include "data/downloads.h"
#include "data_fixture.h"

using namespace data;
using namespace forms;

namespace {

struct ProxyDialog : ::testing::Test {
    data_test::DataFolder d;
    Form mainWindow{"Form1"};
    std::vector<std::string> focusAfterSave;

    ProxyDialog() { mainWindow.move(1500, 600, 12050, 10350); }
    // Opens the dialog and runs the script on it, as the person would.
    void open(std::function<void(Form&)> script) {
        // The script is registered before ShowProxyDialog, which runs it once the dialog is modal.
        d.host.onModal("DOWNLOADSERVER", std::move(script));
        ShowProxyDialog(mainWindow, d.session, d.host);
    }
    static void type(Form& f, const char* box, const std::string& text) { f.control(box).setText(text); }
    // Clicks only when the box is in the other state, since a click toggles it.
    static void tick(Form& f, const char* box, bool on) {
        if (f.get<CheckBox>(box).checked() != on) f.click(box);
    }
    bool fileWritten() const { return platform::fileExists(d.file(kProxyFileName)); }
};

}  // namespace

TEST_F(ProxyDialog, StartsFromItsDesignedValuesEveryTime) {
    open([](Form& f) {
        EXPECT_EQ(f.caption(), "代理服务器设置");
        // The 6300 by 5100 dialog lands at left 1500 + 2875 = 4375 and top 600 + 2625 = 3225.
        EXPECT_EQ(f.left(), 1500 + (12050 - 6300) / 2) << "centred over the main window";
        EXPECT_EQ(f.top(), 600 + (10350 - 5100) / 2);
        EXPECT_EQ(f.control("jcFrames1").caption(), "如果你使用了代理服务器,请设置代理服务器" + std::string(32, ' '));
        EXPECT_EQ(f.control("jcFrames1").width(), f.width() - 50);
        EXPECT_EQ(f.control("jcFrames1").height(), f.height() - 150);
        for (const char* n : {"Check3", "Frame4", "Check4"}) EXPECT_EQ(f.control(n).backColor(), rgb(245, 248, 233));
        EXPECT_FALSE(f.get<CheckBox>("Check3").checked());
        EXPECT_FALSE(f.control("Frame4").visible());
        EXPECT_TRUE(f.get<CheckBox>("Check4").checked());
        EXPECT_EQ(f.control("Text7").text(), "80");
        EXPECT_EQ(f.control("Text8").text(), "");
        EXPECT_TRUE(f.get<TextBox>("Text9").password());
        EXPECT_EQ(f.get<ComboBox>("Combo1").text(), "HTTP");
        EXPECT_EQ(f.get<ComboBox>("Combo1").items(), (std::vector<std::string>{"SOCKS4", "SOCKS5", "HTTP"}));
        EXPECT_EQ(f.control("Label1").foreColor(), rgb(255, 0, 255));

        // Check3 shows the Frame4 proxy box, and Check4 shows or hides the four login controls.
        tick(f, "Check3", true);
        EXPECT_TRUE(f.control("Frame4").visible());
        tick(f, "Check4", false);
        for (const char* n : {"Label12", "Label11", "Text10", "Text9"}) EXPECT_FALSE(f.control(n).visible()) << n;
        tick(f, "Check4", true);
        for (const char* n : {"Label12", "Label11", "Text10", "Text9"}) EXPECT_TRUE(f.control(n).visible()) << n;
        // Text typed before cancelling must not carry over to the next opening.
        type(f, "Text8", "proxy.local");
        EXPECT_TRUE(f.pressEscape());  // Escape is 取消
    });
    EXPECT_FALSE(fileWritten());
    EXPECT_TRUE(d.host.messages.empty());

    // Reopened, the dialog shows its designed values again instead of the cancelled input.
    open([](Form& f) {
        EXPECT_FALSE(f.get<CheckBox>("Check3").checked());
        EXPECT_EQ(f.control("Text8").text(), "");
        f.click("Command2");
    });
}

TEST_F(ProxyDialog, SaveWritesSevenLinesWithoutThePassword) {
    struct Case {
        const char* what;
        std::function<void(Form&)> fill;
        std::string file;
    };
    // The file lines are: the use flag, address, port, login flag, user, an empty line where the
    // password would go, and the combo index plus one (HTTP, index 2, writes 3). Flags carry a
    // blank on each side, and text fields are trimmed.
    for (const Case& c : std::vector<Case>{
             {"proxy without login, every box empty",
              [](Form& f) {
                  tick(f, "Check3", true);
                  tick(f, "Check4", false);
                  type(f, "Text7", "");
              },
              " 1 \r\n\r\n\r\n 0 \r\n\r\n\r\n 3 \r\n"},
             {"blanks around the address go, the password stays out",
              [](Form& f) {
                  tick(f, "Check3", true);
                  type(f, "Text8", "  proxy.local  ");
                  type(f, "Text7", " 1080 ");
                  type(f, "Text10", " user ");
                  type(f, "Text9", "secret");
                  f.get<ComboBox>("Combo1").setListIndex(1);
              },
              " 1 \r\nproxy.local\r\n1080\r\n 1 \r\nuser\r\n\r\n 2 \r\n"},
             {"blanks alone count as filled",
              [](Form& f) {
                  // Blanks pass the filled check but are trimmed away in the file.
                  tick(f, "Check3", true);
                  type(f, "Text8", "   ");
                  type(f, "Text10", " ");
                  type(f, "Text9", " ");
              },
              " 1 \r\n\r\n80\r\n 1 \r\n\r\n\r\n 3 \r\n"},
             {"no proxy", [](Form&) {}, " 0 \r\n\r\n80\r\n 1 \r\n\r\n\r\n 3 \r\n"},
         }) {
        SCOPED_TRACE(c.what);
        // Turned on before each case, so the check below shows that a successful save sets it back
        // to 0.
        d.session.proxySettings[1] = "1";
        d.host.messages.clear();
        bool unloaded = false;
        open([&](Form& f) {
            c.fill(f);
            f.click("Command1");
            // A successful save unloads the dialog.
            unloaded = !f.loaded();
        });
        EXPECT_TRUE(unloaded);
        EXPECT_EQ(d.read(kProxyFileName), c.file);
        ASSERT_EQ(d.host.messages.size(), 1u);
        EXPECT_EQ(d.host.messages[0].text, kProxySavedMessage);
        EXPECT_EQ(d.host.messages[0].icon, Icon::Information);
        EXPECT_EQ(d.session.proxySettings[1], "0");
        EXPECT_EQ(ProxyFromSettings(d.session).type, platform::kProxyNone);
    }
}

TEST_F(ProxyDialog, MissingFieldsStopTheSave) {
    struct Case {
        const char* what;
        std::function<void(Form&)> fill;
        const char* message;
        const char* focus;
    };
    for (const Case& c : std::vector<Case>{
             {"address empty", [](Form& f) { type(f, "Text7", "80"); }, kProxyAddressMissing, "Text7"},
             {"port empty",
              [](Form& f) {
                  type(f, "Text8", "p");
                  type(f, "Text7", "");
              },
              kProxyAddressMissing, "Text7"},
             {"user empty",
              [](Form& f) {
                  type(f, "Text8", "p");
                  type(f, "Text9", "pw");
              },
              kProxyLoginMissing, "Text9"},
             {"password empty",
              [](Form& f) {
                  type(f, "Text8", "p");
                  type(f, "Text10", "u");
              },
              kProxyLoginMissing, "Text9"},
         }) {
        SCOPED_TRACE(c.what);
        d.host.messages.clear();
        // A save stopped by a check keeps the dialog open, moves focus to the named box and shows
        // one critical message. Command2 then closes it and no file is written. A user without a
        // password and a password without a user both put focus on Text9.
        open([&](Form& f) {
            tick(f, "Check3", true);
            c.fill(f);
            f.click("Command1");
            EXPECT_TRUE(f.loaded());
            EXPECT_EQ(f.focus(), &f.control(c.focus));
            f.click("Command2");
        });
        EXPECT_FALSE(fileWritten());
        ASSERT_EQ(d.host.messages.size(), 1u);
        EXPECT_EQ(d.host.messages[0].text, c.message);
        EXPECT_EQ(d.host.messages[0].icon, Icon::Critical);
    }
}

TEST_F(ProxyDialog, FailedSaveIsReportedNotPraised) {
    // A data folder that does not exist makes the write fail. The dialog stays open and only the
    // failure message is shown.
    d.session.dataFolder = d.root / "missing";
    bool stillOpen = false;
    open([&](Form& f) {
        f.click("Command1");
        stillOpen = f.loaded();
        f.click("Command2");
    });
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(d.host.messages.size(), 1u);
    EXPECT_EQ(d.host.messages[0].text, kProxySaveFailedMessage);
    EXPECT_EQ(d.host.messages[0].icon, Icon::Critical);
}

TEST(ProxyFromSettings, DirectUnlessElementOneIsOne) {
    Session s;
    // Elements read: 1 switches the proxy on, 2 is the host, 3 the port, 4 the login flag, 5 the
    // user and 7 the type.
    s.proxySettings = {"", "", "proxy", "8080.6", "1", "u", "p", "2"};
    // Only the exact text "1" turns the proxy on. A trailing blank or another word leaves a direct
    // connection with no login.
    for (const char* use : {"", "0", "1 ", "yes"}) {
        s.proxySettings[1] = use;
        auto c = ProxyFromSettings(s);
        EXPECT_EQ(c.type, platform::kProxyNone) << use;
        EXPECT_FALSE(c.login) << use;
    }
    s.proxySettings[1] = "1";
    auto c = ProxyFromSettings(s);
    // Type 2 gives SOCKS5, the second combo entry, and the port text 8080.6 is rounded to 8081.
    EXPECT_EQ(c.type, platform::kProxySocks5);
    EXPECT_EQ(c.host, "proxy");
    EXPECT_EQ(c.port, 8081);
    EXPECT_TRUE(c.login);
    EXPECT_EQ(c.user, "u");
    // DisableProxy writes "0" into element 1, which ProxyFromSettings reads as no proxy.
    DisableProxy(s);
    EXPECT_EQ(s.proxySettings[1], "0");
    EXPECT_EQ(ProxyFromSettings(s).type, platform::kProxyNone);
}
