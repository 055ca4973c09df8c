// The other tabs of the toolbox: conversion between group and direct numbers, duplicate removal,
// the clear buttons, and the text outputs of every number box of the toolbox (one number per
// line, or grouped by digit sum).
#pragma once

#include <array>
#include <string>

namespace forms {
class Form;
}
namespace app {
struct Program;
}

namespace tools {

struct ToolsState;

// Index 4: the numbers of the group box as every direct number they stand for, shown on the
// direct tab with their count. The digit count must be a multiple of 3.
void GroupToDirectCommand(app::Program& prog);
// Index 5: the numbers of the direct box as group forms, each once, shown on the group tab.
void DirectToGroupCommand(app::Program& prog);
// Index 16 (group: compared by group form, written as group forms) and 18 (direct: as typed).
void RemoveDuplicateNumbers(app::Program& prog, bool group);
// Indexes 9, 10, 13 and 17: empty their box.
void ClearNumberBox(forms::Form& f, int index);

// Indexes 6, 7, 19, 20, 22, 23: the box of the tab (or the expander's result) written to a chosen
// file, one number per line (6, 20, 23) or grouped by digit sum (7, 19, 22), and opened.
void OutputNumberBox(app::Program& prog, int index);

// The numbers of the intersection result gathered by digit sum while index 12 runs.
struct SumBuckets {
    std::array<std::string, 51> numbers;  // each followed by one blank
    std::array<long, 51> counts{};
};

enum class OutputOutcome { Cancelled, Failed, Written };
struct OutputResult {
    OutputOutcome outcome = OutputOutcome::Cancelled;
    std::string path;
};

// Index 11: the two result boxes written one number per line to a chosen file, which becomes
// LastOutputPath. With buckets (index 12 running) each number is also put into its bucket and
// the file is not opened; otherwise it is opened once written.
OutputResult OutputCombineResult(app::Program& prog, ToolsState& state, SumBuckets* buckets);
// Index 12: index 11 with buckets, then the file rewritten as the sections of sums 0 to 27 and
// opened. A cancelled or failed index 11 ends it: nothing more is written or opened.
void OutputCombineResultBySum(app::Program& prog, ToolsState& state);

}  // namespace tools
