/*
 * Fetches files and web pages through platform::Downloader with the session's proxy settings, and
 * keeps the main window's bar XPPRT1 current: transfer progress sets a percentage unless
 * downloadBusy is set, while BusyAnimationTick steps it. DownloadUrlToFile bounds each transfer by
 * size, by a time derived from that size and by an optional deadline, and records the outcome in
 * last_.
 */
#include "data/downloads.h"

#include <algorithm>

#include "forms/host.h"
#include "platform/gbk.h"
#include "platform/vb.h"

namespace data {

namespace {

forms::ProgressBar* progressBar(const forms::Form& form1) {
    forms::Control* c = form1.find("XPPRT1");
    return c && c->kind() == forms::Kind::ProgressBar ? static_cast<forms::ProgressBar*>(c) : nullptr;
}

// A whole number from a text as the proxy settings are read: its leading number, rounded.
long wholeNumber(const std::string& s) {
    double v = platform::RoundHalfEven(platform::Val(s));
    // The negated test also catches NaN; anything outside the 32-bit range reads as 0.
    if (!(v > -2147483648.0 && v < 2147483648.0)) return 0;
    return static_cast<long>(v);
}

bool validUtf8(const std::string& s) {
    std::size_t i = 0, n = s.size();
    while (i < n) {
        auto c = static_cast<unsigned char>(s[i]);
        // Only the lead byte's length class and the 10 top bits of the following bytes are
        // checked; a sequence cut off by the end fails.
        std::size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > n) return false;
        for (std::size_t k = 1; k < len; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
        i += len;
    }
    return true;
}

}  // namespace

void DisableProxy(Session& s) { s.proxySettings[1].assign(1, '0'); }

platform::ProxyConfig ProxyFromSettings(const Session& s) {
    const auto& p = s.proxySettings;
    platform::ProxyConfig c;
    // Only entry 1 exactly "1" turns the proxy on; DisableProxy sets it to "0".
    if (p[1] != "1") return c;  // type 0: directly
    c.type = static_cast<int>(wholeNumber(p[7]));
    c.host = p[2];
    c.port = wholeNumber(p[3]);
    if (p[4] == "1") {
        c.login = true;
        c.user = p[5];
        c.password = p[6];
    }
    return c;
}

void DownloadProgress(forms::Form& form1, const Session& s, double total, double done) {
    if (s.downloadBusy) return;
    // An unknown total, 0 or NaN, leaves the bar; otherwise 50 of 200 bytes sets 25.
    if (!(total > 0)) return;
    if (auto* bar = progressBar(form1)) bar->setValue(static_cast<int>(platform::RoundHalfEvenInt(done * 100 / total)));
}

void BusyAnimationTick(forms::Form& form1) {
    auto* bar = progressBar(form1);
    if (!bar) return;
    int v = bar->value() + 1;
    // Runs 1 to 94 and round again: 94 steps to 95, which becomes 1.
    bar->setValue(v > 94 ? 1 : v);
}

long TransferTimeLimit(long long maxBytes) {
    // Ceiling division with a floor of one second: a cap of 2.5 times kMinAverageRate allows 3
    // seconds, a cap of 0 allows 1.
    return static_cast<long>(std::max(1LL, (maxBytes + kMinAverageRate - 1) / kMinAverageRate));
}

bool DownloadService::DownloadUrlToFile(const std::string& url, const std::string& referer,
                                        const std::filesystem::path& folder, const std::string& fileName,
                                        long long maxBytes) {
    if (!session_.downloadBusy)
        if (auto* bar = progressBar(form1_)) bar->setValue(0);
    // Any transfer still running on this downloader is stopped before the new one starts.
    downloader_.stop();

    platform::DownloadRequest r;
    r.url = url;
    r.referer = referer;
    r.proxy = ProxyFromSettings(session_);
    r.maxBytes = maxBytes;
    r.connectTimeoutSeconds = 10;
    r.totalTimeoutSeconds = TransferTimeLimit(maxBytes);
    if (deadline_) {
        // Rounded up, so a fraction of a second left still allows one second; nothing left fails
        // without a transfer.
        const auto left = std::chrono::ceil<std::chrono::seconds>(*deadline_ - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            last_ = {};
            last_.status = platform::DownloadStatus::Failed;
            last_.error = "no time left for the transfer";
            return false;
        }
        r.totalTimeoutSeconds = std::min(r.totalTimeoutSeconds, static_cast<long>(left.count()));
    }
    forms::Host& host = form1_.host();
    last_ = downloader_.toFile(
        r, folder, fileName, [&host] { host.yield(); },
        [this](double total, double done) { DownloadProgress(form1_, session_, total, done); });
    if (last_.status == platform::DownloadStatus::InitFailed)
        host.message(kInitFailedMessage, forms::Buttons::OK, forms::Icon::None);
    return last_.ok();
}

bool LoadWebPage(forms::Host& host, forms::WebView& view, const std::string& address, std::chrono::seconds timeout) {
    platform::DownloadRequest r;
    r.url = address;
    r.referer = address;
    r.maxBytes = kPageCap;
    r.connectTimeoutSeconds = 10;
    r.totalTimeoutSeconds = static_cast<long>(timeout.count());
    platform::Downloader d;
    std::string body;
    // The body, capped at kPageCap, is shown as is when it passes validUtf8 and converted from GBK
    // otherwise.
    auto res = d.toMemory(r, body, [&host] { host.yield(); }, {});
    if (!res.ok()) return false;
    view.show(address, validUtf8(body) ? body : platform::fromGbk(body));
    return true;
}

}  // namespace data
