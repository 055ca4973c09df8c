#include "filter/list_conditions.h"

#include <optional>
#include <string>

#include "app/form1.h"
#include "filter/condition_steps.h"
#include "forms/host.h"
#include "platform/vb.h"

namespace filter {

using namespace forms;

namespace {

enum class Op { Add, Remove, Clear };

// The lists, their entries and the message of a remove without a selection.
struct ListEntries {
    int list;  // List5 index
    int add, remove, clear;
    const char* noSelection;
};

constexpr ListEntries kLists[] = {
    {0, 22, 25, 27, "请先选择要删除的分解式"},         {1, 23, 28, 30, "请先选择左边列表上要删除的条件"},
    {2, 24, 31, 33, "请先选择要删除的复式"},           {3, 34, 35, 37, "请先选择左边列表上要删除的条件"},
    {4, 21, 38, 40, "请先选择左边列表上要删除的条件"},
};

const ListEntries* entriesOf(int index, Op& op) {
    for (const ListEntries& e : kLists) {
        if (index == e.add)
            op = Op::Add;
        else if (index == e.remove)
            op = Op::Remove;
        else if (index == e.clear)
            op = Op::Clear;
        else
            continue;
        return &e;
    }
    return nullptr;
}

void inform(Form& f, const char* text) { f.host().message(text, Buttons::OK, Icon::Information); }

TextBox& box(Form& f, int n) { return app::conditionValueBox(f, n); }

std::string keepOrDelete(Form& f, int keepOption) {
    return app::keepDeleteOption(f, keepOption).value() ? " 保留" : " 删除";
}

// Each add checks its boxes, then returns the line to append, or nothing after a refusal. An empty
// box is one whose text is empty: blanks count as content unless said otherwise.
std::optional<std::string> decompositionLine(Form& f) {
    if (box(f, 12).text().empty() || box(f, 0).text().empty()) {
        inform(f, "请输入分解式");
        return std::nullopt;
    }
    return box(f, 12).text() + "--" + box(f, 0).text();
}

std::optional<std::string> pairSumDiffLine(Form& f) {
    if (box(f, 13).text().empty()) {
        inform(f, "请先输入条件");
        return std::nullopt;
    }
    return f.control("Combo7", 12).text() + platform::Trim(box(f, 13).text()) + keepOrDelete(f, 31);
}

std::optional<std::string> junkCompoundLine(Form& f) {
    if (box(f, 14).text().empty()) {
        inform(f, "请先输入复式");
        return std::nullopt;
    }
    std::string line = platform::Trim(box(f, 14).text());
    if (line.empty()) return std::nullopt;  // only blanks: nothing added, nothing said
    return line;
}

std::optional<std::string> unplacedPairLine(Form& f) {
    if (box(f, 10).text().empty()) {
        inform(f, "请先输入两码");
        return std::nullopt;
    }
    return box(f, 10).text() + keepOrDelete(f, 41);
}

// Every digit must occur somewhere in the three groups; repeats and other characters are accepted.
// The first missing digit is reported, once.
std::optional<std::string> digitGroupLine(Form& f) {
    if (box(f, 22).text().empty() || box(f, 23).text().empty() || box(f, 24).text().empty()) {
        inform(f, "请输入断组数据");
        return std::nullopt;
    }
    std::string line = box(f, 22).text() + "-" + box(f, 23).text() + "-" + box(f, 24).text();
    for (char d = '0'; d <= '9'; ++d)
        if (line.find(d) == std::string::npos) {
            inform(f, "断组数据应该包括数组0-9,十个数齐全");
            return std::nullopt;
        }
    return line;
}

void clearBoxes(Form& f, std::initializer_list<int> boxes, int focus) {
    for (int n : boxes) box(f, n).setText("");
    if (focus >= 0) f.setFocus(&box(f, focus));
}

void add(Form& f, const ListEntries& e) {
    std::optional<std::string> line;
    switch (e.list) {
        case 0: line = decompositionLine(f); break;
        case 1: line = pairSumDiffLine(f); break;
        case 2: line = junkCompoundLine(f); break;
        case 3: line = unplacedPairLine(f); break;
        case 4: line = digitGroupLine(f); break;
    }
    if (!line) return;
    f.get<ListBox>("List5", e.list).addItem(*line);
    switch (e.list) {
        case 0: clearBoxes(f, {12, 0}, 12); break;
        case 2: clearBoxes(f, {14}, 14); break;
        case 4: clearBoxes(f, {22, 23, 24}, -1); break;
        default: break;  // the boxes stay
    }
}

}  // namespace

bool IsListConditionEntry(int index) {
    Op op;
    return entriesOf(index, op) != nullptr;
}

void RunListConditionEntry(Form& f, int index) {
    Op op;
    const ListEntries* e = entriesOf(index, op);
    if (!e) return;
    auto& list = f.get<ListBox>("List5", e->list);
    switch (op) {
        case Op::Add: add(f, *e); break;
        case Op::Remove:
            if (list.listIndex() < 0)
                inform(f, e->noSelection);
            else
                list.removeItem(list.listIndex());
            break;
        case Op::Clear: list.clear(); break;
    }
}

namespace detail {

bool ListConditionEntry(Run& r) {
    RunListConditionEntry(r.form, r.index);
    return false;  // the current lists, captions and undo history stay
}

}  // namespace detail

}  // namespace filter
