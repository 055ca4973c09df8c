// One run of each filtering condition on all 210 group numbers, on a quiet copy of Form1 with a
// history of its own, as the base prediction runs them: the lists refilled, the condition applied,
// both captions written and one undo step recorded. And the banker groups with 61 lines.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/form1.h"
#include "app/presets.h"
#include "app/program.h"
#include "filter/conditions.h"
#include "filter/tolerance.h"
#include "support/bench_support.h"

namespace {

// A condition as a caller fills its frame.
struct Setting {
    int index;
    const char* control;  // "Text5" or "Combo7"
    int controlIndex;
    const char* value;
    int keepOption;
};

const Setting kSettings[] = {
    {0, "Text5", 11, "1,2,3,最少出2个,最多出3个", 0},
    {1, "Text5", 1, "05,10,15,", 2},
    {2, "Text5", 2, "1,3,5,", 4},
    {3, "Text5", 3, "2,4,6,", 6},
    {4, "Combo7", 6, "1-2", 22},
    {5, "Combo7", 7, "1-2", 24},
    {6, "Text5", 4, "12,34,56,最少出1个,最多出2个", 12},
    {7, "Text5", 5, "7,8,9,", 14},
    {8, "Text5", 6, "0,1,", 16},
    {9, "Text5", 7, "02,05,08,", 37},
    {11, "Combo7", 8, "1-2", 26},
    {15, "Text5", 9, "123 456 789 112 223 ", 10},
};

struct Bench {
    benchsupport::QuietHost host;
    app::Program prog{host, "/nonexistent"};
    Bench() {
        filter::bindToleranceHandlers(prog);
        filter::bindConditionHandlers(prog);
        app::ApplyMainWindowPresets(prog);
    }
};

Bench& bench() {
    static Bench b;
    return b;
}

// Runs the condition on a copy: the lists refilled with the 210 numbers before every run.
void runOnCopy(benchmark::State& state, forms::Form& copy, int index) {
    numbers::UndoHistory history;
    filter::RunContext ctx;
    auto& six = copy.get<forms::TextBox>("Text1");
    auto& three = copy.get<forms::TextBox>("Text2");
    std::size_t kept = 0;
    for (auto _ : state) {
        six.setText(app::allGroup6Text());
        three.setText(app::allGroup3Text());
        history.counter = 1;  // the caller pops its step again
        filter::ApplyCondition(copy, history, ctx, index);
        kept = six.text().size() / 4 + three.text().size() / 4;
    }
    state.SetItemsProcessed(state.iterations() * 210);
    state.counters["kept"] = static_cast<double>(kept);
    state.counters["undo_steps"] = history.counter;
    state.counters["rss_MB"] = static_cast<double>(benchsupport::residentKb()) / 1024.0;
}

void BM_Condition(benchmark::State& state) {
    const Setting& s = kSettings[state.range(0)];
    forms::Form copy(bench().prog.form1);
    copy.get<forms::OptionButton>("Option7", s.keepOption).setValue(true);
    copy.control(s.control, s.controlIndex).setText(s.value);
    state.SetLabel(filter::FindConditionEntry(s.index)->name);
    runOnCopy(state, copy, s.index);
}
BENCHMARK(BM_Condition)->DenseRange(0, static_cast<int>(std::size(kSettings)) - 1)->Unit(benchmark::kMicrosecond);

void BM_BankerGroups(benchmark::State& state) {
    forms::Form copy(bench().prog.form1);
    std::vector<std::string> lines;
    for (int k = 0; k < state.range(0); ++k)
        lines.push_back(std::to_string(k % 10) + std::to_string((k + 3) % 10) + (k % 2 ? "  最少出1个最多出2个" : ""));
    copy.get<forms::ListBox>("List2").setItems(lines);
    copy.get<forms::ComboBox>("Combo7", 9).setText("10");
    copy.get<forms::ComboBox>("Combo7", 10).setText("40");
    state.SetLabel("BankerGroupsFilter");
    runOnCopy(state, copy, 19);
    state.counters["lines"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_BankerGroups)->Arg(61)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
