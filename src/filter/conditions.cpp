#include "filter/conditions.h"

#include <algorithm>

#include "app/program.h"
#include "filter/condition_steps.h"
#include "numbers/undo.h"

namespace filter {

using namespace detail;

namespace {

// FilterConditionTable: the apply-button indexes that have a step.
constexpr TableRow kTable[] = {
    {0, {"BankerFilter", EntryKind::Filtering}, BankerFilter},
    {1, {"SumFilter", EntryKind::Filtering}, SumFilter},
    {2, {"SumTailFilter", EntryKind::Filtering}, SumTailFilter},
    {3, {"SpanFilter", EntryKind::Filtering}, SpanFilter},
    {4, {"BigDigitCountFilter", EntryKind::Filtering}, BigDigitCountFilter},
    {5, {"EvenDigitCountFilter", EntryKind::Filtering}, EvenDigitCountFilter},
    {6, {"PairFilter", EntryKind::Filtering}, PairFilter},
    {7, {"MaxDigitFilter", EntryKind::Filtering}, MaxDigitFilter},
    {8, {"MinDigitFilter", EntryKind::Filtering}, MinDigitFilter},
    {9, {"SumTailSpanFilter", EntryKind::Filtering}, SumTailSpanFilter},
    {11, {"PrimeDigitCountFilter", EntryKind::Filtering}, PrimeDigitCountFilter},
    {12, {"BankerGroupAdd", EntryKind::ListManagement}, BankerGroupAdd},
    {15, {"SingleNumbersFilter", EntryKind::Filtering}, SingleNumbersFilter},
    {18, {"BankerGroupRemove", EntryKind::ListManagement}, BankerGroupRemove},
    {19, {"BankerGroupsFilter", EntryKind::Filtering}, BankerGroupsFilter},
    {20, {"BankerGroupClear", EntryKind::ListManagement}, BankerGroupClear},
    {21, {"DigitGroupsAdd", EntryKind::ListManagement}, ListConditionEntry},
    {22, {"DecompositionAdd", EntryKind::ListManagement}, ListConditionEntry},
    {23, {"PairSumDiffAdd", EntryKind::ListManagement}, ListConditionEntry},
    {24, {"JunkCompoundAdd", EntryKind::ListManagement}, ListConditionEntry},
    {25, {"DecompositionRemove", EntryKind::ListManagement}, ListConditionEntry},
    {27, {"DecompositionClear", EntryKind::ListManagement}, ListConditionEntry},
    {28, {"PairSumDiffRemove", EntryKind::ListManagement}, ListConditionEntry},
    {30, {"PairSumDiffClear", EntryKind::ListManagement}, ListConditionEntry},
    {31, {"JunkCompoundRemove", EntryKind::ListManagement}, ListConditionEntry},
    {33, {"JunkCompoundClear", EntryKind::ListManagement}, ListConditionEntry},
    {34, {"UnplacedPairAdd", EntryKind::ListManagement}, ListConditionEntry},
    {35, {"UnplacedPairRemove", EntryKind::ListManagement}, ListConditionEntry},
    {37, {"UnplacedPairClear", EntryKind::ListManagement}, ListConditionEntry},
    {38, {"DigitGroupsRemove", EntryKind::ListManagement}, ListConditionEntry},
    {40, {"DigitGroupsClear", EntryKind::ListManagement}, ListConditionEntry},
};

const TableRow* findRow(int index) {
    for (const TableRow& row : kTable)
        if (row.index == index) return &row;
    return nullptr;
}

// The end step: the lists, then (outside the tolerance run) the captions and one undo step. A
// nested run writes nothing: its caller reads the silent results.
void endStep(Run& r, const TableRow& row) {
    if (row.entry.kind == EntryKind::ListManagement || r.ctx.nestedConditionActive) return;
    r.list6().setText(r.new6);
    r.list3().setText(r.new3);
    if (r.ctx.toleranceRunActive) return;
    r.form.get<forms::Label>("Label22", 3).setCaption(Group6CountCaption(r.count6));
    r.form.get<forms::Label>("Label22", 4).setCaption(Group3CountCaption(r.count3));
    numbers::PushUndoStep(r.form, r.undo);
}

// Length of the UTF-8 character that starts with byte c (1 for a stray continuation byte).
std::size_t charLength(unsigned char c) {
    if (c >= 0xF0) return 4;
    if (c >= 0xE0) return 3;
    if (c >= 0xC0) return 2;
    return 1;
}

// The byte offset `chars` characters after pos (clamped to the end).
std::size_t advanceChars(const std::string& s, std::size_t pos, int chars) {
    for (int i = 0; i < chars && pos < s.size(); ++i) pos += charLength(static_cast<unsigned char>(s[pos]));
    return std::min(pos, s.size());
}

// The digits among the four characters that begin three characters after `at` (right after
// "最少出" or "最多出"), as a decimal number; 0 without a digit.
long boundAfter(const std::string& s, std::size_t at) {
    std::size_t from = advanceChars(s, at, 3);
    std::size_t to = advanceChars(s, from, 4);
    long v = 0;
    for (std::size_t i = from; i < to; ++i)
        if (s[i] >= '0' && s[i] <= '9') v = v * 10 + (s[i] - '0');
    return v;
}

}  // namespace

namespace detail {

bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

ConditionValue ReadConditionValue(const std::string& text) {
    ConditionValue v;
    std::size_t most = text.find("最");
    if (most == std::string::npos) {
        v.valuePart = text;
        v.highestOpen = true;
        return v;
    }
    v.hasRange = true;
    v.valuePart = text.substr(0, most);
    // A text with "最" but without "最少" has no lower bound, and without "最多" no upper bound.
    std::size_t least = text.find("最少");
    if (least != std::string::npos) v.lowest = boundAfter(text, least);
    std::size_t upper = text.find("最多");
    if (upper != std::string::npos)
        v.highest = boundAfter(text, upper);
    else
        v.highestOpen = true;
    return v;
}

}  // namespace detail

const ConditionEntry* FindConditionEntry(int index) {
    const TableRow* row = findRow(index);
    return row ? &row->entry : nullptr;
}

std::string Group6CountCaption(int count) { return "本次预测组选6数据总共有" + std::to_string(count) + "注"; }
std::string Group3CountCaption(int count) { return "本次预测组选3数据总共有" + std::to_string(count) + "注"; }

void ApplyCondition(forms::Form& form, numbers::UndoHistory& undo, RunContext& ctx, int index) {
    // The value picker is built anew for each opening, so there is never a loaded one to close.
    // A button without a step does nothing: reading it as an empty run would empty both lists.
    const TableRow* row = findRow(index);
    if (!row) return;
    Run r{form, undo, ctx, index, {}, {}, 0, 0};
    if (!row->step(r)) return;
    endStep(r, *row);
}

std::shared_ptr<FilterState> bindConditionHandlers(app::Program& p) {
    auto state = std::make_shared<FilterState>();
    p.form1.on("Command22", forms::Event::Click,
               [&p, state](forms::EventArgs& e) { ApplyCondition(e.form, p.session.undo, state->run, e.index); });
    p.form1.on("Text5", forms::Event::Click,
               [state](forms::EventArgs& e) { PickConditionValue(e.form, state->picker, e.index); });
    return state;
}

}  // namespace filter
