// A tolerance run of all thirteen tolerance boxes (the banker groups with ten lines) on the 210
// group numbers, on a main window that no view observes.
#include <benchmark/benchmark.h>

#include "app/form1.h"
#include "app/presets.h"
#include "app/program.h"
#include "filter/conditions.h"
#include "filter/tolerance.h"
#include "filter/tolerance_run.h"
#include "support/bench_support.h"

namespace {

// Enters the condition boxes, keep/delete options, combo texts and banker group list. It ticks the
// Check1 box of every entry in kToleranceBoxEntries and sets Combo8 0 and 1 to "0" and "3".
void fillFrames(forms::Form& f) {
    auto box = [&](int n, const char* text) { app::conditionValueBox(f, n).setText(text); };
    auto select = [&](int option) { app::keepDeleteOption(f, option).setValue(true); };
    box(11, "1,3,5,最少出1个,最多出2个");
    box(1, "10,11,12,13,14,15,");
    select(2);
    box(2, "1,3,5,7,");
    select(4);
    box(3, "4,5,6,7,");
    box(6, "0,1,2,");
    box(5, "7,8,9,");
    select(14);
    for (int c : {6, 7, 8}) f.control("Combo7", c).setText("1-2");
    select(22);
    box(4, "12,34,56,78,90,");
    select(12);
    box(9, "123 456 789 ");
    box(7, "01,03,05,");
    f.get<forms::ComboBox>("Combo7", 19).setListIndex(0);
    app::bankerGroupList(f).setItems({"12", "34", "56", "78", "90", "135", "246", "0369", "147", "258"});
    f.control("Combo7", 9).setText("2");
    f.control("Combo7", 10).setText("6");
    for (const auto& b : filter::kToleranceBoxEntries) f.get<forms::CheckBox>("Check1", b.box).setValue(1);
    f.control("Combo8", 0).setText("0");
    f.control("Combo8", 1).setText("3");
}

// Handlers are bound before the presets are applied and the frames filled. The condition binding's
// state is kept, because its run member is passed to every RunTolerance call.
void BM_ToleranceRunThirteenBoxes(benchmark::State& state) {
    benchsupport::QuietHost host;
    app::Program prog(host, "/nonexistent");
    filter::bindToleranceHandlers(prog);
    auto filterState = filter::bindConditionHandlers(prog);
    app::ApplyMainWindowPresets(prog);
    forms::Form& f = prog.form1;
    fillFrames(f);
    const std::string all6 = app::allGroup6Text(), all3 = app::allGroup3Text();
    std::size_t kept = 0;
    for (auto _ : state) {
        // The run rewrites these lists, so each iteration restores all group-6 and group-3 numbers
        // and zeroes the undo counter to start from the same state.
        app::currentGroup6List(f).setText(all6);
        app::currentGroup3List(f).setText(all3);
        prog.session.undo.counter = 0;
        filter::RunTolerance(f, prog.session.undo, filterState->run, 0);
        // The survivors are counted from the two lists' combined text length at four characters
        // per entry.
        kept = (app::currentGroup6List(f).text().size() + app::currentGroup3List(f).text().size()) / 4;
    }
    state.counters["kept"] = static_cast<double>(kept);
    // Each run processes the 210 group numbers.
    state.SetItemsProcessed(state.iterations() * 210);  // numbers/s
    state.counters["rss_MB"] = static_cast<double>(benchsupport::residentKb()) / 1024;
}
BENCHMARK(BM_ToleranceRunThirteenBoxes)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
