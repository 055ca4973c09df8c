#include "assembly/assemble_program.h"

#include "app/assembly.h"
#include "app/startup.h"
#include "filter/conditions.h"
#include "filter/pair_table.h"
#include "filter/result_view.h"
#include "filter/tolerance.h"
#include "filter/tolerance_run.h"
#include "kill/kill_panel.h"
#include "tools/tools.h"

namespace assembly {

// The filter handlers come first: the presets of the start-up rely on them.
void assembleProgram(app::Program& prog) {
    filter::bindToleranceHandlers(prog);
    filter::bindToleranceRun(prog, filter::bindConditionHandlers(prog));
    filter::bindResultViewHandlers(prog);
    filter::bindPairTableDialog(prog);
    kills::bindKillPanel(prog);
    app::bindProgram(prog);
    tools::bindTools(prog);
    app::run(prog);
}

}  // namespace assembly
