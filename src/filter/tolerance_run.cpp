#include "filter/tolerance_run.h"

#include <bitset>
#include <optional>
#include <vector>

#include "app/form1.h"
#include "app/program.h"
#include "filter/condition_steps.h"
#include "numbers/set_engine.h"
#include "platform/vb.h"

namespace filter {

using namespace forms;

namespace {

// The entries whose value box must hold something, and that box.
int valueBoxOf(int entry) {
    switch (entry) {
        case 0: return 11;
        case 1: return 1;
        case 2: return 2;
        case 3: return 3;
        case 6: return 4;
        case 7: return 5;
        case 8: return 6;
        case 9: return 7;
        case 15: return 9;
        default: return -1;  // the count combos have no check; the banker groups have their own
    }
}

bool ticked(const Form& f, int box) {
    auto* c = app::findControl<CheckBox>(f, "Check1", box);
    return c && c->value() != 0;
}

void refuse(Form& f, const char* text, Icon icon) { f.host().message(text, Buttons::OK, icon); }

// The banker groups' own checks, made before anything runs so that the frame cannot refuse midway.
bool bankerGroupsReady(Form& f) {
    const auto& lines = app::bankerGroupList(f);
    if (lines.listCount() == 0) {
        refuse(f, "请先输入条件", Icon::Information);
        return false;
    }
    const double n = lines.listCount();
    const double lowest = platform::Val(f.control("Combo7", 9).text());
    const double highest = platform::Val(f.control("Combo7", 10).text());
    if (highest > n || lowest > n) {
        refuse(f, "容错数量不可以大于输入的胆码组数据", Icon::Critical);
        return false;
    }
    if (highest < lowest) {
        refuse(f, "左边的容错数量不可以大于右边的容错数量", Icon::Critical);
        return false;
    }
    return true;
}

struct Range {
    double lowest, highest;
};

// Step 1 and the checks: the ticked entries in run order, or nothing after a refusal.
std::optional<std::vector<int>> tickedEntries(Form& f) {
    std::vector<int> entries;
    for (const ToleranceBoxEntry& b : kToleranceBoxEntries)
        if (ticked(f, b.box)) entries.push_back(b.entry);
    if (entries.empty()) {
        refuse(f, "请先选择条件", Icon::Critical);
        return std::nullopt;
    }
    if (entries.size() == 1) {
        refuse(f, "条件不能少于2个", Icon::Critical);
        return std::nullopt;
    }
    for (int entry : entries) {
        int box = valueBoxOf(entry);
        if (box >= 0 && detail::IsBlank(app::conditionValueBox(f, box).text())) {
            refuse(f, "请先输入条件", Icon::Information);
            return std::nullopt;
        }
        if (entry == 19 && !bankerGroupsReady(f)) return std::nullopt;
    }
    return entries;
}

// A range text as a whole number: its leading number, taken to the nearest whole number.
double wholeNumber(const std::string& text) {
    return static_cast<double>(platform::RoundHalfEvenInt(platform::Val(text)));
}

std::optional<Range> toleranceRange(Form& f) {
    Range r{wholeNumber(f.control("Combo8", 0).text()), wholeNumber(f.control("Combo8", 1).text())};
    if (r.lowest > r.highest) {
        refuse(f, "最小错不能大于最大错", Icon::Critical);
        return std::nullopt;
    }
    return r;
}

// The group forms of the numbers of a text (digits in threes, a short rest dropped).
std::bitset<1000> groupForms(const std::string& text) {
    std::bitset<1000> out;
    int d[3];
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') continue;
        d[n++] = c - '0';
        if (n == 3) {
            out[static_cast<std::size_t>(detail::GroupCode(d))] = true;
            n = 0;
        }
    }
    return out;
}

// Every ticked condition runs alone on the saved lists; what it leaves is its survivor list.
std::vector<std::bitset<1000>> runConditions(Form& f, numbers::UndoHistory& undo, RunContext& ctx,
                                             const std::vector<int>& entries, const std::string& saved6,
                                             const std::string& saved3) {
    auto& list6 = app::currentGroup6List(f);
    auto& list3 = app::currentGroup3List(f);
    std::vector<std::bitset<1000>> survivors;
    survivors.reserve(entries.size());
    for (int entry : entries) {
        list6.setText(saved6);
        list3.setText(saved3);
        ApplyCondition(f, undo, ctx, entry);
        survivors.push_back(groupForms(list6.text()) | groupForms(list3.text()));
    }
    list6.setText(saved6);
    list3.setText(saved3);
    return survivors;
}

// The numbers of the saved lists that between lowest and highest survivor lists lack, over all
// group numbers with the triples, in that order: 组六 ascending, then the others.
void formResult(const std::vector<std::bitset<1000>>& survivors, const std::bitset<1000>& saved, Range range,
                std::string& new6, std::string& new3, int& count6, int& count3) {
    const std::string& universe = numbers::GroupUniverseWithTriples();
    for (std::size_t i = 0; i + 3 <= universe.size(); i += 3) {
        const int d[3] = {universe[i] - '0', universe[i + 1] - '0', universe[i + 2] - '0'};
        const std::size_t code = static_cast<std::size_t>(d[0] * 100 + d[1] * 10 + d[2]);
        if (!saved[code]) continue;
        int misses = 0;
        for (const auto& s : survivors) misses += !s[code];
        if (misses < range.lowest || misses > range.highest) continue;
        if (d[0] != d[1] && d[1] != d[2]) {
            detail::AppendNumber(new6, d);
            ++count6;
        } else {
            detail::AppendNumber(new3, d);
            ++count3;
        }
    }
}

}  // namespace

void RunTolerance(Form& f, numbers::UndoHistory& undo, RunContext& ctx, int index) {
    if (index != 0) return;
    auto& list6 = app::currentGroup6List(f);
    auto& list3 = app::currentGroup3List(f);
    if (list6.text().empty() && list3.text().empty()) return;
    const std::optional<std::vector<int>> entries = tickedEntries(f);
    if (!entries) return;
    const std::optional<Range> range = toleranceRange(f);
    if (!range) return;

    std::string new6, new3;
    int count6 = 0, count3 = 0;
    {
        RunFlag active(ctx.toleranceRunActive);
        const std::string saved6 = list6.text();
        const std::string saved3 = list3.text();
        const auto survivors = runConditions(f, undo, ctx, *entries, saved6, saved3);
        formResult(survivors, groupForms(saved6) | groupForms(saved3), *range, new6, new3, count6, count3);
        list6.setText(new6);
        list3.setText(new3);
        app::group6CountLabel(f).setCaption(Group6CountCaption(count6));
        app::group3CountLabel(f).setCaption(Group3CountCaption(count3));
    }
    numbers::PushUndoStep(f, undo);
    f.host().message("恭喜你,运算成功", Buttons::OK, Icon::Information);
}

void bindToleranceRun(app::Program& p, std::shared_ptr<FilterState> state) {
    p.form1.on("Command4568", Event::Click,
               [&p, state](EventArgs& e) { RunTolerance(e.form, p.session.undo, state->run, e.index); });
}

}  // namespace filter
