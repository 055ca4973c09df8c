/*
 * Holds the fixed table of kill methods and looks rows up by their index. KillMethodTable hands
 * out the whole table, FindKillMethod one row or null, and IsCompositeMethod reports a row's
 * family. The kill panel uses that family to choose between the composite and the simple
 * analysers.
 */
#include "kill/kill_methods.h"

#include <algorithm>

namespace kills {

namespace {

// Short aliases that keep each table row on one line.
constexpr Family S = Family::Simple;
constexpr Family C = Family::Composite;

// Each row is index, caption, name, family, magenta, only3D. Indices rise but skip numbers, so a
// row's position in the array is not its index.
constexpr KillMethod kMethods[] = {
    {1, "1个胆码", "Banker1", S, true, true},
    {2, "杀1个合值", "KillSumTail1", S, false, false},
    {3, "杀任意二码合", "KillPairSumTails", C, true, false},
    {4, "2个胆码", "Banker2", S, true, true},
    {5, "3个胆码", "Banker3", S, true, false},
    {6, "5个胆码", "Banker5", S, true, false},
    {10, "杀2个合值", "KillSumTail2", S, false, false},
    {11, "杀3个合值", "KillSumTail3", S, false, false},
    {12, "杀4个合值", "KillSumTail4", S, false, false},
    {13, "杀任意二码差", "KillPairDifferences", C, true, false},
    {14, "杀1个跨度", "KillSpan1", S, false, false},
    {16, "杀2个跨度", "KillSpan2", S, false, false},
    {17, "杀3个跨度", "KillSpan3", S, false, false},
    {18, "杀4个跨度", "KillSpan4", S, false, false},
    {19, "杀大小和合", "KillMaxMinAddTail", C, false, false},
    {20, "杀合值跨度积尾", "KillSumTailSpanProductTail", S, false, false},
    {21, "杀合值跨度差", "KillSumTailSpanDifference", S, false, false},
    {22, "杀合值跨度和尾", "KillSumTailSpanAddTail", S, false, false},
    {23, "杀均值", "KillMean", C, false, false},
    {24, "杀大小积合", "KillMaxMinProductTail", C, false, false},
    {25, "杀两码差积", "KillPairDifferenceProduct", C, true, false},
    {26, "杀两码合积", "KillPairSumProduct", C, true, false},
    {27, "杀积尾合", "KillPairProductTailSum", C, false, false},
    {28, "杀跨度距离", "KillSpanDistance", C, false, false},
    {29, "杀两码积尾", "KillPairProductTails", C, true, false},
    {30, "杀两码合差", "KillPairSumDifference", C, true, false},
    {31, "杀合值距离", "KillSumTailDistance", C, false, false},
    {32, "杀三码积合", "KillTripleProductTail", C, false, false},
};

}  // namespace

std::span<const KillMethod> KillMethodTable() { return kMethods; }

// Linear search over the rows: the first row with the index wins, and an index with no row gives
// nullptr.
const KillMethod* FindKillMethod(int index) {
    auto it =
        std::find_if(std::begin(kMethods), std::end(kMethods), [&](const KillMethod& m) { return m.index == index; });
    return it == std::end(kMethods) ? nullptr : &*it;
}

// An index without a row counts as not composite, so the panel's dispatch sends it to the simple
// analyser of the game.
bool IsCompositeMethod(int index) {
    const KillMethod* m = FindKillMethod(index);
    return m && m->family == Family::Composite;
}

}  // namespace kills
