// Rebuilding the history grid for SSC-sized histories (the shipped 3D history's 8,732 draws and
// 440,000 draws): with every row found in the result caches, and with none cached (every row
// asked of a stub base prediction). Then with none cached and the real base prediction on two
// workers, for the shipped 3D history and 440,000 SSC draws (goals: under 1 s and under 2 s), and
// on as many workers as the machine has cores.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <tuple>

#include <unistd.h>

#include "app/history_page.h"
#include "app/presets.h"
#include "app/program.h"
#include "platform/files.h"
#include "platform/gbk.h"
#include "filter/conditions.h"
#include "filter/tolerance.h"
#include "predict/base_prediction.h"
#include "support/bench_support.h"

namespace {

namespace fs = std::filesystem;
using benchsupport::residentKb;

struct Setup {
    benchsupport::QuietHost host;
    fs::path dir;
    app::Program prog;
    // kind -1: SSC draws with the stub; 3D or SSC: the shipped 3D history or SSC draws with the real
    // base prediction on that many workers.
    explicit Setup(int draws, int kind = -1, unsigned workers = 2)
        : dir(fs::temp_directory_path() / ("ferno-bench-history-" + std::to_string(::getpid()) + "-" +
                                           std::to_string(draws) + "-" + std::to_string(kind))),
          prog(host, dir) {
        fs::create_directories(dir);
        auto& s = prog.session;
        s.lotteryKind = kind == data::kD3 ? data::kD3 : data::kSSC;
        s.dataFolder = dir;
        s.historyText = kind == data::kD3 ? benchsupport::shipped3dHistory() : benchsupport::sscHistory(draws);
        if (kind >= 0) {
            filter::bindToleranceHandlers(prog);
            filter::bindConditionHandlers(prog);
            app::ApplyMainWindowPresets(prog);
            predict::bindBasePrediction(prog, workers);
            return;
        }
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

// One installation per size, made when first asked for.
Setup& setup(int draws, int kind = -1, unsigned workers = 2) {
    static std::map<std::tuple<int, int, unsigned>, std::unique_ptr<Setup>> setups;
    auto& s = setups[{draws, kind, workers}];
    if (!s) s = std::make_unique<Setup>(draws, kind, workers);
    return *s;
}

void report(benchmark::State& state, Setup& s, long rssBefore) {
    auto& g = s.prog.form1.get<forms::Grid>("msf");
    state.SetItemsProcessed(state.iterations() * (g.rows() - 1));  // rows/s
    state.counters["rows"] = g.rows() - 1;
    state.counters["rss_MB"] = static_cast<double>(residentKb()) / 1024;
    state.counters["rss_growth_MB"] = static_cast<double>(residentKb() - rssBefore) / 1024;
}

void BM_RebuildAllCached(benchmark::State& state) {
    long before = residentKb();  // the grid is still empty here
    Setup& s = setup(static_cast<int>(state.range(0)));
    s.clearCaches();
    app::RebuildHistoryGrid(s.prog);  // fills the caches
    for (auto _ : state) app::RebuildHistoryGrid(s.prog);
    report(state, s, before);
}

void BM_RebuildNoneCached(benchmark::State& state) {
    long before = residentKb();
    Setup& s = setup(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        s.clearCaches();
        state.ResumeTiming();
        app::RebuildHistoryGrid(s.prog);
    }
    report(state, s, before);
}

// Every row computed by the base prediction on the workers of the third argument (0: one per core).
void BM_RebuildNoneCachedPredicted(benchmark::State& state) {
    long before = residentKb();
    const int kind = static_cast<int>(state.range(0));
    const unsigned workers =
        state.range(2) > 0 ? static_cast<unsigned>(state.range(2)) : std::max(1u, std::thread::hardware_concurrency());
    Setup& s = setup(static_cast<int>(state.range(1)), kind, workers);
    if (s.prog.session.historyText.empty()) {
        state.SkipWithError("no history");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        s.clearCaches();
        state.ResumeTiming();
        app::RebuildHistoryGrid(s.prog);
    }
    report(state, s, before);
    state.counters["workers"] = workers;
}

}  // namespace

BENCHMARK(BM_RebuildNoneCachedPredicted)
    ->Args({data::kD3, 0, 2})
    ->Args({data::kSSC, benchsupport::kSscDraws, 2})
    ->Args({data::kD3, 0, 0})
    ->Args({data::kSSC, benchsupport::kSscDraws, 0})
    ->UseRealTime()  // the work is on the workers: the calling thread's CPU time says little
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK(BM_RebuildAllCached)->Arg(8'732)->Arg(benchsupport::kSscDraws)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RebuildNoneCached)->Arg(8'732)->Arg(benchsupport::kSscDraws)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
