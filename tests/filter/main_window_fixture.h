// The main window as start-up leaves it for the filter page: presets applied, the filter's
// handlers bound, messages and dialogs answered by the scripted host.
#pragma once

#include <gtest/gtest.h>

#include "app/form1.h"
#include "app/presets.h"
#include "app/program.h"
#include "filter/conditions.h"
#include "filter/pair_table.h"
#include "filter/result_view.h"
#include "filter/tolerance.h"
#include "filter/tolerance_run.h"
#include "scripted_host.h"

namespace filter_test {

// One main window; a table-driven test makes a fresh one per case.
struct Window {
    testing_support::ScriptedHost host;
    app::Program prog{host, "/nonexistent"};
    forms::Form& f = prog.form1;
    std::shared_ptr<filter::FilterState> state;
    std::shared_ptr<filter::ResultViewState> view;

    Window() {
        filter::bindToleranceHandlers(prog);
        state = filter::bindConditionHandlers(prog);
        filter::bindToleranceRun(prog, state);
        view = filter::bindResultViewHandlers(prog);
        filter::bindPairTableDialog(prog);
        app::ApplyMainWindowPresets(prog);
    }

    forms::Control& at(const std::string& name, int index = -1) { return f.control(name, index); }
    forms::TextBox& box(int n) { return app::conditionValueBox(f, n); }
    forms::ListBox& list5(int n) { return f.get<forms::ListBox>("List5", n); }
    void setLists(const std::string& six, const std::string& three) {
        app::currentGroup6List(f).setText(six);
        app::currentGroup3List(f).setText(three);
    }
    std::string list6() { return app::currentGroup6List(f).text(); }
    std::string list3() { return app::currentGroup3List(f).text(); }
};

struct MainWindow : ::testing::Test, Window {};

}  // namespace filter_test
