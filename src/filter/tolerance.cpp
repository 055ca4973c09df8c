/*
 * Shows, hides, enables and disables Form1's tolerance controls, and rewrites a value box's hit
 * range into the "最少出…个,最多出…个" wording. ToggleToleranceRange and FilterTabChanged both follow
 * whether Check1(10) is ticked. The helpers look controls up by name and index and skip any that
 * are absent, so a missing control never stops a handler. bindToleranceHandlers wires the click
 * and tab events and also sets the session's filterTabChanged hook to run FilterTabChanged.
 */
#include "filter/tolerance.h"

#include <string>

#include "app/form1.h"
#include "app/program.h"

namespace filter {

using namespace forms;
using app::findControl;

namespace {

// The tolerance boxes of the conditions that take part in a tolerance run, and the apply buttons of
// those conditions.
constexpr int kToleranceBoxes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 18};
constexpr int kApplyButtons[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 15, 19};
// Add, remove and clear of the list conditions: usable in both states.
constexpr int kListButtons[] = {12, 18, 20, 22, 25, 27, 23, 28, 30, 24, 31, 33, 34, 35, 37};

void setVisible(Form& f, const std::string& name, int index, bool v) {
    if (Control* c = f.find(name, index)) c->setVisible(v);
}

void setEnabled(Form& f, const std::string& name, int index, bool v) {
    if (Control* c = f.find(name, index)) c->setEnabled(v);
}

// A missing box counts as unticked.
bool ticked(const Form& f, int index) {
    auto* box = findControl<CheckBox>(f, "Check1", index);
    return box && box->value() != 0;
}

void replaceAll(std::string& s, const std::string& from, const std::string& to) {
    std::size_t pos = 0;
    // pos moves past the inserted text, so a replacement that itself contains `from` is not
    // matched again.
    while ((pos = s.find(from, pos)) != std::string::npos) {
        s.replace(pos, from.size(), to);
        pos += to.size();
    }
}

}  // namespace

void ToggleToleranceRange(Form& f, int index) {
    if (index != 10) return;
    bool on = ticked(f, 10);
    setVisible(f, "Combo8", 0, on);
    setVisible(f, "Label665", 4, on);
    setVisible(f, "Combo8", 1, on);
    setVisible(f, "Command4568", 0, on);
    for (int i : kToleranceBoxes) setVisible(f, "Check1", i, on);
    // While the range is on, the single-condition apply buttons are disabled.
    for (int i : kApplyButtons) setEnabled(f, "Command22", i, !on);
    setVisible(f, "Line1", -1, on);
    // The list buttons are enabled whatever the state, so toggling never leaves them disabled.
    for (int i : kListButtons) setEnabled(f, "Command22", i, true);
}

void FilterTabChanged(Form& f) {
    auto* tabs = findControl<TabStrip>(f, "XTab2");
    if (!tabs) return;
    int tab = tabs->activeTab();
    // Tabs outside 0 to 4 leave every control as it is.
    if (tab == 0) {
        setVisible(f, "Check1", 10, false);
        setVisible(f, "Combo8", 0, false);
        setVisible(f, "Combo8", 1, false);
        setVisible(f, "Line1", -1, false);
        setVisible(f, "Command4568", 0, false);
    } else if (tab >= 1 && tab <= 4) {
        setVisible(f, "Check1", 10, true);
        bool on = ticked(f, 10);
        setVisible(f, "Combo8", 0, on);
        setVisible(f, "Combo8", 1, on);
        setVisible(f, "Line1", -1, on);
        setVisible(f, "Command4568", 0, on);
    }
}

void ShowAutoTolerance(Form& f, bool show) {
    for (int k = 0; k <= 9; ++k) setVisible(f, "Check2", k, show);
    for (int k : {0, 1, 2}) setVisible(f, "Label665", k, show);
    setVisible(f, "Combo2", -1, show);
    setVisible(f, "Combo1", -1, show);
    setVisible(f, "Command20", 1, !show);
    setVisible(f, "Command20", 2, !show);
}

void SetAutoToleranceMode(Form& f, int index) {
    if (index == 1) ShowAutoTolerance(f, false);
}

std::string HitRangeWording(std::string s) {
    // First to the picker's form, then from there to the hit range.
    replaceAll(s, "最少出", "容错");
    replaceAll(s, "个,最多出", "-");
    replaceAll(s, "个", "");
    replaceAll(s, "容错", "最少出");
    replaceAll(s, "-", "个,最多出");
    if (s.find("最多") != std::string::npos) s += "个";
    return s;
}

void HitRangeRewrite(TextBox& box) {
    box.setText(HitRangeWording(box.text()));
    box.setToolTip(box.text());
}

void RefreshHitRangeText(Form& f, int index) {
    // Indexes 0 and 1 map to box 11, and indexes 12 and 13 to box 4. Any other index returns
    // without a change.
    int box = index == 0 || index == 1 ? 11 : index == 12 || index == 13 ? 4 : -1;
    if (box < 0) return;
    if (auto* b = findControl<TextBox>(f, "Text5", box)) HitRangeRewrite(*b);
}

void bindToleranceHandlers(app::Program& p) {
    p.form1.on("Check1", Event::Click, [](EventArgs& e) { ToggleToleranceRange(e.form, e.index); });
    p.form1.on("XTab2", Event::TabSwitched, [](EventArgs& e) { FilterTabChanged(e.form); });
    p.form1.on("Option7", Event::Click, [](EventArgs& e) { RefreshHitRangeText(e.form, e.index); });
    p.form1.on("Option5", Event::Click, [](EventArgs& e) { SetAutoToleranceMode(e.form, e.index); });
    // The hook lets session code outside this form's events refresh the tab-dependent controls.
    p.session.hooks.filterTabChanged = [&p] { FilterTabChanged(p.form1); };
}

}  // namespace filter
