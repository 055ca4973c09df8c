/*
 * Runs one libcurl transfer on a worker thread while the calling thread loops, calling yield and
 * passing progress on. run sets up the easy handle and points the write and progress callbacks at
 * a Transfer record in its own frame; received bytes go to a Sink, and progress figures cross
 * threads through Shared under its mutex and condition variable. stop() sets the atomic flag that
 * onProgress checks, and a non-zero return from that callback makes libcurl abort. toMemory and
 * toFile differ only in their Sink, and toFile keeps the body under a temporary name until the
 * transfer succeeds.
 */
#include "platform/download.h"

#include <curl/curl.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

#include "platform/files.h"
#include "platform/folder_lock.h"

namespace platform {

struct Downloader::Sink {
    std::function<bool(const char*, std::size_t)> write;
};

namespace {

// The static ok keeps the result of the single curl_global_init, so a failed set-up is reported
// again on every call, never retried.
bool globalInit() {
    static std::once_flag once;
    static bool ok = false;
    std::call_once(once, [] { ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
    return ok;
}

// State shared between the worker thread and the calling thread.
struct Shared {
    std::mutex m;
    std::condition_variable cv;
    // The latest figures from the worker; changed is set when they differ and cleared by the
    // calling thread once it has read them.
    double total = 0, done = 0;
    bool changed = false;
    // Set once, by the worker, after curl_easy_perform returns.
    bool finished = false;
};

struct Transfer {
    Shared* shared = nullptr;
    Downloader::Sink* sink = nullptr;
    const std::atomic<bool>* stop = nullptr;
    long long maxBytes = 0;
    // Counts only the bytes the sink accepted; run reports it as the result's byte count.
    long long written = 0;
    bool tooLarge = false;
    bool sinkFailed = false;
};

std::size_t onWrite(char* p, std::size_t size, std::size_t n, void* ud) {
    auto* t = static_cast<Transfer*>(ud);
    std::size_t len = size * n;
    // The limit is checked before the sink sees the chunk: with maxBytes 100, 90 written and a
    // chunk of 20, the chunk is refused and the sink holds 90 bytes.
    if (t->written + static_cast<long long>(len) > t->maxBytes) {
        t->tooLarge = true;
        return 0;  // aborts the transfer
    }
    // A return other than len makes libcurl end with a write error; sinkFailed lets run report
    // NotStored instead.
    if (!t->sink->write(p, len)) {
        t->sinkFailed = true;
        return 0;
    }
    t->written += static_cast<long long>(len);
    return len;
}

// Runs on the worker thread. A non-zero return aborts the transfer with CURLE_ABORTED_BY_CALLBACK,
// which run reports as Stopped.
int onProgress(void* ud, curl_off_t dltotal, curl_off_t dlnow, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(ud);
    {
        std::lock_guard<std::mutex> lk(t->shared->m);
        double total = static_cast<double>(dltotal), done = static_cast<double>(dlnow);
        if (total != t->shared->total || done != t->shared->done) {
            t->shared->total = total;
            t->shared->done = done;
            t->shared->changed = true;
        }
    }
    // The notification is sent after the lock is released, so a woken waiter does not block on it
    // at once.
    t->shared->cv.notify_all();
    return t->stop->load() ? 1 : 0;
}

void applyProxy(CURL* h, const ProxyConfig& p) {
    curl_proxytype type;
    switch (p.type) {
        case kProxySocks4: type = CURLPROXY_SOCKS4; break;
        case kProxySocks5: type = CURLPROXY_SOCKS5; break;
        case kProxyHttp: type = CURLPROXY_HTTP; break;
        default:
            // An empty proxy also overrides any proxy named by the environment.
            curl_easy_setopt(h, CURLOPT_PROXY, "");
            return;
    }
    curl_easy_setopt(h, CURLOPT_PROXY, p.host.c_str());
    curl_easy_setopt(h, CURLOPT_PROXYPORT, p.port);
    curl_easy_setopt(h, CURLOPT_PROXYTYPE, static_cast<long>(type));
    // Credentials are set only when login is on; otherwise the proxy is used without them.
    if (p.login) {
        curl_easy_setopt(h, CURLOPT_PROXYUSERNAME, p.user.c_str());
        curl_easy_setopt(h, CURLOPT_PROXYPASSWORD, p.password.c_str());
    }
}

}  // namespace

DownloadResult Downloader::run(const DownloadRequest& r, Sink& sink, const YieldFn& yield, const ProgressFn& progress) {
    DownloadResult res;
    if (!isWebAddress(r.url)) {
        res.status = DownloadStatus::BadRequest;
        res.error = "not an http or https address";
        return res;
    }
    if (!globalInit()) {
        res.status = DownloadStatus::InitFailed;
        res.error = "transfer library could not be initialised";
        return res;
    }
    CURL* h = curl_easy_init();
    if (!h) {
        res.status = DownloadStatus::InitFailed;
        res.error = "transfer could not be created";
        return res;
    }
    // The flag is cleared at the start, so a stop() called before this transfer has no effect on
    // it.
    stopRequested_ = false;
    running_ = true;

    Shared shared;
    Transfer t;
    t.shared = &shared;
    t.sink = &sink;
    t.stop = &stopRequested_;
    t.maxBytes = r.maxBytes;
    // Zeroed so that an empty first byte afterwards means libcurl left no message.
    char errbuf[CURL_ERROR_SIZE] = {0};

    curl_easy_setopt(h, CURLOPT_URL, r.url.c_str());
    if (!r.referer.empty()) curl_easy_setopt(h, CURLOPT_REFERER, r.referer.c_str());
    // Only http and https are allowed, on the first request and on up to five redirects.
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 5L);
    // An HTTP status of 400 or above ends the transfer with CURLE_HTTP_RETURNED_ERROR instead of
    // storing the error page.
    curl_easy_setopt(h, CURLOPT_FAILONERROR, 1L);
    // Keeps libcurl from using signals, which a transfer on a non-main thread must not rely on.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, r.connectTimeoutSeconds);
    if (r.totalTimeoutSeconds > 0) curl_easy_setopt(h, CURLOPT_TIMEOUT, r.totalTimeoutSeconds);
    if (r.stallSeconds > 0) {
        // Fewer than 1 byte a second over stallSeconds ends the transfer as a time-out.
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, r.stallSeconds);
    }
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.maxBytes));
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, onWrite);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &t);
    // Without this the progress callback is never called, and neither stop() nor progress reports
    // would reach the transfer.
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errbuf);
    curl_easy_setopt(h, CURLOPT_USERAGENT, "ferno/1.0");
    applyProxy(h, r.proxy);

    CURLcode code = CURLE_OK;
    // Captures by reference; everything it touches lives in this frame, which the guard keeps
    // alive until the join.
    std::thread worker([&] {
        code = curl_easy_perform(h);
        {
            std::lock_guard<std::mutex> lk(shared.m);
            shared.finished = true;
        }
        shared.cv.notify_all();
    });

    // The calling thread keeps the window alive and hands progress on until the worker ends.
    // Should yield or progress throw, the transfer is stopped and joined before leaving.
    struct JoinGuard {
        std::thread& w;
        std::atomic<bool>& stop;
        // On the normal path the worker was joined already, so this does work only when the loop
        // is left by an exception.
        ~JoinGuard() {
            if (w.joinable()) {
                stop = true;
                w.join();
            }
        }
    } guard{worker, stopRequested_};

    for (;;) {
        if (yield) yield();
        bool finished, changed;
        double total, done;
        {
            std::unique_lock<std::mutex> lk(shared.m);
            // Wakes on a change, on the end, or after 10 ms, so yield runs about every 10 ms even
            // without progress. Both callbacks then run outside the lock, so the worker never
            // waits on them.
            shared.cv.wait_for(lk, std::chrono::milliseconds(10), [&] { return shared.finished || shared.changed; });
            finished = shared.finished;
            changed = shared.changed;
            total = shared.total;
            done = shared.done;
            shared.changed = false;
        }
        if (changed && progress) progress(total, done);
        if (finished) break;
    }
    worker.join();

    long status = 0;
    // Read before cleanup; it stays 0 when no response arrived.
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(h);
    running_ = false;

    res.httpStatus = status;
    res.bytes = t.written;
    // The order decides the status: an HTTP error first, then the size limit (whose refused write
    // libcurl reports as a write error), then a stop. An abort counts as Stopped only when the
    // flag was really set.
    if (code == CURLE_OK) {
        res.status = DownloadStatus::Ok;
    } else if (code == CURLE_HTTP_RETURNED_ERROR) {
        res.status = DownloadStatus::HttpError;
    } else if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        res.status = DownloadStatus::TooLarge;
    } else if (code == CURLE_ABORTED_BY_CALLBACK && stopRequested_) {
        res.status = DownloadStatus::Stopped;
    } else {
        res.status = DownloadStatus::Failed;
    }
    if (!res.ok()) res.error = errbuf[0] ? std::string(errbuf) : std::string(curl_easy_strerror(code));
    // Overrides every status above, because a refused write also ends the transfer with a libcurl
    // error.
    if (t.sinkFailed) {
        res.status = DownloadStatus::NotStored;
        res.error = "cannot write the received data";
    }
    return res;
}

DownloadResult Downloader::toMemory(const DownloadRequest& r, std::string& body, const YieldFn& yield,
                                    const ProgressFn& progress) {
    std::string buf;
    // Bytes collect in a local buffer; body is replaced only on success, so a failed fetch leaves
    // the caller's string as it was.
    Sink sink{[&](const char* p, std::size_t n) {
        buf.append(p, n);
        return true;
    }};
    DownloadResult res = run(r, sink, yield, progress);
    if (res.ok()) body = std::move(buf);
    return res;
}

DownloadResult Downloader::toFile(const DownloadRequest& r, const fs::path& folder, const std::string& fileName,
                                  const YieldFn& yield, const ProgressFn& progress) {
    DownloadResult res;
    // A plain name keeps the target inside folder.
    if (!isPlainName(fileName)) {
        res.status = DownloadStatus::BadRequest;
        res.error = "not a plain file name";
        return res;
    }
    fs::path target = folder / fileName;
    fs::path tmpPath;
    // The temporary sits in the target's folder, so the final rename stays within one file system.
    int fd = createTemporaryBeside(target, tmpPath);
    const std::string tmpl = tmpPath.string();
    if (fd < 0) {
        res.status = DownloadStatus::NotStored;
        res.error = "cannot create a file beside " + target.string();
        return res;
    }
    Sink sink{[fd](const char* p, std::size_t n) {
        while (n > 0) {
            ssize_t w = ::write(fd, p, n);
            // Loops over short writes; a write of 0 or less makes the sink refuse and the transfer
            // end as NotStored.
            if (w <= 0) return false;
            p += w;
            n -= static_cast<std::size_t>(w);
        }
        return true;
    }};
    res = run(r, sink, yield, progress);
    // The descriptor is always closed, but a failed close counts only on success, because that is
    // the last point where a write error can show.
    bool closed = ::close(fd) == 0;
    if (res.ok() && !closed) {
        res.status = DownloadStatus::NotStored;
        res.error = "cannot write " + tmpl;
    }
    // Renames over any existing target, and only while the locked folder is still the one held.
    if (res.ok() && (!stillTheHeldFolder(folder) || std::rename(tmpl.c_str(), target.c_str()) != 0)) {
        res.status = DownloadStatus::NotStored;
        res.error = "cannot rename to " + target.string();
    }
    // On any failure the temporary is removed, so a partial body never stays beside the target.
    if (!res.ok()) ::unlink(tmpl.c_str());
    return res;
}

}  // namespace platform
