/*
 * Builds and runs the modal value picker. BuildValuePicker lays out a check-style value list, a
 * hit-range frame with two combos, a quick two-digit selection frame and five buttons, and binds
 * handlers that share state and a confirmed flag. ShowValuePicker makes a fresh form, builds it
 * and shows it modally. On Load, load fills the list for state.mode, and on OK, confirm writes the
 * answer into state.result. The Unload handler clears result unless confirm ran to its end, so a
 * close by any other route leaves an empty answer.
 */
#include "filter/value_picker.h"

#include <memory>

#include "forms/host.h"
#include "platform/vb.h"

namespace filter {

using namespace forms;

namespace {

constexpr double kWidth = 7020, kHeight = 7140;

// Meant for 0 to 99 only: 7 gives "07" and 27 gives "27".
std::string twoDigits(int v) { return {static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10)}; }

// Both ends are included: range(0, 27, true) gives "00" to "27", and range(0, 30, false) gives "0"
// to "30".
std::vector<std::string> range(int from, int to, bool padded) {
    std::vector<std::string> out;
    for (int v = from; v <= to; ++v) out.push_back(padded ? twoDigits(v) : std::to_string(v));
    return out;
}

// The two-digit sums 0 to 27 for which keep(v) holds.
template <class Keep>
std::vector<std::string> sums(Keep keep) {
    std::vector<std::string> out;
    // All 28 sums are tested and only those that keep accepts stay in the result, in ascending
    // order.
    for (int v = 0; v <= 27; ++v)
        if (keep(v)) out.push_back(twoDigits(v));
    return out;
}

// Mode 15: the sums a kind of digit can give.
std::vector<std::string> kindValues(const std::string& kind) {
    // The kind text must match exactly, and any other text gives an empty list. For 奇数和 the even
    // sums 20 to 26 are dropped, which leaves 24 of the 28 sums.
    if (kind == "奇数和") return sums([](int v) { return !(v >= 20 && v <= 26 && v % 2 == 0); });
    if (kind == "偶数和") return sums([](int v) { return v % 2 == 0 && v <= 24; });
    if (kind == "大数和") return sums([](int v) { return v == 0 || v >= 5; });
    if (kind == "小数和") return sums([](int v) { return v <= 12; });
    if (kind == "质数和") return sums([](int v) { return v <= 17 || v == 19 || v == 21; });
    if (kind == "合数和")
        return sums([](int v) { return v == 0 || v == 4 || v == 6 || v == 8 || v == 9 || v == 10 || v >= 12; });
    return {};
}

// In every other mode Check1 stays disabled and, on a freshly built dialog, unticked, so no range
// is ever appended to the answer.
bool offersRange(int mode) { return mode == 4 || mode == 10 || mode == 11 || mode == 13; }

// A view of the dialog's controls by name; it holds a reference and is valid only while dlg lives.
struct Dialog {
    Form& dlg;
    ListBox& values() const { return dlg.get<ListBox>("List1"); }
    ComboBox& lowest() const { return dlg.get<ComboBox>("Combo1"); }
    ComboBox& highest() const { return dlg.get<ComboBox>("Combo2"); }
    CheckBox& useRange() const { return dlg.get<CheckBox>("Check1"); }
};

void load(Form& dlg, const Form& form1, const PickerState& state) {
    Dialog d{dlg};
    // Frame3 is hidden on every load, and only modes 4 and 10 show it again below.
    dlg.get<Frame>("Frame3").setVisible(false);
    // Centred over the main window, 1500 twips below its top edge.
    dlg.move(form1.left() + (form1.width() - dlg.width()) / 2, form1.top() + 1500, dlg.width(), dlg.height());
    // The outer panel is stretched over the whole dialog, and the two inner frames are kept 100
    // twips narrower than it.
    dlg.get<Frame>("jcFrames1").move(0, 0, dlg.width(), dlg.height());
    for (const char* frame : {"Frame1", "Frame2"}) dlg.get<Frame>(frame).setWidth(dlg.width() - 100);
    if (state.mode == 0) return;  // no caller opens mode 0: it offers an empty list

    d.values().clear();
    // Both combos offer "0" to "30" and start at "0", so a range that is ticked but left unchanged
    // reads 容错0-0.
    for (ComboBox* c : {&d.lowest(), &d.highest()}) {
        c->setItems(range(0, 30, false));
        c->setListIndex(0);
    }
    // Modes 4 and 10 copy the hidden List2, which holds PairCodes, which is the same list
    // PickerValues gives for those modes.
    if (state.mode == 4 || state.mode == 10) {
        d.values().setItems(dlg.get<ListBox>("List2").items());
        dlg.get<Frame>("Frame3").setVisible(true);
    } else {
        // When form1 has no Combo7(20), the kind is empty and mode 15 offers nothing.
        const std::string kind = form1.has("Combo7", 20) ? form1.get<ComboBox>("Combo7", 20).text() : std::string();
        d.values().setItems(PickerValues(state.mode, kind));
    }
    d.useRange().setEnabled(offersRange(state.mode));
}

void quickSelect(Form& dlg) {
    Dialog d{dlg};
    const std::string& typed = dlg.get<TextBox>("Text1").text();
    ListBox& list = d.values();
    // All ticks are cleared first, so each click reflects only the current text.
    for (int i = 0; i < list.listCount(); ++i) list.setSelected(i, false);
    for (int i = 0; i < list.listCount(); ++i) {
        const std::string item = list.item(i);
        if (item.size() != 2) continue;
        const std::string reversed{item[1], item[0]};
        // The text is searched for each item and for its reversal, and separators are never
        // parsed. For "21,36" this ticks "12" and "36", and "213" would tick both "12" and "13".
        if (typed.find(item) != std::string::npos || typed.find(reversed) != std::string::npos)
            list.setSelected(i, true);
    }
    // The message appears even when nothing matched.
    dlg.host().message("已选择成功,请点击确定", Buttons::OK, Icon::Information);
}

// OK: the ticked values in list order, each followed by ",", and the range when it is used.
void confirm(Form& dlg, PickerState& state, bool& confirmed) {
    Dialog d{dlg};
    ListBox& list = d.values();
    bool any = false;
    // With nothing ticked the dialog stays open and state is left untouched.
    for (int i = 0; i < list.listCount(); ++i) any = any || list.selected(i);
    if (!any) {
        dlg.host().message("请选择数据", Buttons::OK, Icon::Critical);
        return;
    }
    state.count = 0;
    std::string answer;
    for (int i = 0; i < list.listCount(); ++i) {
        if (!list.selected(i)) continue;
        // Each value is followed by a comma, so ticks on 3, 5 and 8 give "3,5,8,".
        answer += list.item(i) + ",";
        ++state.count;
    }
    if (d.useRange().value() == 1) {
        const double a = platform::Val(d.lowest().text()), b = platform::Val(d.highest().text());
        // The count is checked first. With 3 values ticked, 1-2 passes, while 5-2 is refused with
        // the count message, not the order message.
        if (a > state.count || b > state.count) {
            dlg.host().message("容错数不能大于选择数", Buttons::OK, Icon::Critical);
            return;
        }
        if (b < a) {
            dlg.host().message("最小错不能大于最大错", Buttons::OK, Icon::Critical);
            return;
        }
        // The combo texts are appended exactly as shown, giving for example "3,5,8,容错1-2".
        answer += "容错" + d.lowest().text() + "-" + d.highest().text();
    }
    // Both the flag and the result are set before unload(), so the Unload handler, which clears
    // result while the flag is false, leaves this answer in place.
    confirmed = true;
    state.result = answer;
    dlg.unload();
}

}  // namespace

const std::vector<std::string>& PairCodes() {
    // The list is built once, on first use: 45 ascending pairs "01" to "89", then the 10 doubles
    // "00" to "99", for 55 items.
    static const std::vector<std::string> codes = [] {
        std::vector<std::string> out;
        for (int x = 0; x <= 9; ++x)
            for (int y = x + 1; y <= 9; ++y) out.push_back({static_cast<char>('0' + x), static_cast<char>('0' + y)});
        for (int x = 0; x <= 9; ++x) out.push_back({static_cast<char>('0' + x), static_cast<char>('0' + x)});
        return out;
    }();
    return codes;
}

std::vector<std::string> PickerValues(int mode, const std::string& kindText) {
    switch (mode) {
        // Mode 1 gives 28 padded sums. Modes 2, 3, 5, 6, 11 and 13 give the digits "0" to "9", and
        // mode 7 gives "00" to "09".
        case 1: return range(0, 27, true);
        case 2:
        case 3:
        case 5:
        case 6:
        case 11:
        case 13: return range(0, 9, false);
        case 4:
        case 10: return PairCodes();
        case 7: return range(0, 9, true);
        // These codes have three characters, so quickSelect, which only looks at two-character
        // items, never ticks them.
        case 8: return {"000", "001", "011", "002", "012", "022", "111", "112", "122", "222"};
        case 15: return kindValues(kindText);
        default: return {};
    }
}

void BuildValuePicker(Form& dlg, const Form& form1, PickerState& state) {
    dlg.setCaption("请选择数据");
    dlg.setFixedDialog(true);
    dlg.move(0, 0, kWidth, kHeight);
    auto& panel = dlg.add<Frame>("jcFrames1");
    panel.setCaption("请选择数据      ");
    panel.move(0, 0, kWidth, kHeight);

    auto& values = dlg.add<Frame>("Frame1", -1, &panel);
    values.move(60, 300, kWidth - 100, 3300);
    auto& list = dlg.add<ListBox>("List1", -1, &values);
    list.setCheckStyle(true);
    list.setColumns(7);
    list.move(60, 240, kWidth - 340, 2960);

    auto& range = dlg.add<Frame>("Frame2", -1, &panel);
    range.setCaption("容错");
    range.move(60, 3660, kWidth - 100, 660);
    auto& use = dlg.add<CheckBox>("Check1", -1, &range);
    use.setCaption("使用容错");
    use.move(120, 280, 1300, 255);
    auto& lowest = dlg.add<ComboBox>("Combo1", -1, &range);
    // Style 2 limits each combo to its items. Both combos stay disabled until the Check1 handler
    // enables them.
    lowest.setStyle(2);
    lowest.move(1500, 240, 900, 300);
    lowest.setEnabled(false);
    auto& dash = dlg.add<Label>("Label2", -1, &range);
    dash.setCaption("---");
    dash.move(2480, 280, 400, 255);
    auto& highest = dlg.add<ComboBox>("Combo2", -1, &range);
    highest.setStyle(2);
    highest.move(2960, 240, 900, 300);
    highest.setEnabled(false);

    auto& quick = dlg.add<Frame>("Frame3", -1, &panel);
    quick.setCaption("不定位两码快速选择");
    quick.move(60, 4380, kWidth - 100, 1500);
    auto& hint = dlg.add<Label>("Label1", -1, &quick);
    hint.setCaption("不定位两码快速选择,请在下面的框内输入两码,用逗号或空格分格 例如 21,36,56 ");
    hint.move(120, 260, kWidth - 340, 255);
    auto& typed = dlg.add<TextBox>("Text1", -1, &quick);
    typed.setMultiLine(true);
    typed.setScrollBars(true);
    typed.move(120, 580, kWidth - 1700, 820);
    auto& select = dlg.add<CommandButton>("Command3", -1, &quick);
    select.setCaption("选择");
    select.move(kWidth - 1480, 580, 1240, 420);

    const std::pair<const char*, const char*> buttons[] = {
        {"Command4", "全选"}, {"Command5", "清空"}, {"Command6", "反选"}, {"Command1", "确定"}, {"Command2", "取消"}};
    // The five buttons sit in one row, 1360 twips apart, from 120 for Command4 to 5560 for
    // Command2.
    for (int i = 0; i < 5; ++i) {
        auto& b = dlg.add<CommandButton>(buttons[i].first, -1, &panel);
        b.setCaption(buttons[i].second);
        b.move(120 + i * 1360.0, 6060, 1240, 420);
    }
    // Escape presses Command2, which cancels the dialog.
    dlg.get<CommandButton>("Command2").setCancel(true);
    auto& codes = dlg.add<ListBox>("List2", -1, &panel);
    codes.setItems(PairCodes());
    codes.setVisible(false);
    codes.move(120, 6540, 600, 300);

    // The flag is shared by the Load, Unload and OK handlers, each of which owns a copy of the
    // pointer. Load resets it, so each showing starts unconfirmed.
    auto confirmed = std::make_shared<bool>(false);
    // form1 and state are captured by reference, so both must outlive the dialog. ShowValuePicker
    // ensures this by keeping dlg local and modal.
    dlg.onForm(Event::Load, [&form1, &state, confirmed](EventArgs& e) {
        *confirmed = false;
        load(e.form, form1, state);
    });
    dlg.onForm(Event::Unload, [&state, confirmed](EventArgs&) {
        if (!*confirmed) state.result.clear();
    });
    dlg.on("Check1", Event::Click, [](EventArgs& e) {
        bool on = e.form.get<CheckBox>("Check1").value() == 1;
        e.form.get<ComboBox>("Combo1").setEnabled(on);
        e.form.get<ComboBox>("Combo2").setEnabled(on);
    });
    // Sets each item's tick from its current tick: Command4 ticks all items, Command5 clears them
    // and Command6 inverts them.
    auto bulk = [](Form& f, auto tick) {
        ListBox& l = f.get<ListBox>("List1");
        for (int i = 0; i < l.listCount(); ++i) l.setSelected(i, tick(l.selected(i)));
    };
    dlg.on("Command4", Event::Click, [bulk](EventArgs& e) { bulk(e.form, [](bool) { return true; }); });
    dlg.on("Command5", Event::Click, [bulk](EventArgs& e) { bulk(e.form, [](bool) { return false; }); });
    dlg.on("Command6", Event::Click, [bulk](EventArgs& e) { bulk(e.form, [](bool v) { return !v; }); });
    dlg.on("Command3", Event::Click, [](EventArgs& e) { quickSelect(e.form); });
    dlg.on("Command1", Event::Click, [&state, confirmed](EventArgs& e) { confirm(e.form, state, *confirmed); });
    // Clears count as well as result, so after Cancel the state reads empty and 0.
    dlg.on("Command2", Event::Click, [&state](EventArgs& e) {
        state.result.clear();
        state.count = 0;
        e.form.unload();
    });
}

void ShowValuePicker(Form& form1, PickerState& state) {
    Form dlg("TO852");
    // The host is set before building so that the dialog's messages go through the main window's
    // host.
    dlg.setHost(&form1.host());
    BuildValuePicker(dlg, form1, state);
    dlg.show(true);
}

}  // namespace filter
