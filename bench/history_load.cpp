// Loading and checking the history of an SSC installation of 440,000 draws: the check value of
// the file (CRC-32 and digest, as at start-up), the read into records, and a save.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "data/history_file.h"
#include "data/settings.h"
#include "forms/host.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRecords = 440000;

struct SscInstallation {
    fs::path folder;
    data::Session session;
    std::string historyText;

    SscInstallation() {
        folder = fs::temp_directory_path() / ("ferno-bench-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder);
        session.lotteryKind = data::kSSC;
        session.dataFolder = folder;
        session.settings[data::kHistoryFileName] = "datasscV70";
        session.settings[data::kRecordLength] = "14";
        std::mt19937 rng(1);
        historyText.reserve(static_cast<std::size_t>(kRecords) * 14);
        char buf[16];
        for (int i = 0; i < kRecords; ++i) {
            int day = i / 120, draw = i % 120 + 1;
            std::snprintf(buf, sizeof buf, "2010%04d%03d%03u", day % 10000, draw, static_cast<unsigned>(rng() % 1000));
            historyText += buf;
        }
        std::string stored = data::ScrambleBytes(data::kSSC, historyText + "\r\n");
        FILE* f = std::fopen((folder / "datasscV70").c_str(), "wb");
        std::fwrite(stored.data(), 1, stored.size(), f);
        std::fclose(f);
        data::WriteSettingsFile(session);
    }
    ~SscInstallation() {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
};

SscInstallation& installation() {
    static SscInstallation inst;
    return inst;
}

// A host that is never asked anything here.
struct SilentHost : forms::Host {
    forms::Answer message(const forms::MessageRequest&) override { return forms::Answer::OK; }
    std::optional<std::string> inputBox(const std::string&, const std::string&, const std::string&) override { return {}; }
    std::vector<std::string> fileDialog(const forms::FileDialogRequest&) override { return {}; }
    std::optional<forms::Colour> chooseColour(forms::Colour) override { return {}; }
    bool openWithDesktop(const std::string&) override { return false; }
    void yield() override {}
    forms::ScreenInfo screen() const override { return {}; }
    void showModal(forms::Form&) override {}
    void showForm(forms::Form&) override {}
    void hideForm(forms::Form&) override {}
    bool savePicture(const forms::PictureBox&, int, int, const std::string&) override { return false; }
    void quit(int) override {}
    bool quitting() const override { return false; }
};

void BM_CheckValue(benchmark::State& state) {
    auto& inst = installation();
    for (auto _ : state) benchmark::DoNotOptimize(data::HistoryCheckValue(inst.session));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * (kRecords * 14 + 2));
}
BENCHMARK(BM_CheckValue)->Unit(benchmark::kMillisecond);

void BM_ReadRecords(benchmark::State& state) {
    auto& inst = installation();
    for (auto _ : state) {
        auto records = data::SplitRecords(data::ReadHistoryText(inst.session), data::RecordLength(inst.session));
        benchmark::DoNotOptimize(records.data());
    }
    state.counters["records"] = kRecords;
}
BENCHMARK(BM_ReadRecords)->Unit(benchmark::kMillisecond);

void BM_LoadAndCheck(benchmark::State& state) {
    auto& inst = installation();
    for (auto _ : state) {
        bool ok = data::HistoryCheckValue(inst.session) == inst.session.settings[data::kHistoryCheckValue];
        auto records = data::SplitRecords(data::ReadHistoryText(inst.session), data::RecordLength(inst.session));
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(records.data());
    }
}
BENCHMARK(BM_LoadAndCheck)->Unit(benchmark::kMillisecond);

void BM_SaveHistory(benchmark::State& state) {
    auto& inst = installation();
    SilentHost host;
    for (auto _ : state) benchmark::DoNotOptimize(data::SaveHistory(inst.session, host, inst.historyText));
}
BENCHMARK(BM_SaveHistory)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
