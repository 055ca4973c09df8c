// Each past issue's base: a history row recomputed into the result panel, the parallel pass that
// tells the history page which rows' bases held their draws, and the hidden self-test.
//
// Owns: BacktestHistoryRow (Click of msf), BaseHitRows (the history page's hook baseHitRows),
// TestBaseResults (the hidden menu 测试). Leaves to others: the rows' bases (PredictBase), the grid
// and its caches (the history page), which rows need computing (its cache lookup).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {
struct Program;
}

namespace predict {

// The result panel's caption for a past issue's base: the game's tag, the tail of the issue and
// the hit or miss text with its blanks. hit: column 3 of the row reads "正确". An unknown game
// gives nothing (the caption stays).
std::optional<std::string> PastIssueCaption(int lotteryKind, const std::string& issue, bool hit);

// Recomputes the base of the grid's current row from the rows before it, marks column 3 "正确" on
// a hit (never clears it), shows the base in the result panel with the row's caption, closes the
// filter page's gate (BaseSetReady false) and sets the undo counter to 1 without a step.
void BacktestHistoryRow(app::Program& prog);

// Those of `rows` whose base holds their draw, ascending. Makes one BaseRun per worker on this
// thread, computes the rows on `workers` threads (0: one per hardware thread) and yields through
// the host until they end, with the main window disabled meanwhile (its enabled state is put back
// afterwards). Writes nothing. A worker's exception is rethrown here, after every worker ended.
std::vector<int> BaseHitRows(app::Program& prog, const std::vector<int>& rows, unsigned workers = 0);

// The self-test: recomputes every row (in parallel), marks the hits, names in row order each row
// marked "正确" whose base misses its draw, shows the newest row's base, then says "OK".
void TestBaseResults(app::Program& prog, unsigned workers = 0);

}  // namespace predict
