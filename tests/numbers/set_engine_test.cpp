/*
 * Tests CombineNumberLists, which merges several three-digit number lists under a mode and returns
 * matching numbers packed without separators. Depending on the direct flag, the numbers come from
 * the group universe (digits sorted within each number) or from the direct universe 000 to 999.
 * Fixed cases pin the layout of both universes, the output of each mode, how each input slot is
 * rewritten into normal form, and how short last pieces, triples and empty inputs are handled. A
 * random test then compares the engine with referenceCombine, a plain restatement of the rules,
 * over 400 rounds of small lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "numbers/set_engine.h"

using namespace numbers;

namespace {

// Takes the lists by value, because CombineNumberLists rewrites the slots it is given; each case
// then works on a copy and the case table stays as written.
std::string combine(std::vector<std::string> lists, int mode, bool direct, long lo = 0, long hi = 0) {
    return CombineNumberLists(lists, mode, direct, lo, hi);
}

// The universe in its order without the given numbers.
std::string universeWithout(const std::string& universe, std::vector<std::string> drop) {
    std::string out;
    // Steps three characters at a time because each universe is one packed string of three-digit
    // numbers with no separators.
    for (std::size_t i = 0; i < universe.size(); i += 3) {
        std::string u = universe.substr(i, 3);
        if (std::find(drop.begin(), drop.end(), u) == drop.end()) out += u;
    }
    return out;
}

}  // namespace

// The group universe holds 210 numbers in 630 characters: first the 120 sorted forms with three
// different digits (0 to 359), then the 90 forms with a repeated digit, from 001 to 899. Triples
// such as 000 are left out and only GroupUniverseWithTriples appends them. In the direct universe,
// number n sits at character 3n; for example, 456 starts at 1368.
TEST(SetEngine, Universes) {
    const std::string& g = GroupUniverse();
    ASSERT_EQ(g.size(), 630u);
    EXPECT_EQ(g.substr(0, 12), "012013014015");
    EXPECT_EQ(g.substr(357, 3), "789");  // the last of the 120 forms of three different digits
    EXPECT_EQ(g.substr(360, 36), "001002003004005006007008009011022033");
    EXPECT_EQ(g.substr(624), "889899");
    EXPECT_EQ(GroupUniverseWithTriples(), g + "000111222333444555666777888999");
    const std::string& d = DirectUniverse();
    ASSERT_EQ(d.size(), 3000u);
    EXPECT_EQ(d.substr(0, 9), "000001002");
    EXPECT_EQ(d.substr(2997), "999");
    EXPECT_EQ(d.substr(3 * 456, 3), "456");
}

// In group form the lists become {123 456}, {123 789} and {123}. No list misses 123, two lists
// miss 456 and 789, and all three miss every other number. kIntersect keeps numbers whose miss
// count lies in lo..hi, so 0..2 gives 123 456 789 and 3..3 gives the rest of the universe.
// kNotIntersect takes the complement of that range, so an inverted range like 2..1 yields nothing
// for kIntersect and the whole universe for kNotIntersect.
TEST(SetEngine, ThreeGroupLists) {
    const std::vector<std::string> lists{"123 456", "321,789", "213"};
    struct Case {
        int mode;
        long lo, hi;
        std::string want;
    };
    for (const auto& c : std::vector<Case>{
             {kIntersect, 0, 0, "123"},
             {kIntersect, 0, 1, "123"},  // 456 and 789 lack from two lists
             {kIntersect, 0, 2, "123456789"},
             {kIntersect, 2, 2, "456789"},
             {kIntersect, 3, 3, universeWithout(GroupUniverse(), {"123", "456", "789"})},
             {kUnion, 0, 0, "123456789"},
             {kInNoList, 0, 0, universeWithout(GroupUniverse(), {"123", "456", "789"})},
             {kNotIntersect, 0, 0, universeWithout(GroupUniverse(), {"123"})},
             {kIntersect, 2, 1, ""},  // min above max
             {kNotIntersect, 2, 1, GroupUniverse()},
             {8, 0, 0, ""},
             {0, 0, 0, ""},
         }) {
        // Results follow the universe's order, not the order of the lists.
        EXPECT_EQ(combine(lists, c.mode, false, c.lo, c.hi), c.want) << "mode " << c.mode << " " << c.lo << "," << c.hi;
    }
}

// Each slot inside the span is overwritten with its normal form: digits only, cut into threes,
// full group pieces sorted, each piece followed by a blank. The fourth slot lies outside the span
// and is never touched.
TEST(SetEngine, SlotsAreRewrittenInNormalForm) {
    std::vector<std::string> slots{"123 456", "321,789", "213", "never read"};
    CombineNumberLists(std::span(slots).first(3), kIntersect, false, 0, 0);
    EXPECT_EQ(slots, (std::vector<std::string>{"123 456 ", "123 789 ", "123 ", "never read"}));
    // Direct form keeps the digit order, so 321x65 becomes 321 65 with a trailing blank, and an
    // empty slot stays empty.
    std::vector<std::string> direct{"321x65", ""};
    CombineNumberLists(direct, kUnion, true, 0, 0);
    EXPECT_EQ(direct, (std::vector<std::string>{"321 65 ", ""}));
    std::vector<std::string> group{"321 65"};
    CombineNumberLists(group, kUnion, false, 0, 0);
    EXPECT_EQ(group[0], "123 65 ") << "a short last piece stays as it stands";
}

// With a single list, its normal pieces come back whatever the mode, duplicates and short piece
// included. With no lists, every number has zero misses and zero holders, so kInNoList and any
// kIntersect range containing 0 give the whole universe. kOnlyFirst, kOnlySecond and kInExactlyOne
// read pieces of the first two lists and test them against the other list's normal text. A short
// piece like 45 therefore counts as held inside 456.
TEST(SetEngine, Cases) {
    struct Case {
        const char* what;
        std::vector<std::string> lists;
        int mode;
        bool direct;
        long lo, hi;
        std::string want;
    };
    for (const auto& c : std::vector<Case>{
             {"direct union in universe order", {"321", "123"}, kUnion, true, 0, 0, "123321"},
             {"direct intersect", {"321", "123"}, kIntersect, true, 0, 0, ""},
             {"group intersect", {"321", "123"}, kIntersect, false, 0, 0, "123"},
             {"direct tolerance, duplicates count once", {"123 123", "456"}, kIntersect, true, 1, 1, "123456"},
             {"triples and short pieces take no part in group form", {"111 12", "111"}, kUnion, false, 0, 0, ""},
             {"direct form keeps triples", {"111 12", "111"}, kIntersect, true, 0, 0, "111"},
             {"one list, group form", {"321 654 321"}, kIntersect, false, 0, 0, "123456123"},
             {"one list, direct form", {"321 654 321"}, kInNoList, true, 0, 0, "321654321"},
             {"one list keeps its short piece", {"321 65"}, 8, false, 0, 0, "12365"},
             {"no list: in no list is everything", {}, kInNoList, false, 0, 0, GroupUniverse()},
             {"no list: union is empty", {}, kUnion, false, 0, 0, ""},
             {"no list: intersect with 0..0", {}, kIntersect, false, 0, 0, GroupUniverse()},
             {"no list: intersect with -1..0", {}, kIntersect, true, -1, 0, DirectUniverse()},
             {"no list: intersect with 1..5", {}, kIntersect, false, 1, 5, ""},
             {"no list: only first", {}, kOnlyFirst, false, 0, 0, ""},
             {"only first", {"321 456 321", "123"}, kOnlyFirst, false, 0, 0, "456"},
             {"only second", {"321 456 321", "123"}, kOnlySecond, false, 0, 0, ""},
             {"only first, duplicates kept", {"456 321 654", "123"}, kOnlyFirst, false, 0, 0, "456456"},
             {"only first ignores a third list", {"123 456", "789", "123"}, kOnlyFirst, false, 0, 0, "123456"},
             {"exactly one", {"123 456", "456 789"}, kInExactlyOne, false, 0, 0, "123789"},
             {"exactly one, each once", {"123 123", ""}, kInExactlyOne, false, 0, 0, "123"},
             {"exactly one, direct", {"123 456", "321"}, kInExactlyOne, true, 0, 0, "123456321"},
             // A short piece counts as held when it occurs inside the other list.
             {"short piece inside a piece", {"123 45", "456"}, kOnlyFirst, false, 0, 0, "123"},
             {"short piece not inside", {"123 46", "456"}, kOnlyFirst, false, 0, 0, "12346"},
             {"short piece of the second list", {"456", "789 45"}, kOnlySecond, false, 0, 0, "789"},
             {"short piece held by both", {"123 4", "456"}, kInExactlyOne, false, 0, 0, "123456"},
             {"short piece held by one", {"123 7", "456"}, kInExactlyOne, false, 0, 0, "1237456"},
             {"short piece inside the other's short piece", {"123 4", "789 45"}, kOnlyFirst, false, 0, 0, "123"},
         }) {
        // All cases share this loop, so c.what names the one that fails.
        EXPECT_EQ(combine(c.lists, c.mode, c.direct, c.lo, c.hi), c.want) << c.what;
    }
}

namespace {

// The rules word for word: normal form as text, membership as a substring search.
std::string referenceCombine(std::vector<std::string> lists, int mode, bool direct, long lo, long hi) {
    // Keeps each list's pieces in list order for the piece-walking modes, and replaces lists[i]
    // with its normal text for the substring test.
    std::vector<std::vector<std::string>> pieces(lists.size());
    for (std::size_t i = 0; i < lists.size(); ++i) {
        std::string digits;
        for (char c : lists[i])
            if (c >= '0' && c <= '9') digits += c;
        std::string normal;
        for (std::size_t at = 0; at < digits.size(); at += 3) {
            std::string p = digits.substr(at, 3);
            // Only full three-digit pieces are sorted in group form; a one- or two-digit tail
            // keeps its order.
            if (!direct && p.size() == 3) std::sort(p.begin(), p.end());
            pieces[i].push_back(p);
            normal += p + ' ';
        }
        lists[i] = normal;
    }
    // Membership is a plain find in the normal text. A piece counts as held when it appears inside
    // a longer piece, but not across a blank: 45 is held by "456 " but 34 is not held by "123 456
    // ".
    auto holds = [&](std::size_t i, const std::string& p) { return lists[i].find(p) != std::string::npos; };
    std::string out;
    // A single list gives back its own pieces whatever the mode, with no universe walk.
    if (lists.size() == 1) {
        for (auto& p : pieces[0]) out += p;
        return out;
    }
    // Modes 1 to 4 walk the universe and count holders and misses for each number. Mode 1 keeps
    // misses inside lo..hi, mode 2 keeps numbers no list holds, mode 3 keeps numbers some list
    // holds, and mode 4 keeps misses outside lo..hi.
    if (mode >= 1 && mode <= 4) {
        const std::string& universe = direct ? DirectUniverse() : GroupUniverse();
        for (std::size_t at = 0; at < universe.size(); at += 3) {
            std::string u = universe.substr(at, 3);
            long misses = 0, held = 0;
            for (std::size_t i = 0; i < lists.size(); ++i) (holds(i, u) ? held : misses)++;
            bool in = lo <= misses && misses <= hi;
            if (mode == 1 ? in : mode == 2 ? held == 0 : mode == 3 ? held > 0 : !in) out += u;
        }
        return out;
    }
    // Only reached with no lists, since one list has already returned; the piece modes then give
    // nothing.
    if (lists.size() < 2) return out;
    // Mode 5 keeps pieces of list 0 that list 1 does not hold, and mode 6 does the reverse;
    // duplicates stay, and a third list is never read.
    if (mode == 5 || mode == 6) {
        std::size_t a = mode == 5 ? 0 : 1;
        for (auto& p : pieces[a])
            if (!holds(1 - a, p)) out += p;
        return out;
    }
    // Mode 7 walks list 0 then list 1 and keeps each distinct piece that is not held by both
    // lists; e.g. 123 123 against an empty list gives 123 once.
    if (mode == 7) {
        std::vector<std::string> kept;
        for (std::size_t a : {0u, 1u})
            for (auto& p : pieces[a])
                if (!(holds(0, p) && holds(1, p)) && std::find(kept.begin(), kept.end(), p) == kept.end()) {
                    kept.push_back(p);
                    out += p;
                }
    }
    return out;
}

}  // namespace

TEST(SetEngine, AgreesWithTheSubstringRulesOnRandomLists) {
    std::mt19937 rng(20240601);
    auto list = [&] {
        std::string s;
        // Up to eleven full pieces per list, drawn from the digits 0 to 4 so that lists often
        // share numbers; the third digit sometimes repeats the first.
        int n = static_cast<int>(rng() % 12);
        for (int i = 0; i < n; ++i) {
            int v = static_cast<int>(rng() % 1000);
            // Few digits so that lists share numbers; now and then a triple.
            s += std::to_string(v % 5) + std::to_string(v / 10 % 5) +
                 std::to_string(rng() % 6 == 0 ? v % 5 : v / 100 % 5);
            s += rng() % 2 ? " " : ",";
        }
        // A short last piece of one or two digits.
        if (rng() % 2) s += std::to_string(rng() % 5);
        if (rng() % 2) s += std::to_string(rng() % 5);
        return s;
    };
    for (int round = 0; round < 400; ++round) {
        // Zero to four lists, modes 1 to 7, lo from -1 to 2 and hi from -1 to 3, so empty,
        // negative and inverted ranges all occur.
        std::vector<std::string> lists(rng() % 5);
        for (auto& l : lists) l = list();
        int mode = 1 + static_cast<int>(rng() % 7);
        bool direct = rng() % 2;
        long lo = static_cast<long>(rng() % 4) - 1, hi = static_cast<long>(rng() % 5) - 1;
        // The engine gets its own copy, because it rewrites the slots; the reference receives the
        // lists as generated.
        std::vector<std::string> mine = lists;
        std::string got = CombineNumberLists(mine, mode, direct, lo, hi);
        ASSERT_EQ(got, referenceCombine(lists, mode, direct, lo, hi))
            << "round " << round << " mode " << mode << " direct " << direct << " " << lo << ".." << hi;
    }
}
