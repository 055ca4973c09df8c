// The tools at the sizes people use them: the direct-mode set operation over ten number files of
// 1000 numbers, the filter-combination report for N = 5 over 10,000 verification rows, and the
// colouring and spreadsheet export of a kill result grid as long as the shipped 3D history, and the
// export alone of grids of 100,000 and 1,000,000 rows, with the read-back of the written workbook.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <string>

#include <unistd.h>

#include "app/colour_ranges.h"
#include "app/form1.h"
#include "app/presets.h"
#include "app/program.h"
#include "app/startup.h"
#include "forms/grid.h"
#include "numbers/digits.h"
#include "numbers/grid_export.h"
#include "platform/files.h"
#include "platform/zip_check.h"
#include "support/bench_support.h"
#include "tools/analysis.h"
#include "tools/analysis_report.h"
#include "tools/toolbox.h"

namespace {

namespace fs = std::filesystem;
using benchsupport::residentKb;

// A program with its presets and a data root of its own under the temporary folder.
struct Setup {
    benchsupport::QuietHost host;
    fs::path dir;
    app::Program prog;
    explicit Setup(const std::string& name)
        : dir(fs::temp_directory_path() / ("ferno-bench-tools-" + name + "-" + std::to_string(::getpid()))),
          prog(host, dir) {
        auto& s = prog.session;
        s.dataRoot = dir / "FernoData";
        s.dataFolder = s.dataRoot / "Ferno";
        s.tempFolder = s.dataFolder / "QZQTEMP";
        s.scratchFolder = s.tempFolder / "TEMP";
        fs::create_directories(s.tempFolder);
        app::emptyScratchFolder(s.dataRoot, s.scratchFolder);
        app::ApplyMainWindowPresets(prog);
    }
    ~Setup() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

std::string threeDigits(unsigned v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%03u", v % 1000);
    return buf;
}

void BM_CombineDirectTenFiles(benchmark::State& state) {
    const int files = 10, perFile = static_cast<int>(state.range(0));
    Setup s("combine");
    forms::Form& f = s.prog.form1;
    std::mt19937 rng(11);
    std::vector<std::string> paths;
    long long bytes = 0;
    for (int i = 0; i < files; ++i) {
        std::string text;
        for (int k = 0; k < perFile; ++k) text += threeDigits(static_cast<unsigned>(rng())) + ' ';
        char name[16];
        std::snprintf(name, sizeof name, "f%d.txt", i);
        const fs::path p = s.dir / name;
        platform::writeFileAtomic(p, text);
        paths.push_back(p.string());
        bytes += static_cast<long long>(text.size());
    }
    app::toolboxFileList(f).setItems(paths);
    f.get<forms::ComboBox>("Csdfomfsdbo7", 0).setListIndex(1);  // 直选
    f.get<forms::ComboBox>("Csdfomfsdbo7", 3).setListIndex(3);  // missing from at most 3 files
    for (auto _ : state) tools::CombineNumberFiles(s.prog);
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["files"] = files;
    state.counters["numbers"] = files * perFile;
    state.counters["result"] =
        static_cast<double>(f.control("TexXCVXt14", 1).text().size() + f.control("TexXCVXt14", 2).text().size()) / 4;
}

void BM_FilterCombinationReport(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    Setup s("report");
    forms::Form& f = s.prog.form1;
    forms::Grid& g = app::verificationGrid(f);
    g.setRows(rows + 1);
    g.setText(0, 0, "期号");
    std::mt19937 rng(5);
    for (int r = 1; r <= rows; ++r) {
        g.setText(r, 0, std::to_string(2'000'000 + r));
        for (int c = 3; c <= 12; ++c) g.setText(r, c, rng() % 4 == 0 ? " *" : "  ");
    }
    f.get<forms::ComboBox>("Combo7", 11).setListIndex(3);  // N = 5: 252 combinations
    long long reportBytes = 0;
    for (auto _ : state) {
        tools::FilterCombinationReport(s.prog);
        state.PauseTiming();
        for (const auto& e : fs::directory_iterator(s.prog.session.scratchFolder)) {
            reportBytes = static_cast<long long>(e.file_size());
            fs::remove(e.path());
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * rows);  // rows/s
    state.counters["rows"] = rows;
    state.counters["report_KB"] = static_cast<double>(reportBytes) / 1024;
}

// A kill result grid as long as the shipped 3D history: its issues and draws, seven method columns
// of small counts and digits, every other cell painted as a held prediction, and the row
// "今期预测". The cell texts stand in for a method's; colouring and export read only texts.
void fillKillGrid(forms::Grid& kill, const forms::Grid& history) {
    const int draws = history.rows() - 1;
    kill.clear();
    kill.setCols(9);
    kill.setRows(draws + 2);
    kill.setText(0, 0, "期号");
    kill.setText(0, 1, "开奖号");
    for (int c = 2; c < 9; ++c) kill.setText(0, c, "方法" + std::to_string(c - 1));
    for (int r = 1; r <= draws + 1; ++r) {
        const std::string prev = history.text(r - 1, 2);
        const int seed = numbers::DigitSumOf(prev);
        if (r <= draws) {
            kill.setText(r, 0, history.text(r, 1));
            kill.setText(r, 1, history.text(r, 2));
        }
        for (int c = 2; c < 9; ++c) {
            kill.setText(r, c, std::to_string((seed / (c + 1) + r) % 7));
            if ((r + c) % 2 == 0 && r <= draws) {
                kill.setCellBackColor(r, c, forms::rgb(0, 175, 0));
                kill.setCellForeColor(r, c, forms::kWhite);
                kill.setCellBold(r, c, true);
            }
        }
    }
    kill.setText(draws + 1, 0, "今期预测");
}

void BM_ColourAndExportKillGrid(benchmark::State& state) {
    Setup s("kill");
    forms::Form& f = s.prog.form1;
    forms::Grid& history = app::historyGrid(f);
    const std::string shipped = benchsupport::shipped3dHistory();
    if (shipped.empty()) {
        state.SkipWithError("the shipped 3D history cannot be read");
        return;
    }
    benchsupport::fillHistoryGrid(history, shipped, 10);
    forms::Grid& kill = app::killResultGrid(f);
    fillKillGrid(kill, history);
    app::fillColourRangeTableAtStart(s.prog);
    const fs::path book = s.dir / "kill.xlsx";
    const long before = residentKb();
    for (auto _ : state) {
        tools::ColourKillResultGrid(kill, s.prog.colourRanges);
        numbers::ExportGridToExcel(s.host, book.string(), kill);
    }
    state.SetItemsProcessed(state.iterations() * (kill.rows() - 1));  // rows/s
    state.counters["rows"] = kill.rows() - 1;
    state.counters["workbook_KB"] = static_cast<double>(platform::fileLength(book)) / 1024;
    state.counters["rss_MB"] = static_cast<double>(residentKb()) / 1024;
    state.counters["rss_growth_MB"] = static_cast<double>(residentKb() - before) / 1024;
}

// A grid of `rows` data rows of nine columns as the kill grid has: the issue, the draw and seven
// small counts.
void fillExportGrid(forms::Grid& grid, int rows) {
    grid.setCols(9);
    grid.setRows(rows + 1);
    grid.setText(0, 0, "期号");
    grid.setText(0, 1, "开奖号");
    for (int c = 2; c < 9; ++c) grid.setText(0, c, "方法" + std::to_string(c - 1));
    for (int r = 1; r <= rows; ++r) {
        grid.setText(r, 0, std::to_string(2'000'000 + r));
        grid.setText(r, 1, threeDigits(static_cast<unsigned>(r) * 7919u));
        for (int c = 2; c < 9; ++c) grid.setText(r, c, std::to_string((r + c) % 7));
    }
}

// Runs work once per iteration; returns the most that resident memory grew during one, in KiB.
long runWithPeakGrowth(benchmark::State& state, const std::function<void()>& work) {
    long growthKb = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const long before = residentKb();
        benchsupport::resetPeakResident();
        state.ResumeTiming();
        work();
        growthKb = std::max(growthKb, benchsupport::peakResidentKb() - before);
    }
    return growthKb;
}

// The export alone, read-back of the written workbook included.
void BM_ExportGrid(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    Setup s("export");
    forms::Grid grid("MSFV5", -1);
    fillExportGrid(grid, rows);
    const fs::path book = s.dir / "grid.xlsx";
    const long growthKb = runWithPeakGrowth(state, [&] { numbers::ExportGridToExcel(s.host, book.string(), grid); });
    if (platform::fileLength(book) <= 0) state.SkipWithError("no workbook was written");
    state.SetItemsProcessed(state.iterations() * rows);  // rows/s
    state.SetBytesProcessed(state.iterations() * platform::fileLength(book));
    state.counters["rows"] = rows;
    state.counters["workbook_MB"] = static_cast<double>(platform::fileLength(book)) / (1024 * 1024);
    state.counters["peak_growth_MB"] = static_cast<double>(growthKb) / 1024;
}

// The read-back alone: what checking an exported workbook adds to the export.
void BM_CheckExportedWorkbook(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    Setup s("check");
    const fs::path book = s.dir / "grid.xlsx";
    {
        forms::Grid grid("MSFV5", -1);
        fillExportGrid(grid, rows);
        numbers::ExportGridToExcel(s.host, book.string(), grid);
    }
    const platform::ExpectedSheet sheet{"xl/worksheets/sheet1.xml", static_cast<std::size_t>(rows) + 1,
                                        (static_cast<std::size_t>(rows) + 1) * 9};
    const long growthKb = runWithPeakGrowth(state, [&] {
        if (platform::workbookFault(book, sheet)) state.SkipWithError("the exported workbook is not whole");
    });
    state.SetItemsProcessed(state.iterations() * rows);  // rows/s
    state.SetBytesProcessed(state.iterations() * platform::fileLength(book));
    state.counters["rows"] = rows;
    state.counters["peak_growth_MB"] = static_cast<double>(growthKb) / 1024;
}

}  // namespace

BENCHMARK(BM_CombineDirectTenFiles)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterCombinationReport)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColourAndExportKillGrid)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ExportGrid)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CheckExportedWorkbook)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
