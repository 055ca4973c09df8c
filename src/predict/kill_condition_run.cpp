/*
 * Runs one filter condition on a BaseRun's copy of Form1 and turns the numbers it kept into group
 * codes. The run caches these codes under a key built from the condition, the collect choice and
 * the value. Both lists are reset to all numbers around each run, and the frame is restored
 * afterwards, so consecutive runs on one copy start alike.
 */
#include "predict/kill_condition_run.h"

#include "app/form1.h"
#include "filter/conditions.h"
#include "predict/base_run.h"
#include "predict/kill_set.h"

namespace predict {

ConditionRunSetup BankerRun(Collect collect) { return {0, 11, 0, collect, false}; }
ConditionRunSetup PairRun() { return {6, 4, 12, Collect::Group6, true}; }
ConditionRunSetup SumRun() { return {1, 1, 2, Collect::Both, false}; }

namespace {

void allNumbers(forms::Form& f) {
    app::currentGroup6List(f).setText(app::allGroup6Text());
    app::currentGroup3List(f).setText(app::allGroup3Text());
}

std::string collected(forms::Form& f, Collect c) {
    switch (c) {
        case Collect::Group6: return app::currentGroup6List(f).text();
        case Collect::Group3: return app::currentGroup3List(f).text();
        case Collect::Both: return app::currentGroup6List(f).text() + app::currentGroup3List(f).text();
    }
    return {};
}

// Puts the frame back as it was when the copy was made: the options first, since selecting one
// rewrites the value box, then the value box.
void restoreFrame(BaseRun& run, const ConditionRunSetup& setup) {
    forms::Form& f = run.form();
    const BaseRun::FrameState& s = run.frameState(setup.valueBox);
    auto& keep = app::keepDeleteOption(f, setup.keepOption);
    auto& remove = app::keepDeleteOption(f, setup.keepOption + 1);
    // The option recorded as on is selected first. The later setValue(false) calls then clear only
    // the options recorded as off, so each option ends as its saved state says.
    if (s.remove)
        remove.setValue(true);
    else if (s.keep)
        keep.setValue(true);
    if (!s.keep) keep.setValue(false);
    if (!s.remove) remove.setValue(false);
    auto& box = app::conditionValueBox(f, setup.valueBox);
    box.setText(s.text);
    box.setToolTip(s.toolTip);
}

}  // namespace

const std::vector<std::uint16_t>& KillConditionRun(BaseRun& run, const ConditionRunSetup& setup,
                                                   const std::string& value) {
    // Example: SumRun (condition 1, Collect::Both = 2) with the value "12" gives the key
    // "run1212".
    std::string key = "run";
    key += static_cast<char>('0' + setup.condition);
    key += static_cast<char>('0' + static_cast<int>(setup.collect));
    key += value;
    if (const auto* codes = run.kept(key)) return *codes;

    forms::Form& f = run.form();
    allNumbers(f);
    app::conditionValueBox(f, setup.valueBox).setText(value);
    app::keepDeleteOption(f, setup.keepOption).setValue(true);
    filter::ApplyCondition(f, run.undo(), run.context(), setup.condition);
    std::vector<std::uint16_t> codes = KillCodes(collected(f, setup.collect));
    // Only the pair run removes the step its condition pushed onto the copy's undo history; the
    // banker and sum runs leave theirs.
    if (setup.removeUndo) numbers::PopUndoStep(f, run.undo());
    allNumbers(f);
    restoreFrame(run, setup);
    return run.keep(key, std::move(codes));
}

}  // namespace predict
