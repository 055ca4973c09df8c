// The compound-bet expander of the tools page: a direct compound (a digit set per position) or a
// group compound (one digit set, over the candidate lists of the base page) as single numbers.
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

// The ticked digits of the three position rows CheSDFSFWEFck3 0 to 29 of a form (box k: position
// k / 10, digit k % 10); a box counts as ticked when its value is not 0, a missing box as not.
std::array<std::array<bool, 10>, 3> positionDigits(const forms::Form& f);

// Every number abc, ascending, whose digits are allowed in their positions, each followed by one
// blank; count receives how many.
std::string expandDirectCompound(const std::array<std::array<bool, 10>, 3>& allowed, long& count);
// The pieces of the list (its digits in threes, a short rest ignored) whose three digits are all
// chosen, in list order and unchanged, duplicates kept, each followed by one blank.
std::string expandGroupCompound(const std::string& list, const std::array<bool, 10>& chosen, long& count);

// Click of Command33: expands in the mode of Option11 (direct) or else in group mode, writes the
// result box and its count label, and says "恭喜你,操作已完成".
void ExpandCompoundBet(app::Program& prog);

}  // namespace tools
