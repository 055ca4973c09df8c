// Set operations over number lists, with a tolerance on the intersection, and the three fixed
// universes of numbers whose order every result follows.
#pragma once

#include <span>
#include <string>

namespace numbers {

// The 210 group forms without the triples, run-on (630 digits): the 120 forms of three different
// digits ascending (012 ... 789), then the 90 forms with two equal digits ascending (001 ... 899).
const std::string& GroupUniverse();
// GroupUniverse followed by the ten triples 000, 111, ... 999 (660 digits).
const std::string& GroupUniverseWithTriples();
// 000 to 999 ascending, run-on (3000 digits).
const std::string& DirectUniverse();

enum CombineMode : int {
    kIntersect = 1,     // universe numbers lacking from minMisses..maxMisses of the lists
    kInNoList = 2,      // universe numbers that no list holds
    kUnion = 3,         // universe numbers that some list holds
    kNotIntersect = 4,  // universe numbers that kIntersect does not return
    kOnlyFirst = 5,     // numbers of list 1 that list 2 does not hold
    kOnlySecond = 6,    // numbers of list 2 that list 1 does not hold
    kInExactlyOne = 7,  // numbers held by exactly one of lists 1 and 2
};

// Combines the lists by mode and returns the kept numbers run-on, three digits each.
//
// lists are the list slots 1 to n in any writing (only their digits count). Each is first
// rewritten in place into its normal form: its pieces of three digits, each put into its group
// form unless direct, each followed by one blank; a short last piece of one or two digits is kept
// as it stands. With a single list the result is that list's pieces whatever the mode. Modes 1 to
// 4 walk the universe (GroupUniverse, or DirectUniverse when direct) in its order; modes 5 to 7
// walk the pieces of lists 1 and 2, where a short piece counts as held by the other list when it
// occurs inside that list's normal form. Any other mode gives "".
std::string CombineNumberLists(std::span<std::string> lists, int mode, bool direct, long minMisses, long maxMisses);

}  // namespace numbers
