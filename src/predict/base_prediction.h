// Binds the base prediction into the main window: the import buttons Command7, the source options
// Option3(0) and Option4(0), the Click of the history grid msf, the hidden menu 测试, and the hooks
// backtestHistoryRow, baseHitRows and importCandidates that lower layers call.
#pragma once

namespace app {
struct Program;
}

namespace predict {

// workers: threads of the history page's pass (0: one per hardware thread).
void bindBasePrediction(app::Program& prog, unsigned workers = 0);

}  // namespace predict
