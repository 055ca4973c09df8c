/*
 * Tests Downloader against a LoopbackServer on 127.0.0.1. toFile stores a body under a name in a
 * folder and toMemory fills a string; both report a status, an error text and a byte count. The
 * fixture gives each test its own temporary folder, cleared before and after, and names() lists it
 * so a case can check that no temporary file is left. Cases cover the referer, HTTP errors, size
 * limits, refused connections, rejected schemes and target names, redirects, thread-bound progress
 * and yield callbacks, stopping from a callback, an HTTP proxy with login, and proxy environment
 * variables.
 */
#include "platform/download.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "loopback_server.h"
#include "platform/files.h"

using namespace platform;
using testing_support::LoopbackServer;

namespace {

class DownloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder name joins the process id and the test name, so tests in other processes or
        // with other names work in other folders.
        dir = fs::temp_directory_path() / ("ferno-dl-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears whatever an earlier interrupted run left under the same name.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Names in the folder, to see that no temporary file stays behind.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }

    // Each request sends the server's base address as referer, and the first test checks that the
    // server received it.
    DownloadRequest request(const std::string& url) {
        DownloadRequest r;
        r.url = url;
        r.referer = server.base();
        return r;
    }

    LoopbackServer server;
    fs::path dir;
    Downloader dl;
};

}  // namespace

TEST_F(DownloadTest, StoresBodyUnderTargetNameAndSendsReferer) {
    // The pattern i*7 wraps past 255, so the body holds NULs and every byte value; a body that was
    // cut short or altered would not compare equal.
    std::string body(100000, '\0');
    for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(i * 7);
    server.serve("/ALLDATA999/ALL3DV70.JPG", body);
    // A stale file already holds the target name, and the download must replace it whole.
    writeFileAtomic(dir / "ALL3DV70.JPG.TEMP", "old");

    auto res = dl.toFile(request(server.base() + "ALLDATA999/ALL3DV70.JPG"), dir, "ALL3DV70.JPG.TEMP", {}, {});
    ASSERT_TRUE(res.ok()) << res.error;
    EXPECT_EQ(readFileOrEmpty(dir / "ALL3DV70.JPG.TEMP"), body);
    EXPECT_EQ(res.bytes, 100000);
    EXPECT_EQ(server.lastReferer("/ALLDATA999/ALL3DV70.JPG"), server.base());
    EXPECT_EQ(names(), std::vector<std::string>{"ALL3DV70.JPG.TEMP"});
}

TEST_F(DownloadTest, FailuresLeaveTheTargetAloneAndNoTemporaryFile) {
    writeFileAtomic(dir / "te5", "previous");
    server.serve("/big", std::string(5000, 'x'));
    // This body arrives in 1000-byte pieces with pauses, so the 2500-byte limit is passed partway
    // through the transfer.
    server.serve("/bigpieces", std::string(5000, 'x'), 200, 1000, std::chrono::milliseconds(1));
    server.serve("/error", "oops", 500);

    struct Case {
        std::string url;
        long long max;
        DownloadStatus want;
    };
    std::string refused;  // a port that was open and is closed again: connection refused
    {
        LoopbackServer gone;
        refused = gone.base() + "x";
    }

    // The big body is 5000 bytes, so a limit of 4999 is one byte short.
    for (const auto& c : std::vector<Case>{{server.base() + "missing", 64 * kMiB, DownloadStatus::HttpError},
                                           {server.base() + "error", 64 * kMiB, DownloadStatus::HttpError},
                                           {server.base() + "big", 4999, DownloadStatus::TooLarge},
                                           {server.base() + "bigpieces", 2500, DownloadStatus::TooLarge},
                                           {refused, 64 * kMiB, DownloadStatus::Failed},
                                           {"file:///etc/passwd", 64 * kMiB, DownloadStatus::BadRequest},
                                           {"ftp://127.0.0.1/x", 64 * kMiB, DownloadStatus::BadRequest}}) {
        auto r = request(c.url);
        r.maxBytes = c.max;
        auto res = dl.toFile(r, dir, "te5", {}, {});
        EXPECT_EQ(res.status, c.want) << c.url;
        EXPECT_EQ(readFileOrEmpty(dir / "te5"), "previous") << c.url;
        EXPECT_EQ(names(), std::vector<std::string>{"te5"}) << c.url;
    }
    // A target name that climbs out of the folder, or an empty one, is refused as BadRequest.
    EXPECT_EQ(dl.toFile(request(server.base() + "big"), dir, "../te5", {}, {}).status, DownloadStatus::BadRequest);
    EXPECT_EQ(dl.toFile(request(server.base() + "big"), dir, "", {}, {}).status, DownloadStatus::BadRequest);
}

TEST_F(DownloadTest, RedirectToAnotherSchemeIsRefused) {
    // A server may redirect, but only to another http or https address.
    LoopbackServer target;
    target.serve("/page", "moved here");
    std::string ok, bad;
    {
        // The redirector runs on its own thread and is stopped and joined inside this block,
        // before the checks read ok and bad.
        httplib::Server redirector;
        redirector.Get("/good", [&](const httplib::Request&, httplib::Response& res) {
            res.set_redirect(target.base() + "page");
        });
        redirector.Get(
            "/bad", [&](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/passwd"); });
        int port = redirector.bind_to_any_port("127.0.0.1");
        std::thread t([&] { redirector.listen_after_bind(); });
        std::string base = "http://127.0.0.1:" + std::to_string(port) + "/";
        auto good = dl.toMemory(request(base + "good"), ok, {}, {});
        auto refused = dl.toMemory(request(base + "bad"), bad, {}, {});
        redirector.stop();
        t.join();
        EXPECT_TRUE(good.ok()) << good.error;
        EXPECT_FALSE(refused.ok());
    }
    // The refused redirect must leave its output string empty.
    EXPECT_EQ(ok, "moved here");
    EXPECT_EQ(bad, "");
}

// The body arrives as eight 4096-byte pieces with 20 ms pauses. Every yield and progress callback
// must run on the caller's thread, progress must end at (size, size), and at least two reports
// must fall strictly in between.
TEST_F(DownloadTest, ProgressArrivesOnTheCallingThreadWhileItYields) {
    const std::size_t size = 8 * 4096;
    server.serve("/slow", std::string(size, 'a'), 200, 4096, std::chrono::milliseconds(20));
    auto caller = std::this_thread::get_id();
    std::vector<std::pair<double, double>> seen;
    int yields = 0;
    bool offThread = false;
    auto res = dl.toFile(
        request(server.base() + "slow"), dir, "slow.bin",
        [&] {
            ++yields;
            offThread |= std::this_thread::get_id() != caller;
        },
        [&](double total, double done) {
            offThread |= std::this_thread::get_id() != caller;
            seen.emplace_back(total, done);
        });
    ASSERT_TRUE(res.ok()) << res.error;
    EXPECT_FALSE(offThread);
    EXPECT_GT(yields, 5);
    ASSERT_FALSE(seen.empty());
    // Progress pairs are (total, done), so the last one must equal the full size twice.
    EXPECT_EQ(seen.back(), std::make_pair(double(size), double(size)));
    int partial = 0;
    for (auto& [total, done] : seen)
        if (total == size && done > 0 && done < size) ++partial;
    EXPECT_GE(partial, 2) << "the body arrived in pieces, so progress should show some of them";
}

// The progress callback calls stop on the same Downloader mid-transfer; the result must be
// Stopped, with no file, partial or final, left in the folder.
TEST_F(DownloadTest, StopFromTheWindowEndsTheTransfer) {
    server.serve("/slow", std::string(100 * 1024, 'a'), 200, 1024, std::chrono::milliseconds(50));
    auto res = dl.toFile(request(server.base() + "slow"), dir, "slow.bin", {}, [&](double, double done) {
        if (done > 0) dl.stop();
    });
    EXPECT_EQ(res.status, DownloadStatus::Stopped);
    EXPECT_FALSE(fs::exists(dir / "slow.bin"));
    EXPECT_TRUE(names().empty());
}

TEST_F(DownloadTest, HttpProxyCarriesTheRequestAndItsLogin) {
    // The loopback server plays the proxy: it sees the absolute address of the wanted file.
    std::string seenTarget, seenAuth;
    httplib::Server proxy;
    // The proxy answers every path and records the request target and the Proxy-Authorization
    // header it receives.
    proxy.Get(R"(.*)", [&](const httplib::Request& req, httplib::Response& res) {
        seenTarget = req.target;
        seenAuth = req.get_header_value("Proxy-Authorization");
        res.set_content("via proxy", "text/plain");
    });
    int port = proxy.bind_to_any_port("127.0.0.1");
    std::thread t([&] { proxy.listen_after_bind(); });

    // The host lies under the reserved .invalid domain and cannot be resolved, so a body can only
    // come back through the proxy.
    auto r = request("http://draws.example.invalid/page.htm");
    r.proxy = ProxyConfig{kProxyHttp, "127.0.0.1", port, true, "user", "secret"};
    std::string body;
    auto res = dl.toMemory(r, body, {}, {});

    proxy.stop();
    t.join();
    ASSERT_TRUE(res.ok()) << res.error;
    EXPECT_EQ(body, "via proxy");
    EXPECT_EQ(seenTarget, "http://draws.example.invalid/page.htm");
    EXPECT_EQ(seenAuth, "Basic dXNlcjpzZWNyZXQ=");  // user:secret
}

// Both spellings of the variable point to port 1 on loopback, which the test does not serve, so a
// fetch that honoured them would not reach the page; they are removed again before the checks.
TEST_F(DownloadTest, DirectFetchIgnoresProxiesOfTheEnvironment) {
    server.serve("/page.htm", "direct");
    ::setenv("http_proxy", "http://127.0.0.1:1", 1);
    ::setenv("HTTP_PROXY", "http://127.0.0.1:1", 1);
    std::string body;
    auto res = dl.toMemory(request(server.base() + "page.htm"), body, {}, {});
    ::unsetenv("http_proxy");
    ::unsetenv("HTTP_PROXY");
    ASSERT_TRUE(res.ok()) << res.error;
    EXPECT_EQ(body, "direct");
}
