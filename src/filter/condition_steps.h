// Inside the condition filter: one run of ApplyCondition, the steps of the entries and the pieces
// they share (reading a value text, walking a list in numbers of three digits, the filtering pass).
#pragma once

#include <string>
#include <utility>

#include "filter/conditions.h"
#include "forms/form.h"

namespace filter::detail {

// One run: what it works on and the two new texts with their counts, empty and 0 at its start.
struct Run {
    forms::Form& form;
    numbers::UndoHistory& undo;
    RunContext& ctx;
    int index;
    std::string new6;
    std::string new3;
    int count6 = 0;
    int count3 = 0;

    forms::TextBox& box(int n) const { return form.get<forms::TextBox>("Text5", n); }
    forms::OptionButton& option(int n) const { return form.get<forms::OptionButton>("Option7", n); }
    forms::ComboBox& combo(int n) const { return form.get<forms::ComboBox>("Combo7", n); }
    forms::TextBox& list6() const { return form.get<forms::TextBox>("Text1"); }
    forms::TextBox& list3() const { return form.get<forms::TextBox>("Text2"); }
};

// A step of an entry: true goes on to the end step, false ends the run here.
using Step = bool (*)(Run&);

struct TableRow {
    int index;
    ConditionEntry entry;
    Step step;
};

// ---- the steps ------------------------------------------------------------------------------
bool BankerFilter(Run& r);           // 0
bool SumFilter(Run& r);              // 1
bool SumTailFilter(Run& r);          // 2
bool SpanFilter(Run& r);             // 3
bool BigDigitCountFilter(Run& r);    // 4
bool EvenDigitCountFilter(Run& r);   // 5
bool PairFilter(Run& r);             // 6
bool MaxDigitFilter(Run& r);         // 7
bool MinDigitFilter(Run& r);         // 8
bool SumTailSpanFilter(Run& r);      // 9
bool PrimeDigitCountFilter(Run& r);  // 11
bool BankerGroupAdd(Run& r);         // 12
bool SingleNumbersFilter(Run& r);    // 15
bool BankerGroupRemove(Run& r);      // 18
bool BankerGroupsFilter(Run& r);     // 19
bool BankerGroupClear(Run& r);       // 20
bool ListConditionEntry(Run& r);     // 21 to 40: the list conditions (list_conditions.h)

// The banker-group line of a picker answer: "1,3,5,容错1-2" gives "135  最少出1个最多出2个".
std::string BankerGroupLine(const std::string& answer);

// ---- shared pieces --------------------------------------------------------------------------

// True when the text is empty or holds only blanks.
bool IsBlank(const std::string& text);

// A condition value text as entries 0 and 6 read it.
struct ConditionValue {
    bool hasRange = false;     // the text contains "最"
    std::string valuePart;     // the text before the first "最" (the whole text without a range)
    long lowest = 0;           // a: the digits of the four characters after "最少出"; 0 without any
    long highest = 0;          // b: likewise after "最多出"
    bool highestOpen = false;  // no "最多" at all: no upper bound
    bool inRange(long count) const { return lowest <= count && (highestOpen || count <= highest); }
};
ConditionValue ReadConditionValue(const std::string& text);

// Calls f(d) for each number of a list: its digits cut into groups of three from the first digit,
// d the three digit values as they stand. A last group of one or two digits is dropped.
template <class F>
void ForEachNumber(const std::string& list, F&& f) {
    int d[3];
    int n = 0;
    for (char c : list) {
        if (c < '0' || c > '9') continue;
        d[n++] = c - '0';
        if (n == 3) {
            f(static_cast<const int*>(d));
            n = 0;
        }
    }
}

// The number of digit characters of a text.
inline std::size_t CountDigits(const std::string& text) {
    std::size_t n = 0;
    for (char c : text) n += c >= '0' && c <= '9';
    return n;
}

// Appends the three digits and one blank.
inline void AppendNumber(std::string& out, const int* d) {
    out += static_cast<char>('0' + d[0]);
    out += static_cast<char>('0' + d[1]);
    out += static_cast<char>('0' + d[2]);
    out += ' ';
}

// The filtering pass: the 组六 side from Text1, then the 组三 side from Text2; a number stays when
// hit(d) equals keep. The kept numbers keep their digits as they stand.
template <class Hit>
void FilterPass(Run& r, bool keep, Hit&& hit) {
    const std::string& six = r.list6().text();
    const std::string& three = r.list3().text();
    r.new6.reserve(six.size());
    r.new3.reserve(three.size());
    ForEachNumber(six, [&](const int* d) {
        if (hit(d) == keep) {
            AppendNumber(r.new6, d);
            ++r.count6;
        }
    });
    ForEachNumber(three, [&](const int* d) {
        if (hit(d) == keep) {
            AppendNumber(r.new3, d);
            ++r.count3;
        }
    });
}

// The three digits sorted ascending, as a code 0 to 999 (the group form).
inline int GroupCode(const int* d) {
    int a = d[0], b = d[1], c = d[2];
    if (a > b) std::swap(a, b);
    if (b > c) std::swap(b, c);
    if (a > b) std::swap(a, b);
    return a * 100 + b * 10 + c;
}

// Makes the option the selected one of its pair or clears it, as code does: selecting raises its
// Click when the selection changes.
inline void SetOption(Run& r, int index, bool on) { r.option(index).setValue(on); }

}  // namespace filter::detail
