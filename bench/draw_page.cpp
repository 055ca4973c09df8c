// The draw page walk on the largest page a server may send (4 MiB): an SSC page announcing many
// days of draws, walked from its first issue, and a page that holds none of the issues tried.
#include <benchmark/benchmark.h>

#include <string>

#include "data/draw_page.h"
#include "numbers/issue_numbers.h"
#include "support/bench_support.h"

namespace {

std::string sscPage(std::size_t bytes, std::string& first) {
    std::string page;
    std::string issue = "20200101001";
    first = issue;
    int n = 0;
    while (page.size() < bytes) {
        page += "<tr><td>" + issue + "</td><td>" + std::to_string(100 + n % 900) + "#</td></tr>\n";
        issue = numbers::AdvanceIssue(issue, 2, data::kSSC, 358);
        ++n;
    }
    return page;
}

void BM_WalkFullPage(benchmark::State& state) {
    std::string first;
    const std::string page = sscPage(4 * 1024 * 1024, first);
    std::size_t found = 0;
    for (auto _ : state) {
        auto draws = data::FindPendingDraws(page, first, data::kSSC);
        found = draws.size();
        benchmark::DoNotOptimize(draws);
    }
    state.counters["draws"] = static_cast<double>(found);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(page.size()));
    state.counters["rss_MB"] = static_cast<double>(benchsupport::residentKb()) / 1024;
}
BENCHMARK(BM_WalkFullPage)->Unit(benchmark::kMillisecond);

void BM_WalkPageWithoutIssues(benchmark::State& state) {
    const std::string page(4 * 1024 * 1024, 'x');
    for (auto _ : state) benchmark::DoNotOptimize(data::FindPendingDraws(page, "20200101001", data::kSSC));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(page.size()));
}
BENCHMARK(BM_WalkPageWithoutIssues)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
