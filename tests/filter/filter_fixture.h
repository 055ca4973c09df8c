// The main window as start-up leaves the filter page (presets applied, the filter's handlers bound),
// with helpers to fill a condition frame and the current lists and to read them back.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/form1.h"
#include "app/presets.h"
#include "app/program.h"
#include "filter/conditions.h"
#include "filter/tolerance.h"
#include "numbers/undo.h"
#include "scripted_host.h"

namespace filter_test {

// The numbers of a list text, three digits each, in order.
inline std::vector<std::string> numbersOf(const std::string& list) {
    std::string digits;
    for (char c : list)
        if (c >= '0' && c <= '9') digits += c;
    std::vector<std::string> out;
    for (std::size_t i = 0; i + 3 <= digits.size(); i += 3) out.push_back(digits.substr(i, 3));
    return out;
}

// The universe's numbers (all 120 组六, all 90 组三) for which keep holds, each followed by a blank.
template <class Keep>
std::string universeWhere(const std::string& universeText, Keep keep) {
    std::string out;
    for (const std::string& n : numbersOf(universeText))
        if (keep(n)) out += n + " ";
    return out;
}

inline int digitAt(const std::string& n, int i) { return n[static_cast<std::size_t>(i)] - '0'; }
inline bool holds(const std::string& n, char d) { return n.find(d) != std::string::npos; }

struct FilterPage : ::testing::Test {
    testing_support::ScriptedHost host;
    app::Program prog{host, "/nonexistent"};
    forms::Form& f = prog.form1;
    std::shared_ptr<filter::FilterState> state;

    FilterPage() {
        filter::bindToleranceHandlers(prog);
        state = filter::bindConditionHandlers(prog);
        app::ApplyMainWindowPresets(prog);
    }

    forms::TextBox& box(int n) { return f.get<forms::TextBox>("Text5", n); }
    forms::OptionButton& option(int n) { return f.get<forms::OptionButton>("Option7", n); }
    forms::ComboBox& combo(int n) { return f.get<forms::ComboBox>("Combo7", n); }
    std::string six() { return app::currentGroup6List(f).text(); }
    std::string three() { return app::currentGroup3List(f).text(); }
    std::string caption6() { return app::group6CountLabel(f).caption(); }
    std::string caption3() { return app::group3CountLabel(f).caption(); }
    int undoCounter() { return prog.session.undo.counter; }

    void setLists(const std::string& g6, const std::string& g3) {
        app::currentGroup6List(f).setText(g6);
        app::currentGroup3List(f).setText(g3);
    }
    void setUniverse() { setLists(app::allGroup6Text(), app::allGroup3Text()); }
    // The person clicks the apply button.
    void apply(int index) { f.click("Command22", index); }
};

}  // namespace filter_test
