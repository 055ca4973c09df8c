// The direct-position kill dialog LOADDATAV2: filters direct numbers by the digits allowed in each
// position, splits them into 组六-type and 组三-type lists with count and price, and back-tests two
// position kills ("杀百位", "杀十位") over the draw history when it is loaded. Nothing in the
// program opens it.
#pragma once

#include <string>

namespace forms {
class Form;
}
namespace app {
struct Program;
}

namespace tools {

struct ToolsState;

// The kill formulas F1 (杀百位) and F2 (杀十位) of the game for the previous draw's digits a, b, c,
// evaluated left to right as written, in double precision.
struct PositionKillValues {
    double hundreds = 0;
    double tens = 0;
};
PositionKillValues positionKillFormulas(int lotteryKind, int a, int b, int c);

// The kill digit of a formula value: its number text, shortened to five decimals, each character
// kept at its first occurrence without the point; the last character of that.
std::string positionKillDigit(double value);

// The dialog, built and bound on first use; loading it runs PositionKillBacktest.
forms::Form& positionKillDialog(app::Program& prog, ToolsState& state);

// The Load of the dialog: placed over the main window, its grid filled with one row per draw and
// the row "今期预测", the kills that held painted white bold on green.
void PositionKillBacktest(app::Program& prog, forms::Form& dialog);
// Command7 "过滤": keeps the numbers of both lists whose digits are allowed in their positions and
// splits them by class into the two lists, with count and price in the panel captions.
void FilterDirectByPosition(forms::Form& dialog);
// Command46 6 (one number per line) and 7 (by digit sum): both lists written to a chosen file and
// opened.
void ExportDirectLists(app::Program& prog, forms::Form& dialog, int index);

}  // namespace tools
