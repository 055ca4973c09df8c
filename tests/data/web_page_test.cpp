/*
 * Checks that LoadWebPage puts a page served by a local loopback server into a WebView, with a GBK
 * body and a UTF-8 body both expected to show the same text. It also checks that a missing page, a
 * file URL and an endless page each return false and leave the view as it was.
 */
#include <gtest/gtest.h>

#include "data/downloads.h"
#include "loopback_server.h"
#include "platform/gbk.h"
#include "scripted_host.h"

using namespace data;

TEST(LoadWebPage, PutsThePageIntoTheViewOrLeavesItAlone) {
    testing_support::LoopbackServer server;
    testing_support::ScriptedHost host;
    forms::Form f("Form1");
    auto& view = f.add<forms::WebView>("webr1");
    server.serve("/gbk.htm", platform::toGbk("<p>更多彩票软件</p>"));
    server.serve("/utf8.htm", "<p>更多彩票软件</p>");

    for (const char* page : {"gbk.htm", "utf8.htm"}) {
        // Emptying the view before each load means the two checks below can only pass if this load
        // filled it.
        view.show("", "");
        EXPECT_TRUE(LoadWebPage(host, view, server.base() + page)) << page;
        EXPECT_EQ(view.html(), "<p>更多彩票软件</p>") << page;
        EXPECT_EQ(view.address(), server.base() + page);
    }
    EXPECT_FALSE(LoadWebPage(host, view, server.base() + "missing.htm"));
    EXPECT_FALSE(LoadWebPage(host, view, "file:///etc/passwd"));
    // Neither failed load changed the view, so it still holds the last page that loaded.
    EXPECT_EQ(view.address(), server.base() + "utf8.htm");
    EXPECT_EQ(view.html(), "<p>更多彩票软件</p>");

    // A page that never ends is given up after its time.
    server.serve("/endless.htm", std::string(1000, 'x'), 200, 10, std::chrono::milliseconds(300));
    // The one-second limit passed here is shorter than the endless page takes, so the load must
    // give up.
    EXPECT_FALSE(LoadWebPage(host, view, server.base() + "endless.htm", std::chrono::seconds(1)));
    EXPECT_GT(host.yields, 0);
}
