/*
 * Checks ShowNewsBox, which opens the LOADTXT box over the main window with the news found in
 * NEW.TXT in the data folder. The text before the first marker is shown and kept in the caller's
 * string as GBK. When the file is missing or holds no such marker, the news kept from before is
 * shown instead.
 */
#include "data/news_box.h"

#include <gtest/gtest.h>

#include "data_fixture.h"
#include "platform/gbk.h"

using namespace data;
using namespace forms;

namespace {

struct NewsBox : ::testing::Test {
    data_test::DataFolder d;
    Form mainWindow{"Form1"};
    std::string news;  // the news part the history page keeps (GBK)
    std::string shown;
    NewsBox() { mainWindow.move(1000, 300, 12000, 9000); }

    void open() {
        // The script runs while the box is modal. It records the shown text and checks the layout,
        // then closes the box with Escape.
        d.host.onModal("LOADTXT", [this](Form& f) {
            shown = f.control("Text1").text();
            EXPECT_EQ(f.control("jcFrames1").caption(), "最新消息     ");
            EXPECT_EQ(f.control("jcFrames1").width(), f.width());
            EXPECT_EQ(f.control("jcFrames1").height(), f.height());
            // Centred on the main window, whose centre is 1000 + 12000 / 2 = 7000, and level with
            // its top at 300.
            EXPECT_EQ(f.left(), 1000 + 6000 - f.width() / 2);
            EXPECT_EQ(f.top(), 300);
            EXPECT_TRUE(f.get<TextBox>("Text1").multiLine());
            EXPECT_TRUE(f.get<TextBox>("Text1").scrollBars());
            EXPECT_TRUE(f.pressEscape()) << "Escape does what 确定 does";
            EXPECT_FALSE(f.loaded());
        });
        ShowNewsBox(mainWindow, d.session, news, d.host);
    }
};

}  // namespace

TEST_F(NewsBox, ShowsTheTextInFrontOfTheFirstMarker) {
    d.write("NEW.TXT",
            platform::toGbk("第一行消息\r\n第二行消息\r\n9.0开始从这里开始20070501231\r\n9.0开始从这里开始\r\n"
                            "记录7.5开始从这里开始\r\n"));
    open();
    // Only the text in front of the first marker appears. Later markers and the digits after them
    // are not shown.
    EXPECT_EQ(shown, "第一行消息\r\n第二行消息\r\n");
    EXPECT_EQ(news, platform::toGbk("第一行消息\r\n第二行消息\r\n"));

    d.write("NEW.TXT", platform::toGbk("9.0开始从这里开始20070501231\r\n"));
    open();
    // A marker at the very start leaves nothing to show.
    EXPECT_EQ(shown, "");
}

TEST_F(NewsBox, WithoutAMarkerTheLastNewsStays) {
    news = platform::toGbk("上次读到的消息");
    open();  // no NEW.TXT
    EXPECT_EQ(shown, "上次读到的消息");
    d.write("NEW.TXT", platform::toGbk("没有标记的文字\r\n"));
    open();
    EXPECT_EQ(shown, "上次读到的消息");
    d.write("NEW.TXT", platform::toGbk("旧版8.0开始从这里开始"));  // another version's marker
    open();
    EXPECT_EQ(shown, "上次读到的消息");
}
