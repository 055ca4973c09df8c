/*
 * The functions read each list through pieces, which keeps its digits in order and cuts them into
 * threes, so 1234567 gives 123, 456 and 7. Group comparisons go through GroupLookup. It holds a
 * bitset of the group codes of the three-digit pieces, and a blank-separated text of all sorted
 * pieces in which a short piece is searched. GroupToDirect marks every arrangement of each piece
 * in a bitset and prints it in ascending order. FormatNumberList sorts the pieces into buckets by
 * digit sum. WeightedSumMatches scans the raw characters against the group universe with triples.
 */
#include "numbers/number_lists.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <vector>

#include "forms/host.h"
#include "numbers/digits.h"
#include "numbers/number_codes.h"
#include "platform/vb.h"

namespace numbers {

namespace {

// The digits of a list cut into pieces of three, a short last piece included.
std::vector<std::string> pieces(const std::string& list) {
    std::string digits = DigitsOnly(list);
    std::vector<std::string> out;
    out.reserve(digits.size() / 3 + 1);
    for (std::size_t i = 0; i < digits.size(); i += 3) out.push_back(digits.substr(i, 3));
    return out;
}

// The group forms of a list's three-digit pieces, and the lookup text of all its sorted pieces
// (each followed by a blank) in which a short piece is searched.
struct GroupLookup {
    std::bitset<1000> held;
    std::string text;
};

GroupLookup groupLookup(const std::string& list) {
    GroupLookup g;
    for (const std::string& p : pieces(list)) {
        std::string sorted = SortDigits(p, false);
        // Only a sorted piece of three digits sets a bit (321 sets 123); a short piece goes into
        // the text alone.
        if (sorted.size() == 3) g.held.set(static_cast<std::size_t>(codeOf(sorted[0], sorted[1], sorted[2])));
        g.text += sorted + ' ';
    }
    return g;
}

bool heldBy(const GroupLookup& g, const std::string& sorted) {
    if (sorted.size() == 3) return g.held.test(static_cast<std::size_t>(codeOf(sorted[0], sorted[1], sorted[2])));
    // The blanks in text keep a short piece from matching across two pieces: "12" is found in "123
    // ", but "3 4" is never searched.
    return g.text.find(sorted) != std::string::npos;
}

int digitValue(char c) { return c >= '0' && c <= '9' ? c - '0' : 0; }

}  // namespace

std::string GroupDifference(const std::string& a, const std::string& b, bool spaced) {
    const GroupLookup lookup = groupLookup(b);
    std::string out;
    for (const std::string& p : pieces(a)) {
        std::string sorted = SortDigits(p, false);
        // Output has no set of its own, so a piece of a that appears twice is kept twice.
        if (heldBy(lookup, sorted)) continue;
        out += sorted;
        if (spaced) out += ' ';
    }
    return out;
}

bool ContainsGroup(const std::string& list, const std::string& number) {
    std::string sorted = SortDigits(DigitsOnly(number), false);
    if (sorted.empty()) return false;
    return heldBy(groupLookup(list), sorted);
}

ClassSplitResult SplitGroupClasses(const std::string& list) {
    ClassSplitResult r;
    int six = 0, others = 0;
    for (const std::string& p : pieces(list)) {
        if (IsGroup6(p)) {
            r.group6 += p + ' ';
            ++six;
        } else {
            r.others += p + ' ';
            ++others;
        }
    }
    r.group6Count = std::to_string(six);
    r.othersCount = std::to_string(others);
    return r;
}

std::string GroupToDirect(const std::string& list) {
    std::bitset<1000> direct;
    for (const std::string& p : pieces(list)) {
        // A short piece has no arrangements of three digits and is skipped.
        if (p.size() < 3) continue;
        std::string d = SortDigits(p, false);
        // Starting from the sorted form, next_permutation visits each distinct arrangement once:
        // 112 gives 112, 121 and 211.
        do direct.set(static_cast<std::size_t>(codeOf(d[0], d[1], d[2])));
        while (std::next_permutation(d.begin(), d.end()));
    }
    std::string out;
    for (int code = 0; code < 1000; ++code) {
        if (!direct.test(static_cast<std::size_t>(code))) continue;
        appendCode(out, code);
        out += "\r\n";
    }
    return out;
}

std::string FormatNumberList(const std::string& list, bool onePerLine) {
    std::string out;
    if (onePerLine) {
        for (const std::string& p : pieces(list)) out += p + "\r\n";
        return out;
    }
    // The digits of a three-digit piece sum to between 0 and 27, one bucket for each sum.
    std::array<std::string, 28> lines;
    std::array<long, 28> counts{};
    for (const std::string& p : pieces(list)) {
        auto sum = static_cast<std::size_t>(DigitSumOf(p));
        lines[sum] += p + ' ';
        ++counts[sum];
    }
    for (std::size_t s = 0; s < 28; ++s) {
        out += "和值= (" + platform::Str(static_cast<double>(s)) + ") 的号码共有 " +
               platform::Str(static_cast<double>(counts[s])) + " 注" + std::string(53, '=') + "\r\n";
        out += lines[s] + "\r\n\r\n";
    }
    return out;
}

std::optional<std::string> WeightedSumMatches(const std::string& list, const std::string& rawKey, int limit,
                                              bool sortKey, forms::Host* host) {
    const std::string key = sortKey ? SortDigits(rawKey, false) : rawKey;
    if (key.size() < 3) return std::nullopt;
    std::array<int, 3> k{};
    for (std::size_t i = 0; i < 3; ++i) {
        if (key[i] < '0' || key[i] > '9') return std::nullopt;
        k[i] = key[i] - '0';
    }
    // The universe is built once and kept for every later call.
    static const std::vector<int> universe = groupUniverseCodes(true);
    std::string out;
    std::bitset<1000> found;
    int count = 0;
    // The scan steps by characters, not digits, so a non-digit counts as 0 and a tail shorter than
    // three is never read.
    for (std::size_t i = 0; i + 3 <= list.size(); i += 3) {
        const int p1 = digitValue(list[i]), p2 = digitValue(list[i + 1]), p3 = digitValue(list[i + 2]);
        // For piece 123 and key 456 the target is 1*4 + 2*5 + 3*6 = 32, and each u whose digits
        // give 32 under weights 1, 2, 3 matches.
        const int w = p1 * k[0] + p2 * k[1] + p3 * k[2];
        for (int u : universe) {
            if (p1 * (u / 100) + p2 * (u / 10 % 10) + p3 * (u % 10) != w) continue;
            // found spans all pieces, so a number matched by several pieces is written once.
            if (found.test(static_cast<std::size_t>(u))) continue;
            found.set(static_cast<std::size_t>(u));
            appendCode(out, u);
            out += ' ';
            // The count is raised before the test, so a limit of 0 still returns the first match.
            if (++count >= limit) return out;
        }
        if (host) host->yield();
    }
    return out;
}

}  // namespace numbers
