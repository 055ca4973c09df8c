// Functions over whole number lists in group form, and the export texts of a number list.
//
// A list is any text carrying numbers: its digits are cut into pieces of three from the first
// digit, and a last piece of one or two digits is a short piece that each function treats as
// its comment says.
#pragma once

#include <optional>
#include <string>

namespace forms {
class Host;
}

namespace numbers {

// The group form of each piece of a whose group form is not that of a three-digit piece of b, in
// the order of a, duplicates kept; each followed by one blank when spaced, run-on otherwise. A
// short last piece of a (sorted) is dropped when it occurs inside one of b's sorted pieces.
std::string GroupDifference(const std::string& a, const std::string& b, bool spaced);

// True when the group form of the number's digits is that of some piece of the list. A number of
// one or two digits counts as held when it occurs inside one of the list's sorted pieces; a
// number without digits is never held.
bool ContainsGroup(const std::string& list, const std::string& number);

// The pieces of a list split by class, in list order, each followed by one blank.
struct ClassSplitResult {
    std::string group6;       // three different digits
    std::string group6Count;  // their count, decimal
    std::string others;       // two or three equal digits
    std::string othersCount;  // their count, decimal
};
// A short last piece goes to whichever side IsGroup6 sends it ("12" to group6, "1" to others).
ClassSplitResult SplitGroupClasses(const std::string& list);

// Every number 000 to 999, ascending, that rearranges the digits of some three-digit piece of the
// list, each once and followed by CR LF.
std::string GroupToDirect(const std::string& list);

// The export text of a list. onePerLine: each piece followed by CR LF. Otherwise, for each digit
// sum 0 to 27, a header line with the sum and the count of pieces with that sum, a line of those
// pieces each followed by a blank, and an empty line (all lines end in CR LF).
std::string FormatNumberList(const std::string& list, bool onePerLine);

// The group numbers u of GroupUniverseWithTriples whose digits, weighted by the digits of a piece
// p of the list, give the same sum as the key's digits under those weights, each once and
// followed by one blank, at most limit of them (a limit of 0 or less stops after the first).
// The list is read in pieces of three characters from the first (a non-digit counts 0; a short
// last piece is skipped); the host, when given, yields once after each piece. With sortKey the
// key's digits are sorted ascending first. Fails (nothing) when the key's first three characters
// are not all digits, so the caller skips its statement.
std::optional<std::string> WeightedSumMatches(const std::string& list, const std::string& key, int limit, bool sortKey,
                                              forms::Host* host = nullptr);

}  // namespace numbers
