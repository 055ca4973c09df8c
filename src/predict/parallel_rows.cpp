#include "predict/parallel_rows.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "forms/form.h"
#include "forms/host.h"

namespace predict {

namespace {

// Disables the main window while the user-interface thread waits, and gives it back the enabled
// state it had, so that a caller's own disable holds.
class WindowDisabled {
public:
    explicit WindowDisabled(forms::Form& f) : f_(f), was_(f.enabled()) { f_.setEnabled(false); }
    ~WindowDisabled() { f_.setEnabled(was_); }
    WindowDisabled(const WindowDisabled&) = delete;
    WindowDisabled& operator=(const WindowDisabled&) = delete;

private:
    forms::Form& f_;
    bool was_;
};

// What the workers share: the next item to take, whether one failed, and how many still run.
struct Workers {
    std::size_t count;
    const std::function<void(unsigned, std::size_t)>& work;
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex mutex;
    std::condition_variable ended;
    unsigned running;
    std::vector<std::exception_ptr> errors;

    void run(unsigned worker) {
        try {
            for (;;) {
                const std::size_t from = next.fetch_add(kRowsPerTake);
                if (from >= count || failed) break;
                const std::size_t to = std::min(from + kRowsPerTake, count);
                for (std::size_t i = from; i < to; ++i) work(worker, i);
            }
        } catch (...) {
            errors[worker] = std::current_exception();
            failed = true;
        }
        std::lock_guard lock(mutex);
        --running;
        ended.notify_all();
    }

    // Waits a moment for the last worker to end; false when some still run.
    bool allEnded() {
        std::unique_lock lock(mutex);
        return ended.wait_for(lock, std::chrono::milliseconds(2), [this] { return running == 0; });
    }
};

}  // namespace

unsigned WorkerCount(unsigned requested, std::size_t count) {
    if (requested == 0) requested = std::thread::hardware_concurrency();
    const std::size_t chunks = (count + kRowsPerTake - 1) / kRowsPerTake;
    return static_cast<unsigned>(std::max<std::size_t>(1, std::min<std::size_t>(requested, chunks)));
}

void RunOnWorkers(forms::Host& host, forms::Form& window, std::size_t count, unsigned workers,
                  const std::function<void(unsigned, std::size_t)>& work) {
    if (count == 0) return;
    workers = std::max(1u, workers);
    WindowDisabled disabled(window);
    Workers shared{count, work, {}, {}, {}, {}, workers, std::vector<std::exception_ptr>(workers)};
    {
        std::vector<std::jthread> threads;
        threads.reserve(workers);
        for (unsigned w = 0; w < workers; ++w) threads.emplace_back([&shared, w] { shared.run(w); });
        while (!shared.allEnded()) host.yield();
    }
    for (const auto& e : shared.errors)
        if (e) std::rethrow_exception(e);
}

}  // namespace predict
