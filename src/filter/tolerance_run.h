// The tolerance run: every ticked tolerance box's condition runs alone on the same current lists,
// and a number survives when the count of ticked conditions that remove it lies in the tolerance
// range Combo8(0) .. Combo8(1) and it was in the lists. The result replaces the two current lists
// (ascending group form) and becomes one undo step.
#pragma once

#include <memory>

#include "filter/conditions.h"
#include "forms/form.h"
#include "numbers/undo.h"

namespace app {
struct Program;
}

namespace filter {

// The tolerance boxes Check1(box) in run order and the condition-table entry each stands for.
struct ToleranceBoxEntry {
    int box;
    int entry;
};
inline constexpr ToleranceBoxEntry kToleranceBoxEntries[] = {
    {0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 8}, {5, 7}, {6, 4}, {7, 5}, {8, 11}, {9, 6}, {12, 15}, {13, 9}, {18, 19},
};

// Click of Command4568(index): index 0, "容错", runs the tolerance run on form with undo and the
// run context of its conditions; any other index does nothing.
//
// Before anything changes it refuses, with one message: fewer than two ticked boxes ("请先选择条件",
// "条件不能少于2个"); a ticked condition with an empty value box or a banker-group frame without a
// line ("请先输入条件"), or with a banker-group range the lines cannot meet (that frame's own
// messages); a lowest tolerance above the highest ("最小错不能大于最大错"). Empty current lists end
// it silently. A triple of the lists survives like any other number when the range lets it.
void RunTolerance(forms::Form& form, numbers::UndoHistory& undo, RunContext& ctx, int index);

// Binds Command4568 Click on Form1, running with Session::undo and the state's run context.
void bindToleranceRun(app::Program& p, std::shared_ptr<FilterState> state);

}  // namespace filter
