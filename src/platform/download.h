// The HTTP download service: one address into one file (or into memory), run on a worker thread
// while the calling thread keeps the window alive through a yield callback. Progress reaches the
// caller only on the calling thread. A file is written under a temporary name in its folder and
// renamed over the target only when the transfer completed.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace platform {

namespace fs = std::filesystem;

constexpr long long kMiB = 1024LL * 1024LL;

// Proxy types as the settings number them.
enum ProxyType : int { kProxyNone = 0, kProxySocks4 = 1, kProxySocks5 = 2, kProxyHttp = 3 };

struct ProxyConfig {
    int type = kProxyNone;  // anything outside 1..3 fetches directly
    std::string host;
    long port = 0;
    bool login = false;
    std::string user;
    std::string password;
};

struct DownloadRequest {
    std::string url;  // http:// or https:// only
    std::string referer;
    ProxyConfig proxy;
    long long maxBytes = 64 * kMiB;  // a larger body fails the transfer
    long connectTimeoutSeconds = 10;
    long stallSeconds = 30;        // no byte for this long ends the transfer (0: never)
    long totalTimeoutSeconds = 0;  // whole transfer (0: no limit)
};

enum class DownloadStatus {
    Ok,
    InitFailed,  // the transfer engine could not be set up
    BadRequest,  // not an http(s) address, or not a plain target file name
    HttpError,   // the server answered with an error status
    TooLarge,    // the body exceeded maxBytes
    Stopped,     // stop() ended it
    Failed,      // connection or time-out
    NotStored,   // the body could not be written to its file (a full disk, a read-only folder)
};

struct DownloadResult {
    DownloadStatus status = DownloadStatus::Failed;
    long httpStatus = 0;
    long long bytes = 0;
    std::string error;  // a short description for logs and tests
    bool ok() const { return status == DownloadStatus::Ok; }
};

// Called on the calling thread while a transfer runs.
using YieldFn = std::function<void()>;
// (total bytes expected, bytes received so far); total is 0 while unknown.
using ProgressFn = std::function<void(double total, double done)>;

// One download at a time. Not copyable; run() blocks its caller until the transfer ends, calling
// yield and progress in between.
class Downloader {
public:
    Downloader() = default;
    Downloader(const Downloader&) = delete;
    Downloader& operator=(const Downloader&) = delete;

    // Fetches the address into folder/fileName, replacing that file only on success.
    DownloadResult toFile(const DownloadRequest& r, const fs::path& folder, const std::string& fileName,
                          const YieldFn& yield, const ProgressFn& progress);
    // Fetches the address into memory.
    DownloadResult toMemory(const DownloadRequest& r, std::string& body, const YieldFn& yield,
                            const ProgressFn& progress);

    // Ends a running transfer (callable from yield or progress); harmless when none runs.
    void stop() { stopRequested_ = true; }
    bool running() const { return running_; }

    struct Sink;  // where received bytes go

private:
    DownloadResult run(const DownloadRequest& r, Sink& sink, const YieldFn& yield, const ProgressFn& progress);

    std::atomic<bool> stopRequested_{false};
    std::atomic<bool> running_{false};
};

}  // namespace platform
