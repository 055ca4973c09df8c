// The banker groups "多组胆码容错": lines of banker digits, each with an optional hit range of its
// own, collected in List2; the filter keeps the numbers that a number of lines within the range
// Combo7(9) .. Combo7(10) hit, each line evaluated by a nested run of the banker condition.
#include <bitset>
#include <vector>

#include "filter/condition_steps.h"
#include "filter/tolerance.h"
#include "filter/value_picker.h"
#include "forms/host.h"
#include "platform/vb.h"

namespace filter::detail {

namespace {

constexpr int kBankerBox = 11, kBankerKeep = 0, kBankerDelete = 1;

forms::ListBox& bankerGroupList(const Run& r) { return r.form.get<forms::ListBox>("List2"); }

void replaceAll(std::string& s, const std::string& from, const std::string& to) {
    std::size_t pos = 0;
    while ((pos = s.find(from, pos)) != std::string::npos) {
        s.replace(pos, from.size(), to);
        pos += to.size();
    }
}

void refuse(const Run& r, const char* text) { r.form.host().message(text, forms::Buttons::OK, forms::Icon::Critical); }

// The group forms of the numbers a line hit: the digits of the nested run's two silent lists,
// cut into groups of three and sorted.
std::bitset<1000> lineResult(const RunContext& ctx) {
    std::bitset<1000> hit;
    ForEachNumber(ctx.silentGroup6List + ctx.silentGroup3List,
                  [&](const int* d) { hit.set(static_cast<std::size_t>(GroupCode(d))); });
    return hit;
}

}  // namespace

// A picker answer "1,3,5,容错1-2" becomes the line "135  最少出1个最多出2个"; "1,3,5," becomes "135".
std::string BankerGroupLine(const std::string& answer) {
    std::string line = HitRangeWording(answer);
    replaceAll(line, ",", "");
    replaceAll(line, "最少出", "  最少出");
    return line;
}

bool BankerGroupAdd(Run& r) {
    PickerState own;
    PickerState& picker = r.ctx.picker ? *r.ctx.picker : own;
    picker.mode = 11;
    ShowValuePicker(r.form, picker);
    if (picker.result.empty()) return false;
    auto& scratch = r.box(100);
    scratch.setText(BankerGroupLine(picker.result));
    bankerGroupList(r).addItem(scratch.text());
    return true;
}

bool BankerGroupRemove(Run& r) {
    auto& list = bankerGroupList(r);
    if (list.listIndex() >= 0) list.removeItem(list.listIndex());
    return true;
}

bool BankerGroupClear(Run& r) {
    bankerGroupList(r).clear();
    return true;
}

bool BankerGroupsFilter(Run& r) {
    if (r.list6().text().empty() && r.list3().text().empty()) return false;
    const std::vector<std::string> lines = bankerGroupList(r).items();
    if (lines.empty()) return false;
    const double n = static_cast<double>(lines.size());
    const double lowest = platform::Val(r.combo(9).text());
    const double highest = platform::Val(r.combo(10).text());
    if (highest > n || lowest > n) {
        refuse(r, "容错数量不可以大于输入的胆码组数据");
        return false;
    }
    if (highest < lowest) {
        refuse(r, "左边的容错数量不可以大于右边的容错数量");
        return false;
    }

    // Every line is a banker condition of its own, run silently against the same current lists.
    // Any number of lines is evaluated.
    auto& box = r.box(kBankerBox);
    const std::string savedText = box.text();
    const bool savedKeep = r.option(kBankerKeep).value();
    std::vector<std::bitset<1000>> results;
    results.reserve(lines.size());
    for (const std::string& line : lines) {
        box.setText(line);
        SetOption(r, kBankerKeep, true);
        {
            RunFlag nested(r.ctx.nestedConditionActive);
            ApplyCondition(r.form, r.undo, r.ctx, 0);
        }
        results.push_back(lineResult(r.ctx));
    }

    // A number is looked up as it stands in the list; the results hold group forms.
    auto pass = [&](const std::string& list, std::string& out, int& count) {
        ForEachNumber(list, [&](const int* d) {
            std::size_t code = static_cast<std::size_t>(d[0] * 100 + d[1] * 10 + d[2]);
            int lineHits = 0;
            for (const auto& hit : results) lineHits += hit.test(code);
            if (lowest <= lineHits && lineHits <= highest) {
                AppendNumber(out, d);
                ++count;
            }
        });
    };
    pass(r.list6().text(), r.new6, r.count6);
    pass(r.list3().text(), r.new3, r.count3);

    box.setText(savedText);
    SetOption(r, kBankerKeep, savedKeep);
    SetOption(r, kBankerDelete, !savedKeep);
    return true;
}

}  // namespace filter::detail
