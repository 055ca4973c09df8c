// A small HTTP server for tests, on 127.0.0.1 with an ephemeral port. It serves the bodies the
// test puts under a path (404 for any other path), can send a body slowly in pieces, and counts
// the requests it received per path. Include only in test programs built with the cpp-httplib
// flags of pkg-config.
#pragma once

#include <httplib.h>

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class LoopbackServer {
public:
    LoopbackServer() {
        server_.Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) { handle(req, res); });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() before the accept loop runs would be lost: wait until it runs.
        for (int i = 0; i < 5000 && !server_.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:<port>/"
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

    // Serves body under path ("/a/b.txt"). pieceBytes > 0 sends it in pieces of that size with a
    // pause between them, announcing the whole length first.
    void serve(const std::string& path, std::string body, int status = 200, std::size_t pieceBytes = 0,
               std::chrono::milliseconds pause = std::chrono::milliseconds(0)) {
        std::lock_guard<std::mutex> lk(m_);
        routes_[path] = Route{std::move(body), status, pieceBytes, pause};
    }
    void remove(const std::string& path) {
        std::lock_guard<std::mutex> lk(m_);
        routes_.erase(path);
    }

    int requests(const std::string& path) const {
        std::lock_guard<std::mutex> lk(m_);
        auto it = counts_.find(path);
        return it == counts_.end() ? 0 : it->second;
    }
    int totalRequests() const {
        std::lock_guard<std::mutex> lk(m_);
        int n = 0;
        for (const auto& [p, c] : counts_) n += c;
        return n;
    }
    std::string lastReferer(const std::string& path) const {
        std::lock_guard<std::mutex> lk(m_);
        auto it = referers_.find(path);
        return it == referers_.end() ? std::string() : it->second;
    }
    std::vector<std::string> paths() const {
        std::lock_guard<std::mutex> lk(m_);
        return order_;
    }

private:
    struct Route {
        std::string body;
        int status = 200;
        std::size_t pieceBytes = 0;
        std::chrono::milliseconds pause{0};
    };

    void handle(const httplib::Request& req, httplib::Response& res) {
        Route route;
        bool found = false;
        {
            std::lock_guard<std::mutex> lk(m_);
            ++counts_[req.path];
            order_.push_back(req.path);
            referers_[req.path] = req.get_header_value("Referer");
            auto it = routes_.find(req.path);
            if (it != routes_.end()) {
                route = it->second;
                found = true;
            }
        }
        if (!found) {
            res.status = 404;
            res.set_content("not found", "text/plain");
            return;
        }
        res.status = route.status;
        if (route.pieceBytes == 0) {
            res.set_content(route.body, "application/octet-stream");
            return;
        }
        auto body = std::make_shared<std::string>(std::move(route.body));
        std::size_t piece = route.pieceBytes;
        auto pause = route.pause;
        res.set_content_provider(body->size(), "application/octet-stream",
                                 [body, piece, pause](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                     std::size_t n = std::min(piece, length);
                                     if (offset > 0) std::this_thread::sleep_for(pause);
                                     sink.write(body->data() + offset, n);
                                     return true;
                                 });
    }

    httplib::Server server_;
    int port_ = -1;
    std::thread thread_;
    mutable std::mutex m_;
    std::map<std::string, Route> routes_;
    std::map<std::string, int> counts_;
    std::map<std::string, std::string> referers_;
    std::vector<std::string> order_;
};

}  // namespace testing_support
