// One run of a filter condition over all 210 group numbers on the BaseRun's copy of Form1, whose
// kept numbers the rules take as kills.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace predict {

class BaseRun;

// Which current lists a run collects.
enum class Collect { Group6, Group3, Both };

struct ConditionRunSetup {
    int condition;   // index of the condition table: 0 banker, 1 sum, 6 pair
    int valueBox;    // Text5(valueBox)
    int keepOption;  // Option7(keepOption), the frame's 保留
    Collect collect;
    bool removeUndo;  // PopUndoStep after collecting
};

// The banker run of the repeat, kill-digit and five-digit rules, the pair run and the sum run.
ConditionRunSetup BankerRun(Collect collect);
ConditionRunSetup PairRun();
ConditionRunSetup SumRun();

// Runs the condition with the value text on the copy: both lists to all 210, the value into its
// box, the keep option selected (its Click runs on the copy), the condition applied, the lists
// collected, the undo step removed where the setup says so, then the lists back to all 210 and the
// frame as it was when the copy was made. Returns the group codes of the collected numbers, kept
// by the BaseRun: the same value gives the same numbers, so a value is run once.
const std::vector<std::uint16_t>& KillConditionRun(BaseRun& run, const ConditionRunSetup& setup,
                                                   const std::string& value);

}  // namespace predict
