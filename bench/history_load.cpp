// Loading and checking the history of an SSC installation (8,732 and 440,000 draws): the check
// value of the file (CRC-32 and digest, as at start-up), the read into records, and a save.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "data/history_file.h"
#include "data/settings.h"
#include "platform/folder_lock.h"
#include "support/bench_support.h"

namespace {

namespace fs = std::filesystem;

// Builds a throwaway SSC data folder that the data functions read like a real installation: the
// scrambled history file datasscV70, a settings file naming it with 14-character records, and a
// held folder lock. The destructor deletes the folder.
struct SscInstallation {
    fs::path folder;
    data::Session session;
    std::string historyText;
    platform::FolderLock lock;  // held as the program holds its data folder, so a save checks it

    explicit SscInstallation(int records) {
        // The random number in the folder name makes it differ from one run to the next.
        folder = fs::temp_directory_path() / ("ferno-bench-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder);
        session.lotteryKind = data::kSSC;
        session.dataFolder = folder;
        session.settings[data::kHistoryFileName] = "datasscV70";
        session.settings[data::kRecordLength] = "14";
        historyText = benchsupport::sscHistory(records);
        // The file stores the history text plus a closing CRLF, scrambled for SSC. A text of 1,000
        // bytes is stored as 1,002.
        std::string stored = data::ScrambleBytes(data::kSSC, historyText + "\r\n");
        FILE* f = std::fopen((folder / "datasscV70").c_str(), "wb");
        std::fwrite(stored.data(), 1, stored.size(), f);
        std::fclose(f);
        data::WriteSettingsFile(session);
        lock.take(folder);
    }
    ~SscInstallation() {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    // The +2 counts that closing CRLF, so the bytes-per-second rate matches what is stored.
    int64_t bytes() const { return static_cast<int64_t>(historyText.size()) + 2; }
};

// Makes one installation per record count on first use and keeps it until the program exits, so
// every benchmark run with the same argument reads the same files.
SscInstallation& installation(int records) {
    static std::map<int, std::unique_ptr<SscInstallation>> installations;
    auto& inst = installations[records];
    if (!inst) inst = std::make_unique<SscInstallation>(records);
    return *inst;
}

// The benchmark argument is also the record count, so items per second means records per second.
void report(benchmark::State& state, const SscInstallation& inst) {
    state.SetBytesProcessed(state.iterations() * inst.bytes());
    state.SetItemsProcessed(state.iterations() * state.range(0));  // records/s
    state.counters["rss_MB"] = static_cast<double>(benchsupport::residentKb()) / 1024;
}

void BM_CheckValue(benchmark::State& state) {
    auto& inst = installation(static_cast<int>(state.range(0)));
    // The check value is recomputed from the file on every iteration; nothing is cached between
    // iterations.
    for (auto _ : state) benchmark::DoNotOptimize(data::HistoryCheckValue(inst.session));
    report(state, inst);
}

void BM_ReadRecords(benchmark::State& state) {
    auto& inst = installation(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto records = data::SplitRecords(data::ReadHistoryText(inst.session), data::RecordLength(inst.session));
        benchmark::DoNotOptimize(records.data());
    }
    report(state, inst);
}

void BM_LoadAndCheck(benchmark::State& state) {
    auto& inst = installation(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The match is not asserted. ok is kept only so the comparison is not optimized away.
        bool ok = data::HistoryCheckValue(inst.session) == inst.session.settings[data::kHistoryCheckValue];
        auto records = data::SplitRecords(data::ReadHistoryText(inst.session), data::RecordLength(inst.session));
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(records.data());
    }
    report(state, inst);
}

void BM_SaveHistory(benchmark::State& state) {
    auto& inst = installation(static_cast<int>(state.range(0)));
    benchsupport::QuietHost host;
    // Each iteration saves the same text again, so later iterations and benchmarks still find the
    // same history on disk.
    for (auto _ : state) benchmark::DoNotOptimize(data::SaveHistory(inst.session, host, inst.historyText));
    report(state, inst);
}

}  // namespace

// 8,732 is the shipped 3D history's size; kSscDraws is the SSC-sized history.
BENCHMARK(BM_CheckValue)->Arg(8'732)->Arg(benchsupport::kSscDraws)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadRecords)->Arg(8'732)->Arg(benchsupport::kSscDraws)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAndCheck)->Arg(8'732)->Arg(benchsupport::kSscDraws)->Unit(benchmark::kMillisecond);
// Saves write the file, so each size runs only three iterations.
BENCHMARK(BM_SaveHistory)->Arg(8'732)->Arg(benchsupport::kSscDraws)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
