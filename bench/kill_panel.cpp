// Back-tests of the kill page through RunKillMethod, result grid included: every method of the 3D
// panel in turn over the shipped 3D history, and one method per family over the 440,000 draws of
// an SSC-sized history.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "app/form1.h"
#include "app/program.h"
#include "kill/kill_methods.h"
#include "kill/kill_panel.h"
#include "kill/simple_predictions.h"
#include "support/bench_support.h"

namespace {

using benchsupport::residentKb;

struct Setup {
    benchsupport::QuietHost host;
    app::Program prog{host, "/nonexistent-bench-program"};
    Setup(int kind, const std::string& historyText, int recordLength) {
        prog.session.lotteryKind = kind;
        benchsupport::fillHistoryGrid(app::historyGrid(prog.form1), historyText, recordLength);
    }
    int draws() { return app::historyGrid(prog.form1).rows() - 1; }
};

Setup& shipped3d() {
    static Setup s(data::kD3, benchsupport::shipped3dHistory(), 10);
    return s;
}

Setup& ssc() {
    static Setup s(data::kSSC, benchsupport::sscHistory(), 14);
    return s;
}

void report(benchmark::State& state, Setup& s, long runs) {
    state.SetItemsProcessed(state.iterations() * runs * s.draws());  // rows/s
    state.counters["rows"] = s.draws();
    state.counters["rss_MB"] = static_cast<double>(residentKb()) / 1024;
}

// The 28 methods of the 3D panel one after the other, as a person clicking through them.
void BM_Every3DMethod(benchmark::State& state) {
    Setup& s = shipped3d();
    if (s.draws() < 1) {
        state.SkipWithError("the shipped 3D history cannot be read");
        return;
    }
    long methods = 0;
    for (const kills::KillMethod& m : kills::KillMethodTable()) ++methods, (void)m;
    for (auto _ : state)
        for (const kills::KillMethod& m : kills::KillMethodTable()) kills::RunKillMethod(s.prog, m.index);
    report(state, s, methods);
    state.counters["methods"] = static_cast<double>(methods);
}
BENCHMARK(BM_Every3DMethod)->Unit(benchmark::kMillisecond);

// The first click of a method in a program just started: a new kill grid, and the first use of
// the method's tables.
void BM_SscFirstClick(benchmark::State& state) {
    Setup s(data::kSSC, benchsupport::sscHistory(), 14);
    const int index = static_cast<int>(state.range(0));
    for (auto _ : state) kills::RunKillMethod(s.prog, index);
    report(state, s, 1);
    state.SetLabel(kills::FindKillMethod(index)->name);
}
BENCHMARK(BM_SscFirstClick)->Arg(2)->Arg(23)->Iterations(1)->Unit(benchmark::kMillisecond);

// One method of each family over the SSC-sized history: sum-tail, span, combination and banker
// kills, then three composite shapes (one value, five kills, three kill sets).
void BM_SscMethod(benchmark::State& state) {
    Setup& s = ssc();
    const int index = static_cast<int>(state.range(0));
    for (auto _ : state) kills::RunKillMethod(s.prog, index);
    report(state, s, 1);
    state.SetLabel(kills::FindKillMethod(index)->name);
}
BENCHMARK(BM_SscMethod)->Arg(2)->Arg(14)->Arg(22)->Arg(5)->Arg(23)->Arg(28)->Arg(25)->Unit(benchmark::kMillisecond);

// What the first run of a game pays once: the predictions of all 1000 previous draws.
void BM_PredictionTable(benchmark::State& state) {
    const auto game = static_cast<kills::SimpleGame>(state.range(0));
    const auto& formulas = kills::SimpleFormulas(game);
    for (auto _ : state)
        for (int n = 0; n < 1000; ++n)
            benchmark::DoNotOptimize(
                kills::ComputePredictions(formulas, game == kills::SimpleGame::D3, n / 100, n / 10 % 10, n % 10));
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_PredictionTable)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
