/*
 * Switches the result lists between the numbers the filters kept and the imported base numbers
 * they removed. ShowFilteredOut saves the kept lists and count captions into a ResultViewState,
 * then writes the missing base numbers and locks the filtering controls. ShowKeptNumbers restores
 * the saved text only if the lists still show exactly what the view wrote, then resets the state
 * and unlocks. bindResultViewHandlers makes one state object that both click handlers share.
 */
#include "filter/result_view.h"

#include <bitset>
#include <memory>

#include "app/form1.h"
#include "app/program.h"
#include "numbers/digits.h"

namespace filter {

using namespace forms;

namespace {

// The group forms of a list's numbers (its digits in threes, a short rest dropped).
std::bitset<1000> groupForms(const std::string& list) {
    std::bitset<1000> out;
    const std::string digits = numbers::DigitsOnly(list);
    for (std::size_t i = 0; i + 3 <= digits.size(); i += 3)
        out[static_cast<std::size_t>(std::stoi(numbers::SortDigits(digits.substr(i, 3), false)))] = true;
    return out;
}

// The numbers of the base, in group form and base order, whose group form the list lacks.
std::string missingFrom(const std::string& base, const std::string& list, int& count) {
    const std::bitset<1000> present = groupForms(list);
    const std::string digits = numbers::DigitsOnly(base);
    std::string out;
    // count is reset here, so the caller gets only this call's count.
    count = 0;
    for (std::size_t i = 0; i + 3 <= digits.size(); i += 3) {
        std::string form = numbers::SortDigits(digits.substr(i, 3), false);
        // A base number whose form is present is skipped. A form repeated in the base is written
        // once per occurrence.
        if (present[static_cast<std::size_t>(std::stoi(form))]) continue;
        out += form + " ";
        ++count;
    }
    return out;
}

// The controls the filtered-out view locks: nothing may filter, undo or leave the page meanwhile.
void lockFiltering(Form& f, bool locked) {
    // These three controls are used without a null check. The named ones below are looked up and
    // skipped when absent.
    for (Control* c : {static_cast<Control*>(&app::filterTabs(f)), static_cast<Control*>(&app::navBar(f)),
                       static_cast<Control*>(&app::undoButton(f))})
        c->setEnabled(!locked);
    for (auto [name, index] : {std::pair{"Check1", 10}, {"Combo8", 0}, {"Combo8", 1}, {"Command4568", 0}})
        if (Control* c = f.find(name, index)) c->setEnabled(!locked);
}

}  // namespace

void ShowFilteredOut(Form& f, const data::Session& s, ResultViewState& view) {
    auto& list6 = app::currentGroup6List(f);
    auto& list3 = app::currentGroup3List(f);
    // holding tells ShowKeptNumbers that saved lists exist to put back.
    view.holding = true;
    view.kept6 = list6.text();
    view.kept3 = list3.text();
    view.keptLabel6 = app::group6CountLabel(f).caption();
    view.keptLabel3 = app::group3CountLabel(f).caption();

    int count6 = 0, count3 = 0;
    // shown6 and shown3 keep exactly what was written, so the later comparison can tell whether
    // something replaced the lists in between.
    view.shown6 = missingFrom(s.importedBaseGroup6, view.kept6, count6);
    view.shown3 = missingFrom(s.importedBaseGroup3, view.kept3, count3);
    list6.setText(view.shown6);
    list3.setText(view.shown3);
    app::group6CountLabel(f).setCaption("本次预测组选6数据总共有" + std::to_string(count6) + "注");
    app::group3CountLabel(f).setCaption("本次预测组选3数据总共有" + std::to_string(count3) + "注");

    auto& detail = f.get<OptionButton>("Option6", 3);
    detail.setEnabled(false);
    f.get<OptionButton>("Option6", 2).setValue(true);
    detail.setValue(false);
    lockFiltering(f, true);
}

void ShowKeptNumbers(Form& f, ResultViewState& view) {
    auto& list6 = app::currentGroup6List(f);
    auto& list3 = app::currentGroup3List(f);
    // The saved text is restored only when it is still the view's own output. Lists written in the
    // meantime stay as they are.
    if (view.holding && list6.text() == view.shown6 && list3.text() == view.shown3) {
        list6.setText(view.kept6);
        list3.setText(view.kept3);
        app::group6CountLabel(f).setCaption(view.keptLabel6);
        app::group3CountLabel(f).setCaption(view.keptLabel3);
    }
    // The state is cleared even when nothing was restored, so a second Option1 click restores
    // nothing.
    view = ResultViewState{};
    f.get<OptionButton>("Option6", 3).setEnabled(true);
    lockFiltering(f, false);
}

std::shared_ptr<ResultViewState> bindResultViewHandlers(app::Program& p) {
    // Both lambdas share ownership of the state through shared_ptr. p is captured by reference, so
    // the program must outlive these handlers.
    auto view = std::make_shared<ResultViewState>();
    p.form1.on("Option2", Event::Click, [&p, view](EventArgs& e) { ShowFilteredOut(e.form, p.session, *view); });
    p.form1.on("Option1", Event::Click, [view](EventArgs& e) { ShowKeptNumbers(e.form, *view); });
    return view;
}

}  // namespace filter
