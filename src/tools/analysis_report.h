// The filter-combination report over the verification grid: for every combination of N of the ten
// filters (N from 2 to 9, chosen in Combo7(11)), the share of issues in which exactly 0, 1, ..., N
// of its filters were wrong ("*" in their cells). Written as a text file into the scratch folder
// and opened; nothing is kept in memory.
#pragma once

#include <string>

#include "forms/grid.h"

namespace app {
struct Program;
}

namespace tools {

// Cuts the grid at its first row whose issue cell (column 0) is empty: the rows above it stay,
// the header included. Returns the row count left.
int trimVerificationGrid(forms::Grid& grid);

// A share as the report writes it: the general decimal form (15 significant digits, a zero before
// the point below 1, no trailing zeros) cut to its first four characters (66.666... gives 66.6).
std::string reportPercentText(double p);

// The report text (UTF-8, lines ending in CR LF) for combinations of size n over the data rows 1 to
// rows - 1 of the grid, filter f in column f + 2. Without data rows the value lines stay empty.
std::string filterCombinationReportText(const forms::Grid& grid, int size);

// Click of Command784(1): trims the grid; with an entry chosen in Combo7(11), writes the report of
// its size into a new file of the scratch folder and opens it. A failed write is shown and opens
// nothing.
void FilterCombinationReport(app::Program& prog);

}  // namespace tools
