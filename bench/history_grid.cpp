// Rebuilding the history grid for an SSC-sized history of 440,000 draws: with every row found in
// the result caches, and with none cached (every row asked of a stub base prediction).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <unistd.h>

#include "app/history_page.h"
#include "app/program.h"
#include "forms/host.h"
#include "platform/files.h"
#include "platform/gbk.h"

namespace {

namespace fs = std::filesystem;

class QuietHost : public forms::Host {
public:
    forms::Answer message(const forms::MessageRequest&) override { return forms::Answer::OK; }
    std::optional<std::string> inputBox(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::vector<std::string> fileDialog(const forms::FileDialogRequest&) override { return {}; }
    std::optional<forms::Colour> chooseColour(forms::Colour) override { return std::nullopt; }
    bool openWithDesktop(const std::string&) override { return false; }
    void yield() override {}
    forms::ScreenInfo screen() const override { return {}; }
    void showModal(forms::Form& f) override { f.unload(); }
    void showForm(forms::Form&) override {}
    void hideForm(forms::Form&) override {}
    bool savePicture(const forms::PictureBox&, int, int, const std::string&) override { return false; }
    void quit(int) override {}
    bool quitting() const override { return false; }
};

constexpr int kDraws = 440000;

// 120 draws a day from 2000-01-01 (days of 28 to keep the dates simple), random numbers.
std::string sscHistory() {
    std::string h;
    h.reserve(static_cast<std::size_t>(kDraws) * 14);
    std::mt19937 rng(7);
    int year = 2000, month = 1, day = 1, draw = 1;
    char buf[64];
    for (int i = 0; i < kDraws; ++i) {
        std::snprintf(buf, sizeof buf, "%04d%02d%02d%03d%03u", year, month, day, draw, static_cast<unsigned>(rng() % 1000));
        h += buf;
        if (++draw > 120) {
            draw = 1;
            if (++day > 28) {
                day = 1;
                if (++month > 12) {
                    month = 1;
                    ++year;
                }
            }
        }
    }
    return h;
}

long residentKb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> value;
            return value;
        }
        status.ignore(1 << 20, '\n');
    }
    return 0;
}

struct Setup {
    QuietHost host;
    fs::path dir = fs::temp_directory_path() / ("ferno-bench-history-" + std::to_string(::getpid()));
    app::Program prog{host, dir};
    Setup() {
        fs::create_directories(dir);
        auto& s = prog.session;
        s.lotteryKind = data::kSSC;
        s.dataFolder = dir;
        s.historyText = sscHistory();
        forms::Form& f = prog.form1;
        if (!f.has("msf")) f.add<forms::Grid>("msf");
        f.get<forms::Grid>("msf").setCols(5);
        // The stub base prediction holds every tenth draw.
        s.hooks.backtestHistoryRow = [this] {
            auto& g = prog.form1.get<forms::Grid>("msf");
            if (g.row() % 10 == 0) g.setText(g.row(), 3, "正确");
        };
    }
    ~Setup() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    void clearCaches() {
        platform::writeFileAtomic(dir / "NEW.TXT", platform::toGbk(app::resultCacheMarker("9.0")));
        platform::writeFileAtomic(dir / "DA1.TXT", "");
    }
};

Setup& setup() {
    static Setup s;
    return s;
}

void report(benchmark::State& state, long rssBefore) {
    auto& g = setup().prog.form1.get<forms::Grid>("msf");
    state.counters["rows"] = g.rows() - 1;
    state.counters["rss_MB"] = static_cast<double>(residentKb()) / 1024;
    state.counters["rss_growth_MB"] = static_cast<double>(residentKb() - rssBefore) / 1024;
}

void BM_RebuildAllCached(benchmark::State& state) {
    Setup& s = setup();
    long before = residentKb();  // the grid is still empty here
    s.clearCaches();
    app::RebuildHistoryGrid(s.prog);  // fills the caches
    for (auto _ : state) app::RebuildHistoryGrid(s.prog);
    report(state, before);
}

void BM_RebuildNoneCached(benchmark::State& state) {
    Setup& s = setup();
    long before = residentKb();
    for (auto _ : state) {
        state.PauseTiming();
        s.clearCaches();
        state.ResumeTiming();
        app::RebuildHistoryGrid(s.prog);
    }
    report(state, before);
}

}  // namespace

BENCHMARK(BM_RebuildAllCached)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RebuildNoneCached)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
