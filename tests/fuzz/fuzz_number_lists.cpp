// Number lists as typed, pasted or read from files, through the number helpers.
#include <vector>

#include "input.h"
#include "numbers/digits.h"
#include "numbers/issue_numbers.h"
#include "numbers/number_lists.h"
#include "numbers/set_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzinput::Input in(data, size);
    int game = in.game();
    // Each bit of this byte sets the flag of a different call below. Its remainders give small
    // values that can go below zero: 47 gives 42 as the count passed at 565.
    int small = in.byte();
    std::string a = in.text();
    std::string b = in.text();
    std::string c = in.rest();

    numbers::GroupDifference(a, b, small & 1);
    numbers::ContainsGroup(a, b);
    numbers::SplitGroupClasses(a);
    numbers::GroupToDirect(a);
    numbers::FormatNumberList(a, small & 2);
    numbers::WeightedSumMatches(a.substr(0, 3000), b, small % 50 - 5, small & 4);
    numbers::DigitsOnly(c);
    numbers::SortDigits(c, small & 8);
    numbers::IsGroup6(c);
    numbers::ShortenDecimals(c);
    numbers::DedupeKeepFirst(c, small & 16, small & 32);
    numbers::LongestRun(b, c);
    numbers::AdvanceIssue(c, small % 5, game, 358);

    std::vector<std::string> lists = {a, b, c};
    // The first number ranges from 1 to 4, the last two from -1 to 2 and from -2 to 4.
    numbers::CombineNumberLists(lists, 1 + small % 4, small & 64, small % 4 - 1, small % 7 - 2);
    return 0;
}
