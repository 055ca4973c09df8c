// The condition filter's apply operation: one click of an apply button Command22(index) runs the
// entry of the condition table with that index on the two current lists of the result panel.
//
// A filtering entry reads its frame's controls on the filter page (value box Text5, range combo
// Combo7, keep/delete options Option7), keeps the numbers of Text1 (组六) and Text2 (组三) that pass,
// writes the kept numbers back, shows the new counts in Label22(3)/(4) and records one undo step.
// A list-management entry changes only its list box. A run works on the form it is given and the
// undo history it is given, so the base prediction can run it on a quiet copy of Form1 with a
// history of its own; it never yields and never opens anything except where an entry asks the
// person (the banker-group add asks the value picker).
#pragma once

#include <memory>
#include <string>

#include "filter/value_picker.h"
#include "forms/form.h"
#include "numbers/undo.h"

namespace app {
struct Program;
}

namespace filter {

// What a run shares with the runs around it: the two run flags and the silent results.
struct RunContext {
    // Set by entries 9 and 19 around their inner run (and by nothing else): the inner run's end
    // step then writes nothing, its result is left in the silent results below.
    bool nestedConditionActive = false;
    // Set by the tolerance run for its whole run: a run writes the two lists, but neither the
    // count captions nor an undo step.
    bool toleranceRunActive = false;
    // The new 组六 and 组三 texts of the last run of entry 0 or 15 that got past its empty check,
    // and their counts as decimal text. No other entry writes them.
    std::string silentGroup6List;
    std::string silentGroup3List;
    std::string silentGroup6Count;
    std::string silentGroup3Count;
    // The value picker's shared state, for the entry that asks the picker (12, the banker-group
    // add). Null: that entry asks with a state of its own run.
    PickerState* picker = nullptr;
};

// Sets one of the run flags for the life of the guard and clears it at its end, also when the
// run inside ends early.
class RunFlag {
public:
    explicit RunFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~RunFlag() { flag_ = false; }
    RunFlag(const RunFlag&) = delete;
    RunFlag& operator=(const RunFlag&) = delete;

private:
    bool& flag_;
};

// The sorts of entry of the condition table.
enum class EntryKind {
    Filtering,       // rewrites the current lists, their captions and the undo history
    ListManagement,  // adds, removes or clears lines of a list condition; the lists stay
};

// One row of the condition table FilterConditionTable, by apply-button index.
struct ConditionEntry {
    const char* name;  // the entry's name: "BankerFilter", "SumFilter", ...
    EntryKind kind;
};

// The row of index, or null when that apply button has no step (10, 13, 14, 16, 17, 26, 29, 32,
// 36, 39) or the index lies outside 0 to 40.
const ConditionEntry* FindConditionEntry(int index);

// Runs the entry of index on form (Form1 or a copy of it) and records into undo.
//
// Callers that drive a condition: write the frame's controls (value text or combo text, the keep
// option), put the numbers to test into Text1 and Text2, set a run flag of ctx for a silent run,
// call this, then read the result from Text1 and Text2 (a nested run: from the silent results),
// and put back what they changed in the frame. An index without a step does nothing: lists,
// captions and undo history stay.
void ApplyCondition(forms::Form& form, numbers::UndoHistory& undo, RunContext& ctx, int index);

// The count captions the end step writes.
std::string Group6CountCaption(int count);  // "本次预测组选6数据总共有" n "注"
std::string Group3CountCaption(int count);  // "本次预测组选3数据总共有" n "注"

// The filter state of the person's own main window: the run context of the runs on Form1 (with
// Session::undo) and the value picker's shared state. It lives as long as the handlers that use it.
struct FilterState {
    FilterState() { run.picker = &picker; }
    FilterState(const FilterState&) = delete;
    FilterState& operator=(const FilterState&) = delete;

    PickerState picker;
    RunContext run;
};

// Binds Command22 Click (ApplyCondition on Form1 with Session::undo) and Text5 Click
// (PickConditionValue) on Form1; the returned state is the one those handlers use.
std::shared_ptr<FilterState> bindConditionHandlers(app::Program& p);

}  // namespace filter
