// The colour-range dialog set_display_option and the ColourRangeTable it fills: value ranges
// with a colour each, by which the kill-method result grid is coloured (first matching range wins).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "forms/form.h"

namespace app {

struct Program;

// A table of texts indexed (0..3, 0..n + 2): (0, 0) the count n; for k = 1..n the low bound (1, k),
// the high bound (2, k) and the colour number (3, k), each as cut from the dialog's list line.
// Every other cell reads as an empty text. Kept in memory only.
class ColourRangeTable {
public:
    const std::string& cell(int i, int k) const;
    // Empties the table and makes room for n entries; (0, 0) becomes n.
    void reset(int n);
    void set(int i, int k, std::string text);

private:
    std::array<std::vector<std::string>, 4> cells_;
};

// The three parts of a list line such as "5-5颜色12615935".
struct RangeLine {
    std::string low, high, colour;
};
RangeLine cutRangeLine(const std::string& line);

// The five lines the list holds when the dialog is loaded.
const std::vector<std::string>& defaultRangeLines();

// The dialog form, built and bound on first use (loading it does not show it).
forms::Form& colourRangeDialog(Program& prog);

// ColourRangeCommand: 0 save the list into the table and hide, 1 hide, 2 add, 4 delete, 5 clear.
void ColourRangeCommand(Program& prog, int index);

// What start-up does: load the dialog without showing it and save its default list.
void fillColourRangeTableAtStart(Program& prog);

// What the kill page's colour button does: show the dialog modally.
void showColourRangeDialog(Program& prog);

}  // namespace app
