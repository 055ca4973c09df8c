// The big grid in the Qt view: filling a million rows of five columns with a tenth of the cells
// coloured, scrolling the view to the end, and the memory it takes per row (model and view).
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <QApplication>
#include <QScrollBar>
#include <QTableView>
#include <benchmark/benchmark.h>

#include "forms/form.h"
#include "qt/application.h"
#include "qt/form_view.h"
#include "qt/grid_view.h"

namespace {

// The grid is a million rows of five columns, and both memory counters divide by kRows to give
// bytes per row.
constexpr int kRows = 1'000'000;
constexpr int kCols = 5;

// Bytes handed out by malloc, small blocks and mapped ones alike.
std::size_t heapInUse() {
    // Read before and after a step, the difference is the net heap the step kept, and memory freed
    // in between lowers it.
    struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// Writes "r-c" into rows 1 to kRows-1 of every column and leaves row 0 without text. Cells where
// (r + c) % 10 == 0 get a green back and white fore colour, e.g. (10,0) and (9,1), which is one
// cell in ten.
void fill(forms::Grid& g) {
    g.beginUpdate();
    g.setFixedCols(0);
    g.setCols(kCols);
    g.setRows(kRows);
    for (int r = 1; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c) {
            // The longest text, "999999-4", is 8 characters plus the terminator, well under 24.
            char text[24];
            std::snprintf(text, sizeof text, "%d-%d", r, c);
            g.setText(r, c, text);
            if ((r + c) % 10 == 0) {
                g.setCellBackColor(r, c, forms::rgb(0, 175, 0));
                g.setCellForeColor(r, c, forms::kWhite);
            }
        }
    g.endUpdate();
}

// Only fill is timed. Building the form before it and destroying it after are paused, and
// Iterations(1) makes the counter describe a single fill.
void BM_FillMillionRows(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto form = std::make_unique<forms::Form>("Form1");
        auto& grid = form->add<forms::Grid>("msf");
        std::size_t before = heapInUse();
        state.ResumeTiming();
        fill(grid);
        state.PauseTiming();
        // For example, 200,000,000 bytes kept over 1,000,000 rows reads as 200 bytes per row.
        state.counters["model_bytes_per_row"] = static_cast<double>(heapInUse() - before) / kRows;
        form.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRows);  // rows/s
}
BENCHMARK(BM_FillMillionRows)->Unit(benchmark::kMillisecond)->Iterations(1);

// The model is filled before the memory baseline, so view_bytes_per_row counts only what the view
// and its layout allocate. Each iteration scrolls back to the top untimed, then times the scroll
// to the bottom and the repaint.
void BM_ScrollToEnd(benchmark::State& state) {
    forms::Form form("Form1");
    form.move(0, 0, 9000, 8000);
    auto& grid = form.add<forms::Grid>("msf");
    grid.move(0, 0, 8000, 7000);
    fill(grid);
    std::size_t before = heapInUse();
    qtview::FormView view(form, 96);
    view.show();
    QCoreApplication::processEvents();
    auto* table = static_cast<qtview::GridView*>(view.viewOf(grid))->table();
    // Laying out the items now puts their memory inside the view counter instead of inside the
    // first timed scroll.
    table->doItemsLayout();
    state.counters["view_bytes_per_row"] = static_cast<double>(heapInUse() - before) / kRows;
    for (auto _ : state) {
        state.PauseTiming();
        table->scrollToTop();
        table->viewport()->repaint();
        state.ResumeTiming();
        table->scrollToBottom();
        table->viewport()->repaint();  // paints the last page at once
    }
    // After the loop the scroll bar must sit at its maximum, or the run is reported as an error.
    if (table->verticalScrollBar()->value() != table->verticalScrollBar()->maximum())
        state.SkipWithError("did not reach the end");
    state.counters["rows"] = kRows;
}
BENCHMARK(BM_ScrollToEnd)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // With overwrite 0, a QT_QPA_PLATFORM the caller already set wins. It must be set before
    // QApplication is constructed.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    qtview::prepareApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
