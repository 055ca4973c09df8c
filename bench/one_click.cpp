// The one-click prediction on the shipped 3D history (the base import, three back-tests over the
// whole history and three conditions), the verification viewer loading a file of 100,000
// records, all of them or the most recent 30, and the loaded grid exported to a workbook.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/form1.h"
#include "app/presets.h"
#include "app/program.h"
#include "numbers/grid_export.h"
#include "data/settings.h"
#include "filter/conditions.h"
#include "filter/tolerance.h"
#include "platform/files.h"
#include "platform/gbk.h"
#include "predict/one_click.h"
#include "predict/verification_viewer.h"
#include "support/bench_support.h"

namespace {

using benchsupport::peakResidentKb;
using benchsupport::residentKb;

// Answers the input box with a fixed text.
struct AnsweringHost : benchsupport::QuietHost {
    std::string answer = "0";
    std::optional<std::string> inputBox(const std::string&, const std::string&, const std::string&) override {
        return answer;
    }
};

struct Setup {
    AnsweringHost host;
    app::Program prog{host, "/nonexistent-bench-program"};
    std::shared_ptr<filter::FilterState> state;
    Setup() {
        filter::bindToleranceHandlers(prog);
        state = filter::bindConditionHandlers(prog);
        app::ApplyMainWindowPresets(prog);
        prog.session.lotteryKind = data::kD3;
        // One-character texts assigned, not copied: GCC 12 misreads the copy as overlapping.
        prog.session.settings[data::kYearDigits].assign(1, '4');
        prog.session.settings[data::kIssueDigits].assign(1, '3');
        prog.session.settings[data::kVerificationFileName] = "check3dV70";
    }
    int draws() { return app::historyGrid(prog.form1).rows() - 1; }
};

Setup& shipped3d() {
    static Setup s;
    static bool filled = false;
    if (!filled) {
        benchsupport::fillHistoryGrid(app::historyGrid(s.prog.form1), benchsupport::shipped3dHistory(), 10);
        filled = true;
    }
    return s;
}

void BM_OneClickChain(benchmark::State& state) {
    Setup& s = shipped3d();
    if (s.draws() < 1) {
        state.SkipWithError("the shipped 3D history cannot be read");
        return;
    }
    for (auto _ : state) predict::RunPredictionCommand(s.prog, s.state->run, 2);
    state.SetItemsProcessed(state.iterations() * s.draws());  // history rows/s
    state.counters["rows"] = s.draws();
    state.counters["kept"] = static_cast<double>(app::currentGroup6List(s.prog.form1).text().size() +
                                                 app::currentGroup3List(s.prog.form1).text().size()) /
                             4;
    state.counters["rss_MB"] = static_cast<double>(residentKb()) / 1024;
}
BENCHMARK(BM_OneClickChain)->Unit(benchmark::kMillisecond);

// A verification file of `records` 3D records with hits, misses and "注" among the filter fields.
std::string verificationFile(int records) {
    std::string text = "期号开奖号大底过滤1过滤2过滤3过滤4过滤5过滤6过滤7过滤8过滤9过滤10\r\n";
    const char* fields[] = {"01", "**", "12", "注", "3*", "07"};
    char issue[16];
    for (int k = 0; k < records; ++k) {
        std::snprintf(issue, sizeof issue, "%04d%03d", 2000 + k / 1000, k % 1000);
        text += issue;
        text += "579OK";
        for (int f = 0; f < 10; ++f) text += fields[(k + f) % 6];
        text += "B1E3\r\n";
    }
    return platform::toGbk(text);
}

struct VerificationSetup {
    Setup s;
    std::filesystem::path folder;
    std::size_t bytes = 0;
    explicit VerificationSetup(int records) {
        folder = std::filesystem::temp_directory_path() / ("ferno-bench-verification-" + std::to_string(records));
        std::filesystem::create_directories(folder);
        s.prog.session.dataFolder = folder;
        const std::string file = verificationFile(records);
        bytes = file.size();
        platform::writeFileAtomic(folder / "check3dV70", file);
    }
    ~VerificationSetup() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

void BM_LoadVerificationData(benchmark::State& state) {
    const int records = 100'000;
    static VerificationSetup v(records);
    v.s.host.answer = std::to_string(state.range(0));
    for (auto _ : state) predict::LoadVerificationData(v.s.prog);
    const forms::Grid& grid = app::verificationGrid(v.s.prog.form1);
    if (grid.rows() < 2) state.SkipWithError("nothing was loaded");
    state.SetItemsProcessed(state.iterations() * records);  // records/s
    state.SetBytesProcessed(state.iterations() * static_cast<long long>(v.bytes));
    state.counters["rows"] = grid.rows() - 1;
    state.counters["styled_cells"] = static_cast<double>(grid.styledCellCount());
    state.counters["rss_MB"] = static_cast<double>(residentKb()) / 1024;
}
BENCHMARK(BM_LoadVerificationData)->Arg(0)->Arg(30)->Unit(benchmark::kMillisecond);

// The verification grid of a file of `records` records, all loaded, exported to .xlsx: the time,
// the workbook's size and the peak of resident memory above the loaded grid during the export.
void BM_ExportVerificationGrid(benchmark::State& state) {
    const int records = static_cast<int>(state.range(0));
    VerificationSetup v(records);
    predict::LoadVerificationData(v.s.prog);
    const forms::Grid& grid = app::verificationGrid(v.s.prog.form1);
    if (grid.rows() != records + 1) {
        state.SkipWithError("the verification file was not loaded whole");
        return;
    }
    const auto book = v.folder / "verification.xlsx";
    long gridKb = 0, growthKb = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const long before = residentKb();
        gridKb = std::max(gridKb, before);
        benchsupport::resetPeakResident();
        state.ResumeTiming();
        numbers::ExportGridToExcel(v.s.host, book.string(), grid);
        growthKb = std::max(growthKb, peakResidentKb() - before);
    }
    if (platform::fileLength(book) <= 0) state.SkipWithError("no workbook was written");
    state.SetItemsProcessed(state.iterations() * grid.rows());  // sheet rows/s
    state.counters["rows"] = grid.rows();
    state.counters["workbook_MB"] = static_cast<double>(platform::fileLength(book)) / (1024 * 1024);
    state.counters["rss_before_MB"] = static_cast<double>(gridKb) / 1024;
    state.counters["peak_growth_MB"] = static_cast<double>(growthKb) / 1024;
}
BENCHMARK(BM_ExportVerificationGrid)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
