// The analysis buttons Command784 of the verification and kill pages: the advanced-analysis frame,
// the filter-combination report (analysis_report.h), the spreadsheet exports of the verification
// and kill result grids, the colour-range dialog and the colouring of the kill result grid.
#pragma once

#include <string>

#include "forms/grid.h"

namespace app {
struct Program;
class ColourRangeTable;
}  // namespace app

namespace tools {

// The back colour of a method cell that no range takes: RGB(255,255,192), a light yellow.
inline constexpr forms::Colour kUncolouredCell = forms::rgb(255, 255, 192);

// Click of Command784(index): the main window is disabled while the action of the index runs
// (0 shows the advanced-analysis frame, 1 the report, 3 and 4 export a grid, 5 the colour-range
// dialog, 6 the colouring; 2 nothing) and enabled again afterwards.
void RunAnalysisCommand(app::Program& prog, int index);

// Paints the method cells (rows 1 on, columns 2 on) by the value each cell's text leads with: the
// colour of the first range of the table that holds it, else light yellow; black text always.
// Bold, the caption row and columns 0 and 1 stay as they are.
void ColourKillResultGrid(forms::Grid& grid, const app::ColourRangeTable& table);

// The workbook path for the name the save dialog returned: its final ".TXT" or ".txt" (which the
// dialog appends) replaced by ".xlsx", or nothing added when it ends in ".xlsx" already (any
// case). The rest of the path is kept as chosen.
std::string SpreadsheetFileName(const std::string& chosen);

// Indexes 3 and 4: asks for a workbook name and exports the grid there; a cancel does nothing.
void ExportGridToSpreadsheet(app::Program& prog, const forms::Grid& grid);

}  // namespace tools
