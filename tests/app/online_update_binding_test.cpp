// The online update's handlers on the real main window: the controls they drive exist there
// with the kinds they expect.
#include <gtest/gtest.h>

#include "app_fixture.h"
#include "data/downloads.h"
#include "data/draw_page.h"
#include "data/update.h"
#include "platform/files.h"
#include "platform/gbk.h"

using namespace data;

using OnlineUpdateOnForm1 = app_test::ProgramTest;

// bindOnlineUpdate installs its handlers as session hooks; the two asserts make sure both hooks
// are set before disableProxy is called through them.
TEST_F(OnlineUpdateOnForm1, HandlersDriveTheWindowsControls) {
    auto update = bindOnlineUpdate(f, prog.session, prog.resultCacheNews);
    ASSERT_TRUE(prog.session.hooks.updateDrawHistory);
    ASSERT_TRUE(prog.session.hooks.loadWebPage);
    prog.session.hooks.disableProxy();
    // Turning the proxy off writes "0" into the second proxy setting.
    EXPECT_EQ(prog.session.proxySettings[1], "0");

    auto& bar = get<forms::ProgressBar>("XPPRT1");
    // DownloadProgress with 8 and 3 puts the bar at 38, and one Tick of Timer3 moves the same bar
    // on by one, to 39.
    DownloadProgress(f, prog.session, 8, 3);
    EXPECT_EQ(bar.value(), 38);
    auto& timer = get<forms::Timer>("Timer3");
    timer.setEnabled(true);
    f.raise(timer, forms::Event::Tick);
    EXPECT_EQ(bar.value(), 39);

    // The draw code 2020010523123 is read as date 20200105, issue 23 and numbers 123, and all
    // three appear in the question.
    EXPECT_EQ(LastDrawQuestion(kSSL, "2020010523123", f),
              "上一期的数据是[20200105-23期,开奖时间21:30 ,当期开奖号是[123]请问是否正确,正确请按  [确定]  ");

    // The folder name carries the process id so that parallel runs each get their own folder.
    const auto dir = std::filesystem::temp_directory_path() / ("ferno-form1-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The page is stored GBK-encoded. Parsing it after the last known issue 2007050 finds issue
    // 2007051 with numbers 892.
    platform::writeFileAtomic(dir / "te5", platform::toGbk("第2007051期 开奖号码:892#"));
    ParseDrawPage(f, dir / "te5", "2007050", kD3);
    // The parsed issue lands in row 0 of the second W21F5MSFV grid, which then holds two rows.
    auto& pending = get<forms::Grid>("W21F5MSFV", 1);
    EXPECT_EQ(pending.rows(), 2);
    EXPECT_EQ(pending.text(0, 0), "2007051");
    EXPECT_EQ(pending.text(0, 1), "892");

    // A press of a server button with no server configured reports the failed download.
    prog.session.dataFolder = dir;
    f.click("Command3", 2);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, DownloadFailedMessage());
    // After the failed download the window is enabled again.
    EXPECT_TRUE(f.enabled());

    // Each scripted dialog closes itself through one of its buttons, and shownForms records that
    // the proxy menu and then the news menu opened them in that order.
    host.onModal("DOWNLOADSERVER", [](forms::Form& d) { d.click("Command2"); });
    host.onModal("LOADTXT", [](forms::Form& d) { d.click("Command22", 0); });
    f.click(app::kMenuProxy);
    f.click(app::kMenuNews);
    EXPECT_EQ(host.shownForms, (std::vector<std::string>{"DOWNLOADSERVER", "LOADTXT"}));
    std::filesystem::remove_all(dir);
}
