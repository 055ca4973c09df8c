// The base generator over whole histories on one thread: every row of the shipped 3D and P3
// histories and of an SSC-sized one (440,000 draws), each from a BaseRun made once, as the history
// page does. Time per row is the figure to compare (goal: 3D and P3 under 0.2 ms, SSC under 5 us).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/form1.h"
#include "app/presets.h"
#include "app/program.h"
#include "data/session.h"
#include "filter/conditions.h"
#include "filter/tolerance.h"
#include "predict/base_run.h"
#include "predict/predict_base.h"
#include "support/bench_support.h"

namespace {

struct Setup {
    benchsupport::QuietHost host;
    app::Program prog{host, "/nonexistent"};
    std::shared_ptr<filter::FilterState> state;
    int rows = 0;

    Setup(int kind, const std::string& history, int recordLength) {
        filter::bindToleranceHandlers(prog);
        state = filter::bindConditionHandlers(prog);
        app::ApplyMainWindowPresets(prog);
        prog.session.lotteryKind = kind;
        forms::Grid& grid = app::historyGrid(prog.form1);
        benchsupport::fillHistoryGrid(grid, history, recordLength);
        rows = grid.rows();
    }
};

void runHistory(benchmark::State& state, Setup& s) {
    if (s.rows <= 1) {
        state.SkipWithError("no history");
        return;
    }
    const forms::Grid& grid = app::historyGrid(s.prog.form1);
    long held = 0;
    for (auto _ : state) {
        predict::BaseRun run(s.prog, false);
        held = 0;
        // Every draw's row, and the next issue's.
        for (int v = 1; v <= s.rows; ++v) held += predict::PredictBase(run, v, grid.text(v, 2)).containsDraw;
        benchmark::DoNotOptimize(held);
    }
    state.SetItemsProcessed(state.iterations() * s.rows);  // rows/s
    state.counters["rows"] = s.rows;
    state.counters["held"] = static_cast<double>(held);
    state.counters["us_per_row"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * s.rows,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
    state.counters["rss_MB"] = benchsupport::residentKb() / 1024.0;
}

void BM_Base3D(benchmark::State& state) {
    static Setup s(data::kD3, benchsupport::shipped3dHistory(), 10);
    runHistory(state, s);
}

void BM_BaseP3(benchmark::State& state) {
    static Setup s(data::kP3, benchsupport::shippedP3History(), 10);
    runHistory(state, s);
}

void BM_BaseSSC(benchmark::State& state) {
    static Setup s(data::kSSC, benchsupport::sscHistory(), 14);
    runHistory(state, s);
}

}  // namespace

BENCHMARK(BM_Base3D)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_BaseP3)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_BaseSSC)->Unit(benchmark::kMillisecond)->Iterations(2);

BENCHMARK_MAIN();
