/*
 * Wires the base prediction into the main window and the session's hooks. Each Click handler and
 * each hook forwards to ImportCandidates, UseAllGroupNumbers, ImportOtherNumbers,
 * BacktestHistoryRow, TestBaseResults or BaseHitRows, so a click and a lower layer's call take the
 * same path.
 */
#include "predict/base_prediction.h"

#include "app/form1.h"
#include "app/program.h"
#include "predict/base_import.h"
#include "predict/history_results.h"

namespace predict {

// Every handler captures prog by reference, so prog must outlive the form and the hooks; workers
// is captured by value for the test pass and BaseHitRows.
void bindBasePrediction(app::Program& prog, unsigned workers) {
    forms::Form& f = prog.form1;
    f.on("Command7", forms::Event::Click, [&prog](forms::EventArgs& e) { ImportCandidates(prog, e.index); });
    f.on("Option3", forms::Event::Click, [&prog](forms::EventArgs& e) {
        if (e.index == 0) UseAllGroupNumbers(prog);
    });
    f.on("Option4", forms::Event::Click, [&prog](forms::EventArgs& e) {
        if (e.index == 0) ImportOtherNumbers(prog);
    });
    f.on("msf", forms::Event::Click, [&prog](forms::EventArgs&) { BacktestHistoryRow(prog); });
    f.on(app::kMenuTest, forms::Event::Click, [&prog, workers](forms::EventArgs&) { TestBaseResults(prog, workers); });

    data::Hooks& hooks = prog.session.hooks;
    hooks.backtestHistoryRow = [&prog] { BacktestHistoryRow(prog); };
    hooks.baseHitRows = [&prog, workers](const std::vector<int>& rows) { return BaseHitRows(prog, rows, workers); };
    hooks.importCandidates = [&prog](int index) { ImportCandidates(prog, index); };
}

}  // namespace predict
