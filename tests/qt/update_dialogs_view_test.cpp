// The proxy dialog and the news box as a person sees them.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "data/news_box.h"
#include "data/proxy_dialog.h"
#include "forms/form.h"
#include "platform/files.h"
#include "platform/gbk.h"
#include "qt/form_view.h"
#include "scripted_host.h"
#include "screenshot.h"

TEST(UpdateDialogsView, ProxyDialogAndNewsBox) {
    testing_support::ScriptedHost host;
    data::Session s;
    // The process id in the folder name keeps separate runs from sharing the news file.
    s.dataFolder = std::filesystem::temp_directory_path() / ("ferno-qt-news-" + std::to_string(::getpid()));
    std::filesystem::create_directories(s.dataFolder);
    platform::writeFileAtomic(
        s.dataFolder / "NEW.TXT",
        platform::toGbk("欢迎使用三码组选软件。\r\n本期数据已更新,请点击更新按钮。\r\n9.0开始从这里开始\r\n"));

    forms::Form proxy("DOWNLOADSERVER");
    proxy.setHost(&host);
    data::BuildProxyDialog(proxy, s);
    proxy.load();
    // Check3 is clicked on the form before any view exists, so the view below is built in that
    // state, with Text8 showing.
    proxy.click("Check3");
    {
        // The block ends the view's life before the next form is built.
        qtview::FormView view(proxy);
        view.show();
        auto* password = qobject_cast<QLineEdit*>(view.widgetOf("Text9"));
        ASSERT_NE(password, nullptr);
        EXPECT_EQ(password->echoMode(), QLineEdit::Password);
        EXPECT_TRUE(view.widgetOf("Text8")->isVisible());
        EXPECT_FALSE(qttest::saveScreenshot(view, "proxy-dialog").empty());
    }

    forms::Form mainWindow("Form1");
    mainWindow.move(0, 0, 12000, 9000);
    std::string news;
    forms::Form box("LOADTXT");
    box.setHost(&host);
    data::BuildNewsBox(box, s, news, mainWindow);
    box.load();
    {
        qtview::FormView view(box);
        view.show();
        auto* text = qobject_cast<QPlainTextEdit*>(view.widgetOf("Text1"));
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->isVisible());
        // The CR LF line ends of the file become plain line breaks, with nothing in front of a line.
        EXPECT_EQ(text->toPlainText(), QString("欢迎使用三码组选软件。\n本期数据已更新,请点击更新按钮。\n"));
        EXPECT_FALSE(qttest::saveScreenshot(view, "news-box").empty());
    }
    std::filesystem::remove_all(s.dataFolder);
}
