// The pair condition "二码=" and the sum-tail/span condition "杀垃圾复式:", which applies its matched
// numbers through a nested run of the single-number condition.
#include <array>
#include <cstdlib>

#include "filter/condition_steps.h"

namespace filter::detail {

namespace {

// Whether the two characters x y stand next to each other anywhere in the text.
std::array<std::array<bool, 10>, 10> adjacentPairs(const std::string& text) {
    std::array<std::array<bool, 10>, 10> adj{};
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        char x = text[i], y = text[i + 1];
        if (x >= '0' && x <= '9' && y >= '0' && y <= '9')
            adj[static_cast<std::size_t>(x - '0')][static_cast<std::size_t>(y - '0')] = true;
    }
    return adj;
}

// The single-number frame's box and its "删除"/"添加" pair.
constexpr int kSingleBox = 9, kSingleDelete = 10, kSingleAdd = 11;

}  // namespace

bool PairFilter(Run& r) {
    const std::string text = r.box(4).text();
    if (IsBlank(text)) return false;
    ConditionValue value = ReadConditionValue(text);
    bool keptBefore = r.option(12).value();
    if (value.hasRange) {
        SetOption(r, 12, true);
        SetOption(r, 13, false);
    }
    auto adj = adjacentPairs(value.valuePart);
    bool keep = r.option(12).value();
    FilterPass(r, keep, [&](const int* d) {
        // The ordered pairs d1d2, d2d1, d1d3, d3d1, d3d2, d2d3; a pair equal to one taken before is
        // skipped, so 组三 numbers have three and triples one.
        const int pairs[6][2] = {{d[0], d[1]}, {d[1], d[0]}, {d[0], d[2]}, {d[2], d[0]}, {d[2], d[1]}, {d[1], d[2]}};
        int taken[6];
        int n = 0;
        long count = 0;
        for (const auto& p : pairs) {
            int code = p[0] * 10 + p[1];
            bool seen = false;
            for (int k = 0; k < n; ++k) seen = seen || taken[k] == code;
            if (seen) continue;
            taken[n++] = code;
            if (!adj[static_cast<std::size_t>(p[0])][static_cast<std::size_t>(p[1])]) continue;
            if (!value.hasRange) return true;
            ++count;
        }
        return value.hasRange && value.inRange(count);
    });
    if (value.hasRange) {
        SetOption(r, 12, keptBefore);
        SetOption(r, 13, !keptBefore);
    }
    return true;
}

bool SumTailSpanFilter(Run& r) {
    const std::string value = r.box(7).text();
    if (IsBlank(value)) return false;

    // The code of each sum tail s and span p, by the kind: the last digit of s + p when the kind's
    // text has "和", |s - p| otherwise, the last digit of s × p when it has "积".
    const std::string& kind = r.combo(19).text();
    bool sum = kind.find("和") != std::string::npos;
    bool product = kind.find("积") != std::string::npos;
    std::array<bool, 10> listed{};
    for (int c = 0; c < 10; ++c) {
        const char code[3] = {'0', static_cast<char>('0' + c), 0};
        listed[static_cast<std::size_t>(c)] = value.find(code) != std::string::npos;
    }
    std::string matched;
    ForEachNumber(r.list6().text() + r.list3().text(), [&](const int* d) {
        int s = (d[0] + d[1] + d[2]) % 10;
        int p = std::max(d[0], std::max(d[1], d[2])) - std::min(d[0], std::min(d[1], d[2]));
        int code = sum ? (s + p) % 10 : std::abs(s - p);
        if (product) code = s * p % 10;
        if (listed[static_cast<std::size_t>(code)]) AppendNumber(matched, d);
    });

    if (r.option(37).value()) {
        r.list6().setText("");
        r.list3().setText("");
    }
    // The matched numbers go through the single-number frame: "保留" adds them to the emptied
    // lists, "删除" deletes them. The frame gets the person's text and choice back afterwards.
    auto& single = r.box(kSingleBox);
    const std::string savedText = single.text();
    const bool savedAdd = r.option(kSingleAdd).value();
    single.setText(matched);
    SetOption(r, kSingleAdd, r.option(37).value());
    SetOption(r, kSingleDelete, r.option(36).value());
    {
        RunFlag nested(r.ctx.nestedConditionActive);
        ApplyCondition(r.form, r.undo, r.ctx, 15);
    }
    SetOption(r, kSingleAdd, savedAdd);
    SetOption(r, kSingleDelete, !savedAdd);
    single.setText(savedText);

    if (matched.empty()) {
        r.new6 = r.list6().text();
        r.new3 = r.list3().text();
        r.count6 = static_cast<int>(CountDigits(r.new6) / 3);
        r.count3 = static_cast<int>(CountDigits(r.new3) / 3);
    } else {
        r.new6 = r.ctx.silentGroup6List;
        r.new3 = r.ctx.silentGroup3List;
        r.count6 = std::atoi(r.ctx.silentGroup6Count.c_str());
        r.count3 = std::atoi(r.ctx.silentGroup3Count.c_str());
    }
    return true;
}

}  // namespace filter::detail
