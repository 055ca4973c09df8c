// The composite back-tests apart from the kill panel: computing the thirteen methods over the
// 440,000 draws of an SSC-sized history, writing one method into the result grid, all thirteen
// over the shipped 3D history, the kill texts of the 1000 previous draws, and the cell styles of
// a result grid with two million correct marks.
#include <benchmark/benchmark.h>

#include <string>

#include <malloc.h>

#include "forms/grid.h"
#include "kill/composite/backtest.h"
#include "kill/composite/formula.h"
#include "kill/composite/methods.h"
#include "support/bench_support.h"

namespace {

using benchsupport::residentKb;
using composite::CoefficientTable;

// Bytes allocated on the heap now (glibc), large blocks included: finer than the resident memory.
double heapMB() {
    struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd) / (1024 * 1024);
}

forms::Grid& sscHistory() {
    static forms::Grid grid = [] {
        forms::Grid g("msf", -1);
        benchsupport::fillHistoryGrid(g, benchsupport::sscHistory(), 14);
        return g;
    }();
    return grid;
}

forms::Grid& shipped3dHistory() {
    static forms::Grid grid = [] {
        forms::Grid g("msf", -1);
        benchsupport::fillHistoryGrid(g, benchsupport::shipped3dHistory(), 10);
        return g;
    }();
    return grid;
}

forms::Grid resultGrid() {
    forms::Grid g("VMSF", 0);
    g.setCols(9);
    g.setColWidth(2, 900);
    return g;
}

int draws(const forms::Grid& history) { return history.rows() - 1; }

// Per-row kills, marks and counts of all thirteen methods of a table, without the grid.
void BM_ComputeAllThirteen(benchmark::State& state) {
    const auto table = static_cast<CoefficientTable>(state.range(0));
    const forms::Grid& history = sscHistory();
    for (const auto& m : composite::Methods(table)) composite::KillTexts::of(m);  // first-use tables
    for (auto _ : state)
        for (const auto& m : composite::Methods(table))
            benchmark::DoNotOptimize(composite::ComputeBacktest(history, table, m.index).rows.data());
    state.SetItemsProcessed(state.iterations() * 13 * draws(history));
    state.counters["rows"] = draws(history);
    state.SetLabel(table == CoefficientTable::P3 ? "P3" : "3D/SSL/SSC");
}
BENCHMARK(BM_ComputeAllThirteen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Writing one computed back-test into the result grid: one value, five kills, three kill sets.
void BM_WriteOneMethod(benchmark::State& state) {
    const int index = static_cast<int>(state.range(0));
    const forms::Grid& history = sscHistory();
    const composite::Backtest bt = composite::ComputeBacktest(history, CoefficientTable::ThreeDSslSsc, index);
    forms::Grid result = resultGrid();
    const double before = heapMB();
    for (auto _ : state) composite::WriteBacktest(bt, history, result);
    state.SetItemsProcessed(state.iterations() * draws(history));
    state.counters["rows"] = draws(history);
    state.counters["styled_cells"] = static_cast<double>(result.styledCellCount());
    state.counters["rss_MB"] = static_cast<double>(residentKb()) / 1024;
    state.counters["grid_heap_MB"] = heapMB() - before;
    state.counters["text_MB"] = static_cast<double>(result.textBytes()) / (1024 * 1024);
    state.SetLabel(bt.method->caption);
}
BENCHMARK(BM_WriteOneMethod)->Arg(23)->Arg(28)->Arg(25)->Unit(benchmark::kMillisecond);

// A whole back-test as the kill panel runs it, over the SSC-sized history.
void BM_BacktestOneMethod(benchmark::State& state) {
    const int index = static_cast<int>(state.range(0));
    const forms::Grid& history = sscHistory();
    forms::Grid result = resultGrid();
    for (auto _ : state) composite::BacktestComposite3DSslSsc(history, result, index);
    state.SetItemsProcessed(state.iterations() * draws(history));
    state.counters["rows"] = draws(history);
}
BENCHMARK(BM_BacktestOneMethod)->Arg(23)->Arg(28)->Arg(25)->Unit(benchmark::kMillisecond);

// All thirteen methods one after the other over the shipped 3D history, grid included.
void BM_AllThirteenShipped3D(benchmark::State& state) {
    const forms::Grid& history = shipped3dHistory();
    if (draws(history) < 1) {
        state.SkipWithError("the shipped 3D history cannot be read");
        return;
    }
    forms::Grid result = resultGrid();
    for (auto _ : state)
        for (const auto& m : composite::Methods(CoefficientTable::ThreeDSslSsc))
            composite::BacktestComposite3DSslSsc(history, result, m.index);
    state.SetItemsProcessed(state.iterations() * 13 * draws(history));
    state.counters["rows"] = draws(history);
}
BENCHMARK(BM_AllThirteenShipped3D)->Unit(benchmark::kMillisecond);

// What the first run of a method pays once: its kill texts for the 1000 previous draws.
void BM_KillTextsOfAllMethods(benchmark::State& state) {
    const auto table = static_cast<CoefficientTable>(state.range(0));
    std::size_t formulas = 0;
    for (auto _ : state)
        for (const auto& m : composite::Methods(table)) {
            formulas += m.formulas.size();
            for (int n = 0; n < 1000; ++n)
                for (const auto& f : m.formulas)
                    benchmark::DoNotOptimize(
                        composite::FormulaDigits(composite::Evaluate(f, n / 100, n / 10 % 10, n % 10), m.keep));
        }
    state.SetItemsProcessed(static_cast<long>(formulas) * 1000);
}
BENCHMARK(BM_KillTextsOfAllMethods)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Two million correct marks (440,000 rows of five kills, back, fore and bold each) in an empty grid.
void BM_TwoMillionMarks(benchmark::State& state) {
    const int rows = 440'000;
    double growth = 0;
    for (auto _ : state) {
        state.PauseTiming();
        forms::Grid g = resultGrid();
        g.setRows(rows + 2);
        const double before = heapMB();
        state.ResumeTiming();
        g.beginUpdate();
        for (int r = 1; r <= rows; ++r)
            for (int c = 2; c <= 6; ++c) {
                g.setCellBackColor(r, c, forms::rgb(0, 175, 0));
                g.setCellForeColor(r, c, forms::rgb(255, 255, 255));
                g.setCellBold(r, c, true);
            }
        g.endUpdate();
        state.PauseTiming();
        growth = heapMB() - before;
        benchmark::DoNotOptimize(g.styledCellCount());
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * rows * 5);
    state.counters["marks"] = rows * 5;
    state.counters["style_heap_MB"] = growth;
}
BENCHMARK(BM_TwoMillionMarks)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
