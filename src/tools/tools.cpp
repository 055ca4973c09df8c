/*
 * Registers the tools layer's click handlers on Form1. Each lambda passes the event's control
 * index on to the toolbox, file list, set-type combo, expander or analysis handler.
 */
#include "tools/tools.h"

#include "app/program.h"
#include "tools/analysis.h"
#include "tools/expander.h"
#include "tools/toolbox.h"

namespace tools {

std::shared_ptr<ToolsState> bindTools(app::Program& prog) {
    auto state = std::make_shared<ToolsState>();
    forms::Form& f = prog.form1;
    // The lambda holds its own copy of the shared pointer, so the state lives as long as this
    // handler does. prog is captured by reference and must outlive every handler bound here.
    f.on("Command46", forms::Event::Click,
         [&prog, state](forms::EventArgs& e) { RunToolCommand(prog, *state, e.index); });
    f.on("LiDFGDst1", forms::Event::Click, [&prog](forms::EventArgs&) { ShowNumberFile(prog); });
    f.on("Csdfomfsdbo7", forms::Event::Click, [](forms::EventArgs& e) { EnableToleranceCombos(e.form, e.index); });
    f.on("Command33", forms::Event::Click, [&prog](forms::EventArgs&) { ExpandCompoundBet(prog); });
    f.on("Command784", forms::Event::Click, [&prog](forms::EventArgs& e) { RunAnalysisCommand(prog, e.index); });
    return state;
}

}  // namespace tools
