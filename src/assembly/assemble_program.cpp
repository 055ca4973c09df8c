/*
 * Binds each subsystem's handlers on one Program, then loads the main window, so every handler
 * exists before start-up runs.
 */
#include "assembly/assemble_program.h"

#include "app/assembly.h"
#include "app/startup.h"
#include "filter/conditions.h"
#include "filter/pair_table.h"
#include "filter/result_view.h"
#include "filter/tolerance.h"
#include "filter/tolerance_run.h"
#include "kill/kill_panel.h"
#include "predict/base_prediction.h"
#include "predict/one_click.h"
#include "predict/verification_viewer.h"
#include "tools/tools.h"

namespace assembly {

// The filter handlers come first: the presets of the start-up rely on them.
void assembleProgram(app::Program& prog) {
    filter::bindToleranceHandlers(prog);
    // The condition handlers' state is shared with the tolerance run and the prediction command,
    // so it is made before both.
    auto filterState = filter::bindConditionHandlers(prog);
    filter::bindToleranceRun(prog, filterState);
    filter::bindResultViewHandlers(prog);
    filter::bindPairTableDialog(prog);
    kills::bindKillPanel(prog);
    app::bindProgram(prog);
    tools::bindTools(prog);
    predict::bindBasePrediction(prog);
    predict::bindPredictionCommand(prog, filterState);
    predict::bindVerificationViewer(prog);
    // Last, since loading the main window runs start-up.
    app::run(prog);
}

}  // namespace assembly
