// The digit-value conditions (banker digits, sum, sum tail, span, largest and smallest digit) and
// the digit-count conditions (big, even and prime digits).
#include <array>

#include "filter/condition_steps.h"

namespace filter::detail {

namespace {

// A feature condition: the number is a hit when the text of its feature occurs anywhere in the
// value text. The text is searched once per feature value, not once per number.
template <class Feature>
bool featureFilter(Run& r, int box, int keepOption, int values, bool twoDigits, Feature feature) {
    const std::string& value = r.box(box).text();
    if (IsBlank(value)) return false;
    std::array<bool, 28> hit{};
    for (int v = 0; v < values; ++v) {
        char text[3] = {static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10), 0};
        hit[static_cast<std::size_t>(v)] = value.find(twoDigits ? text : text + 1) != std::string::npos;
    }
    bool keep = r.option(keepOption).value();
    FilterPass(r, keep, [&](const int* d) { return hit[static_cast<std::size_t>(feature(d))]; });
    return true;
}

int maxOf(const int* d) { return std::max(d[0], std::max(d[1], d[2])); }
int minOf(const int* d) { return std::min(d[0], std::min(d[1], d[2])); }

// The value of a character of a range text: its digit, 0 for anything else.
int charValue(const std::string& s, std::size_t at) {
    return at < s.size() && s[at] >= '0' && s[at] <= '9' ? s[at] - '0' : 0;
}

// The start of the last character of s (0 for an empty text).
std::size_t lastCharStart(const std::string& s) {
    std::size_t i = s.size();
    while (i > 0) {
        --i;
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return i;
    }
    return 0;
}

// A count condition: the range is the value of the combo text's first character to that of its
// last; the count is how many of the three digit places hold a digit of the class.
bool countFilter(Run& r, int comboIndex, int keepOption, std::array<bool, 10> inClass) {
    const std::string& range = r.combo(comboIndex).text();
    int lowest = charValue(range, 0);
    int highest = charValue(range, lastCharStart(range));
    bool keep = r.option(keepOption).value();
    FilterPass(r, keep, [&](const int* d) {
        int count = inClass[static_cast<std::size_t>(d[0])] + inClass[static_cast<std::size_t>(d[1])] +
                    inClass[static_cast<std::size_t>(d[2])];
        return lowest <= count && count <= highest;
    });
    return true;
}

}  // namespace

bool SumFilter(Run& r) {
    return featureFilter(r, 1, 2, 28, true, [](const int* d) { return d[0] + d[1] + d[2]; });
}

bool SumTailFilter(Run& r) {
    return featureFilter(r, 2, 4, 10, false, [](const int* d) { return (d[0] + d[1] + d[2]) % 10; });
}

bool SpanFilter(Run& r) {
    return featureFilter(r, 3, 6, 10, false, [](const int* d) { return maxOf(d) - minOf(d); });
}

bool MaxDigitFilter(Run& r) { return featureFilter(r, 5, 14, 10, false, maxOf); }

bool MinDigitFilter(Run& r) { return featureFilter(r, 6, 16, 10, false, minOf); }

bool BankerFilter(Run& r) {
    auto& box = r.box(11);
    if (IsBlank(box.text())) return false;
    // A hit range keeps the numbers in range whichever option the person chose: "保留" is selected
    // for the run and the pair gets its former choice back at the end.
    bool ranged = box.text().find("最") != std::string::npos;
    bool keptBefore = r.option(0).value();
    if (ranged) {
        SetOption(r, 0, true);
        SetOption(r, 1, false);
    }
    ConditionValue value = ReadConditionValue(box.text());
    // Each listed digit counts on its own: a digit listed twice counts twice.
    std::array<int, 10> listed{};
    for (char c : value.valuePart)
        if (c >= '0' && c <= '9') ++listed[static_cast<std::size_t>(c - '0')];
    bool keep = r.option(0).value();
    FilterPass(r, keep, [&](const int* d) {
        long count = listed[static_cast<std::size_t>(d[0])];
        if (d[1] != d[0]) count += listed[static_cast<std::size_t>(d[1])];
        if (d[2] != d[0] && d[2] != d[1]) count += listed[static_cast<std::size_t>(d[2])];
        return value.hasRange ? value.inRange(count) : count >= 1;
    });
    r.ctx.silentGroup6List = r.new6;
    r.ctx.silentGroup3List = r.new3;
    r.ctx.silentGroup6Count = std::to_string(r.count6);
    r.ctx.silentGroup3Count = std::to_string(r.count3);
    if (ranged) {
        SetOption(r, 0, keptBefore);
        SetOption(r, 1, !keptBefore);
    }
    return true;
}

bool BigDigitCountFilter(Run& r) {
    return countFilter(r, 6, 22, {false, false, false, false, false, true, true, true, true, true});
}

bool EvenDigitCountFilter(Run& r) {
    return countFilter(r, 7, 24, {true, false, true, false, true, false, true, false, true, false});
}

bool PrimeDigitCountFilter(Run& r) {
    // 1 counts as prime here.
    return countFilter(r, 8, 26, {false, true, true, true, false, true, false, true, false, false});
}

}  // namespace filter::detail
