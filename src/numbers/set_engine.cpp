#include "numbers/set_engine.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstring>
#include <utility>
#include <vector>

#include "numbers/number_codes.h"

namespace numbers {

namespace {

std::string runOn(const std::vector<int>& numbers) {
    std::string s;
    s.reserve(numbers.size() * 3);
    for (int n : numbers) appendCode(s, n);
    return s;
}

// One list slot after normalising: its pieces in order, the numbers it holds, and its text.
struct NormalList {
    std::vector<int> pieces;  // three-digit pieces as codes 0..999
    std::string shortPiece;   // a last piece of one or two digits, or ""
    std::bitset<1000> held;
};

// For every code 0..999: the code of its group form, and its three digits with a blank.
struct CodeTables {
    std::array<int, 1000> group;
    std::array<std::array<char, 4>, 1000> text;
    CodeTables() {
        for (int code = 0; code < 1000; ++code) {
            std::string t;
            appendCode(t, code);
            auto i = static_cast<std::size_t>(code);
            group[i] = groupCodeOf(t[0], t[1], t[2]);
            text[i] = {t[0], t[1], t[2], ' '};
        }
    }
};

NormalList normalise(std::string& slot, bool direct) {
    static const CodeTables codes;
    NormalList list;
    list.pieces.reserve(slot.size() / 3);
    // Every three digits become four characters; a short piece at most three.
    std::string normal(slot.size() / 3 * 4 + 4, ' ');
    char* out = normal.data();
    char d[3];
    int k = 0;
    for (char c : slot) {
        if (c < '0' || c > '9') continue;
        d[k++] = c;
        if (k < 3) continue;
        k = 0;
        int code = codeOf(d[0], d[1], d[2]);
        // A table, not comparisons: random digits would defeat the branch predictor.
        if (!direct) code = codes.group[static_cast<std::size_t>(code)];
        list.pieces.push_back(code);
        list.held.set(static_cast<std::size_t>(code));
        std::memcpy(out, codes.text[static_cast<std::size_t>(code)].data(), 4);
        out += 4;
    }
    if (k) {
        list.shortPiece.assign(d, static_cast<std::size_t>(k));
        for (int i = 0; i < k; ++i) *out++ = d[i];
        *out++ = ' ';
    }
    normal.resize(static_cast<std::size_t>(out - normal.data()));
    slot = std::move(normal);
    return list;
}

// Whether a normalised slot holds a piece: a three-digit piece when it is one of the slot's
// pieces, a short piece when it occurs anywhere inside the slot's text.
bool holds(const NormalList& list, const std::string& slotText, int code, const std::string& shortPiece) {
    if (shortPiece.empty()) return list.held.test(static_cast<std::size_t>(code));
    return slotText.find(shortPiece) != std::string::npos;
}

std::string pairwise(std::span<std::string> lists, const std::vector<NormalList>& normal, int mode) {
    const std::size_t a = mode == kOnlySecond ? 1 : 0, b = 1 - a;
    std::string out;
    auto walk = [&](std::size_t from, auto&& keep) {
        for (int code : normal[from].pieces)
            if (keep(code, std::string())) appendCode(out, code);
        if (!normal[from].shortPiece.empty() && keep(-1, normal[from].shortPiece)) out += normal[from].shortPiece;
    };
    if (mode != kInExactlyOne) {
        walk(a, [&](int code, const std::string& piece) { return !holds(normal[b], lists[b], code, piece); });
        return out;
    }
    std::bitset<1000> kept;
    std::vector<std::string> keptShort;
    auto keepOnce = [&](int code, const std::string& piece) {
        bool both = holds(normal[0], lists[0], code, piece) && holds(normal[1], lists[1], code, piece);
        if (both) return false;
        if (piece.empty()) {
            if (kept.test(static_cast<std::size_t>(code))) return false;
            kept.set(static_cast<std::size_t>(code));
            return true;
        }
        if (std::find(keptShort.begin(), keptShort.end(), piece) != keptShort.end()) return false;
        keptShort.push_back(piece);
        return true;
    };
    walk(0, keepOnce);
    walk(1, keepOnce);
    return out;
}

}  // namespace

const std::string& GroupUniverse() {
    static const std::string s = runOn(groupUniverseCodes(false));
    return s;
}

const std::string& GroupUniverseWithTriples() {
    static const std::string s = runOn(groupUniverseCodes(true));
    return s;
}

const std::string& DirectUniverse() {
    static const std::string s = [] {
        std::vector<int> all(1000);
        for (int i = 0; i < 1000; ++i) all[static_cast<std::size_t>(i)] = i;
        return runOn(all);
    }();
    return s;
}

std::string CombineNumberLists(std::span<std::string> lists, int mode, bool direct, long minMisses, long maxMisses) {
    std::vector<NormalList> normal;
    normal.reserve(lists.size());
    for (std::string& slot : lists) normal.push_back(normalise(slot, direct));

    if (lists.size() == 1) {
        std::string out = runOn(normal[0].pieces);
        return out + normal[0].shortPiece;
    }
    if (mode >= kOnlyFirst && mode <= kInExactlyOne)
        return lists.size() < 2 ? std::string() : pairwise(lists, normal, mode);
    if (mode < kIntersect || mode > kNotIntersect) return {};

    // How many lists hold each number: a list counts once however often it holds it.
    std::array<long, 1000> holding{};
    for (const NormalList& list : normal) {
        std::bitset<1000> counted;
        for (int code : list.pieces) {
            auto c = static_cast<std::size_t>(code);
            if (!counted.test(c)) ++holding[c];
            counted.set(c);
        }
    }

    static const std::vector<int> group = groupUniverseCodes(false);
    static const std::vector<int> all = [] {
        std::vector<int> v(1000);
        for (int i = 0; i < 1000; ++i) v[static_cast<std::size_t>(i)] = i;
        return v;
    }();
    const long n = static_cast<long>(lists.size());
    std::string out;
    for (int u : direct ? all : group) {
        long held = holding[static_cast<std::size_t>(u)];
        long misses = n - held;
        bool intersect = minMisses <= misses && misses <= maxMisses;
        bool keep = mode == kIntersect  ? intersect
                    : mode == kInNoList ? held == 0
                    : mode == kUnion    ? held > 0
                                        : !intersect;
        if (keep) appendCode(out, u);
    }
    return out;
}

}  // namespace numbers
