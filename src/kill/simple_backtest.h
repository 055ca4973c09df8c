// The simple analysers of the kill panel: the sum-tail, span, sum-tail/span combination and banker
// methods, back-tested over the whole history into the kill result grid.
//
// Each rebuilds the result grid from the history grid (issue in column 1, drawn number in column 2,
// oldest first after the header row) for one method index: N + 2 rows for N draws, row i judging
// draw i against the prediction made from draw i - 1 (from 0, 0, 0 for row 1), and the prediction
// row N + 1 for the next issue. Correct cells are white bold on green, the prediction row white
// bold on red; the columns' widths are set, never reset. An index the game has no method for
// leaves the bare frame: empty header and back-test rows, and the prediction row.
#pragma once

#include "forms/grid.h"

namespace kills {

void BacktestSimple3D(const forms::Grid& history, forms::Grid& result, int index);
void BacktestSimpleP3(const forms::Grid& history, forms::Grid& result, int index);
void BacktestSimpleSslSsc(const forms::Grid& history, forms::Grid& result, int index);

}  // namespace kills
