// The composite back-test: replays one composite kill method over the whole draw history into the
// kill result grid. For every draw the kills made from the draw before it, whether they held and
// the error counts; a last row, the prediction row, holds the kills for the next issue.
//
// The history grid is read only: row 0 its header, rows 1 to N the draws oldest first, the issue in
// column 1 and the drawn number in column 2. The result grid has nine columns; it is rebuilt from
// scratch with N + 2 rows. Computing a back-test (ComputeBacktest) is kept apart from writing it
// (WriteBacktest), which does all its cell writes in one update batch of the grid.
//
// The kill panel owns the dispatch: it sizes the result grid, sets the width of column 2 before the
// call and reads the prediction row afterwards. An index without a method leaves rows 1 to N empty,
// which tells the panel to run its own simple back-test.
#pragma once

#include <cstdint>
#include <vector>

#include "kill/composite/methods.h"

namespace forms {
class Grid;
}

namespace composite {

// One row of a back-test: the previous draw its kills come from and how they were judged.
struct BacktestRow {
    std::uint16_t previous = 0;  // 100a + 10b + c of the draw before
    std::uint8_t held = 0;       // bit k: kill k (formula k) held
    std::uint16_t errors = 0;    // error count of kill set k in bits 3k..3k+2; five kills: 0 or 1
};

struct Backtest {
    const Method* method = nullptr;  // nullptr: an index without a method (bare frame)
    int draws = 0;                   // N
    std::vector<BacktestRow> rows;   // rows 1 to N, then the prediction row (judged as nothing)

    int errorsOf(const BacktestRow& row, int set) const { return (row.errors >> (3 * set)) & 7; }
};

Backtest ComputeBacktest(const forms::Grid& history, CoefficientTable table, int index);
void WriteBacktest(const Backtest& backtest, const forms::Grid& history, forms::Grid& result);

// The two entry points of the kill panel: P3, and 3D, SSL and SSC.
void BacktestCompositeP3(const forms::Grid& history, forms::Grid& result, int index);
void BacktestComposite3DSslSsc(const forms::Grid& history, forms::Grid& result, int index);

}  // namespace composite
