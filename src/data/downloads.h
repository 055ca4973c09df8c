// The program's downloads from its servers: one file at a time through the one download service
// of the main window, with the progress bar XPPRT1 of the update page, the busy animation of
// Timer3 while the draw page loads, and the proxy settings. Also the loader of the web view.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "data/session.h"
#include "forms/form.h"
#include "platform/download.h"

namespace data {

// Size caps of what a server may send.
inline constexpr long long kContainerCap = 64 * platform::kMiB;  // the update container
inline constexpr long long kPageCap = 4 * platform::kMiB;        // the index, a web page

// The slowest average rate a transfer may keep: one that has taken as long as its size cap
// needs at this rate ends as a failed download, however steadily bytes still arrive.
inline constexpr long long kMinAverageRate = 128 * 1024;  // bytes per second
// The overall time limit of a transfer with the given size cap, in whole seconds (at least 1).
long TransferTimeLimit(long long maxBytes);

inline constexpr const char* kInitFailedMessage = "初始化失败";

// Sets element 1 of the proxy settings to "0": downloads fetch directly.
void DisableProxy(Session& s);
// The proxy of a download as the proxy settings give it: direct unless element 1 is "1"; then
// the type of element 7, host 2 and port 3 (leading numbers, rounded), and the login of
// elements 5 and 6 when element 4 is "1".
platform::ProxyConfig ProxyFromSettings(const Session& s);

// Progress of a transfer: XPPRT1 = done * 100 / total, rounded half to even; nothing while the
// busy animation runs or while the total is unknown.
void DownloadProgress(forms::Form& form1, const Session& s, double total, double done);
// A tick of Timer3: the bar moves on by 1 and starts again at 1 after 94.
void BusyAnimationTick(forms::Form& form1);

// The download control of the main window: one transfer at a time, into a file of a folder.
class DownloadService {
public:
    DownloadService(forms::Form& form1, Session& s) : form1_(form1), session_(s) {}

    forms::Form& form1() const { return form1_; }
    Session& session() const { return session_; }

    // DownloadUrlToFile: fetches url (sending referer) into folder/fileName and tells whether the
    // file was stored. Resets the bar to 0 unless the busy animation runs; progress moves it. The
    // window keeps painting meanwhile. A body over maxBytes fails, and so does a transfer that
    // outlasts TransferTimeLimit(maxBytes), stalls or reaches the deadline.
    bool DownloadUrlToFile(const std::string& url, const std::string& referer, const std::filesystem::path& folder,
                           const std::string& fileName, long long maxBytes);
    // Ends any running transfer.
    void Stop() { downloader_.stop(); }
    // Until cleared, every transfer also ends by this time, and one asked for after it fails at
    // once without a request.
    void setDeadline(std::optional<std::chrono::steady_clock::time_point> deadline) { deadline_ = deadline; }

    // What the last transfer ended with (for tests and diagnostics).
    const platform::DownloadResult& lastResult() const { return last_; }

private:
    forms::Form& form1_;
    Session& session_;
    platform::Downloader downloader_;
    platform::DownloadResult last_;
    std::optional<std::chrono::steady_clock::time_point> deadline_;
};

// Loads an address into the web view: fetched directly, at most kPageCap bytes and the given
// time; its HTML (UTF-8, or GBK when it is not UTF-8) replaces what the view shows. Only http and
// https addresses are fetched; a failed load leaves the view as it was. Returns whether it loaded.
bool LoadWebPage(forms::Host& host, forms::WebView& view, const std::string& address,
                 std::chrono::seconds timeout = std::chrono::seconds(20));

}  // namespace data
