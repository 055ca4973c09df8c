// The tolerance run's heaviest call: 100 lists of 210 numbers, intersect with a tolerance range.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "numbers/set_engine.h"
#include "support/bench_support.h"

namespace {

std::vector<std::string> makeLists(int count, int size) {
    std::mt19937 rng(7);
    std::vector<std::string> lists(static_cast<std::size_t>(count));
    for (auto& list : lists) {
        for (int i = 0; i < size; ++i) {
            unsigned v = rng() % 1000;
            list += std::to_string(v / 100) + std::to_string(v / 10 % 10) + std::to_string(v % 10) + ' ';
        }
    }
    return lists;
}

void BM_IntersectWithTolerance(benchmark::State& state) {
    const std::vector<std::string> lists = makeLists(100, 210);
    std::size_t kept = 0;
    for (auto _ : state) {
        std::vector<std::string> slots = lists;  // the call rewrites its slots
        std::string result = numbers::CombineNumberLists(slots, numbers::kIntersect, state.range(0) != 0,
                                                         state.range(1), state.range(2));
        kept = result.size() / 3;
        benchmark::DoNotOptimize(result);
    }
    state.counters["kept"] = static_cast<double>(kept);
    state.SetItemsProcessed(state.iterations() * 100 * 210);  // numbers/s
    state.counters["rss_MB"] = static_cast<double>(benchsupport::residentKb()) / 1024;
}
// Group form: a group number is in about 40 of the lists; direct form: a number in about 19.
BENCHMARK(BM_IntersectWithTolerance)
    ->ArgNames({"direct", "minMisses", "maxMisses"})
    ->Args({0, 40, 70})
    ->Args({1, 75, 85})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
