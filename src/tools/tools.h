// Tools and analysis: the number-file toolbox of the tools page (set operations over number files,
// group/direct conversion, duplicate removal, the compound-bet expander and the text outputs of
// every list), the analysis buttons of the verification and kill pages (the filter-combination
// report, the spreadsheet exports, the colour ranges and the colouring of the kill result grid),
// and the direct-position kill dialog LOADDATAV2.
//
// The controls all exist on Form1 (src/app builds them); this layer binds their handlers. The
// grids it reads are filled by others: the kill result grid by the kill panel, the verification
// grid by the verification viewer. Files it writes go through scratch_files.h, which lists or
// opens nothing that was not written whole.
#pragma once

#include <memory>
#include <string>

#include "forms/form.h"

namespace app {
struct Program;
}

namespace tools {

// What the toolbox keeps between clicks while the program runs.
struct ToolsState {
    bool multiSelectNoticeShown = false;           // the notice before the first open dialog was shown
    std::string lastOutputPath;                    // the file chosen by the last save of index 11
    forms::Form positionKillDialog{"LOADDATAV2"};  // built on first use; nothing shows it
};

// Binds Command46, the file list LiDFGDst1, the combos Csdfomfsdbo7, the expander's Command33 and
// Command784 on Form1. The returned state lives as long as the handlers that hold it.
std::shared_ptr<ToolsState> bindTools(app::Program& prog);

}  // namespace tools
