// Each past issue's base: a history row recomputed into the result panel, the parallel pass on
// workers and the hidden self-test.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>
#include <stdexcept>

#include "app/history_page.h"
#include "app/navigation.h"
#include "numbers/digits.h"
#include "numbers/undo.h"
#include "predict/base_prediction.h"
#include "predict/history_results.h"
#include "predict/parallel_rows.h"
#include "predict_fixture.h"

using namespace predict_test;

namespace {

// Checks the history backtest. It covers the caption for a past issue per game, and a grid click
// that recomputes a row's base into the result panel and marks a hit in column 3. It also checks
// BacktestHistoryRow on misses and triples, BaseHitRows and RunOnWorkers on several workers,
// WorkerCount, and the self-test behind the test menu. HistoryTest binds the base prediction to
// prog and fills the grid with the first 300 shipped 3D draws. holds and firstRow compute with
// PredictBase alone which rows hit, which is the reference the other tests compare with. kHit is
// the mark a hit row gets.
const std::string kHit = "正确";

// The first rows of the shipped 3D history in the grid, issue in column 1.
void fillShipped3D(forms::Form& f, int count) {
    const std::vector<std::string> draws = shippedDraws("fc3d-history.csv");
    forms::Grid& g = app::historyGrid(f);
    // Clamps the count to the shipped draws so that a smaller file cannot index past its end.
    count = std::min<int>(count, static_cast<int>(draws.size()));
    g.setRows(count + 1);
    g.setText(0, 1, "期号");
    g.setText(0, 2, "开奖号");
    for (int r = 1; r <= count; ++r) {
        g.setText(r, 1, std::to_string(2002000 + r));
        g.setText(r, 2, draws[static_cast<std::size_t>(r - 1)]);
        g.setText(r, 4, app::drawType(draws[static_cast<std::size_t>(r - 1)]));
    }
}

struct HistoryTest : PredictTest {
    static constexpr int kRows = 300;
    HistoryTest() {
        predict::bindBasePrediction(prog, 3);
        fillShipped3D(f, kRows);
    }
    forms::Grid& grid() { return app::historyGrid(f); }
    // Whether row r's base holds its draw, computed alone.
    bool holds(int r) {
        predict::BaseRun run(prog, false);
        return predict::PredictBase(run, r, grid().text(r, 2)).containsDraw;
    }
    // Starts at row 20 and skips rows of the type TripleRowIsNeverMarked looks for. It returns 0
    // when no row qualifies, which the callers assert against.
    int firstRow(bool hit) {
        for (int r = 20; r < kRows; ++r)
            if (app::drawType(grid().text(r, 2)) != "豹子除外" && holds(r) == hit) return r;
        return 0;
    }
    // Every row but the header row 0.
    std::vector<int> allRows() {
        std::vector<int> rows;
        for (int r = 1; r < grid().rows(); ++r) rows.push_back(r);
        return rows;
    }
};

TEST(PastIssueCaption, TagTailAndHitOrMissTextPerGame) {
    // Builds n spaces for the padding at the end of each caption.
    auto b = [](int n) { return std::string(static_cast<std::size_t>(n), ' '); };
    struct Case {
        const char* what;
        int kind;
        std::string issue;
        bool hit;
        std::optional<std::string> caption;
    } cases[] = {
        {"3D hit", data::kD3, "2024123", true, "[3D]123期预测 正确" + b(11)},
        {"3D miss", data::kD3, "2024123", false, "[3D]123期预测" + b(17)},
        {"P3 hit", data::kP3, "2024007", true, "[排列3]007期预测 正确" + b(11)},
        {"P3 miss", data::kP3, "2024007", false, "[排列3]007期预测" + b(17)},
        {"SSL hit has no brackets", data::kSSL, "2024011507", true, "时时乐1507期预测正确" + b(11)},
        {"SSL miss", data::kSSL, "2024011507", false, "[时时乐]1507期预测" + b(15)},
        {"SSC hit has no 预测", data::kSSC, "20240115045", true, "[时时彩]15045期正确" + b(21)},
        {"SSC miss", data::kSSC, "20240115045", false, "[时时彩]15045期预测" + b(15)},
        {"unknown game leaves the caption", 4, "2024123", true, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(predict::PastIssueCaption(c.kind, c.issue, c.hit), c.caption);
    }
}

TEST_F(HistoryTest, ClickedRowShowsItsBaseMarksAHitAndClosesTheFilterPage) {
    const int r = firstRow(true);
    ASSERT_GT(r, 0);
    predict::BaseRun run(prog, false);
    const std::string base = predict::PredictBase(run, r, grid().text(r, 2)).baseSet;
    // Sets state that the click must reset: the base-ready flag, an undo counter of 5 and option 3
    // of Option6.
    prog.session.baseSetReady = true;
    prog.session.undo.counter = 5;
    f.get<forms::OptionButton>("Option6", 3).setValue(true);

    grid().setRow(r);
    f.click(grid());

    EXPECT_EQ(grid().text(r, 3), kHit);
    std::string g6, g3;
    int n6 = 0, n3 = 0;
    for (const auto& n : numbersOf(base)) {
        if (numbers::IsGroup6(n))
            g6 += n + " ", ++n6;
        else
            g3 += n + " ", ++n3;
    }
    EXPECT_EQ(app::currentGroup6List(f).text(), g6);  // in the order of the base, not sorted
    EXPECT_EQ(app::currentGroup3List(f).text(), g3);
    EXPECT_EQ(app::group6CountLabel(f).caption(), "本次预测组选6数据总共有" + std::to_string(n6) + "注");
    EXPECT_EQ(app::group3CountLabel(f).caption(), "本次预测组选3数据总共有" + std::to_string(n3) + "注");
    EXPECT_EQ(app::resultPanel(f).caption(),
              "[3D]" + grid().text(r, 1).substr(4) + "期预测 正确" + std::string(11, ' '));
    EXPECT_FALSE(prog.session.baseSetReady);
    // The click restarts the undo history at 1 and captions the undo button to match.
    EXPECT_EQ(prog.session.undo.counter, 1);
    EXPECT_EQ(app::undoButton(f).caption(), numbers::UndoButtonCaption(1));
    EXPECT_TRUE(f.get<forms::OptionButton>("Option1").value());
    EXPECT_FALSE(f.control("Option1").enabled());
    EXPECT_FALSE(f.control("Option2").enabled());
    EXPECT_TRUE(f.get<forms::OptionButton>("Option6", 2).value());
    EXPECT_FALSE(f.get<forms::OptionButton>("Option6", 3).value());
    EXPECT_FALSE(f.control("Option6", 3).enabled());

    // The filter page stays closed until a base for the next issue is imported.
    app::ShowPage(prog, 3);
    EXPECT_EQ(host.messages.back().text, "请点击  [智能生成今期大底] ,生成今期的大底后才可以使用本功能");
}

TEST_F(HistoryTest, MissNeverClearsAMarkAndAMarkedRowTakesTheHitCaption) {
    const int r = firstRow(false);
    ASSERT_GT(r, 0);
    struct Case {
        const char* what;
        std::string before, caption;
    } cases[] = {
        {"unmarked miss", "", "期预测" + std::string(17, ' ')},
        {"marked row that now misses", kHit, "期预测 正确" + std::string(11, ' ')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A miss must leave column 3 as it was, and a row that is already marked still gets the
        // hit caption.
        grid().setText(r, 3, c.before);
        grid().setRow(r);
        predict::BacktestHistoryRow(prog);
        EXPECT_EQ(grid().text(r, 3), c.before);
        EXPECT_EQ(app::resultPanel(f).caption(), "[3D]" + grid().text(r, 1).substr(4) + c.caption);
    }
}

TEST_F(HistoryTest, TripleRowIsNeverMarked) {
    int r = 0;
    for (int i = 20; i < kRows && !r; ++i)
        if (app::drawType(grid().text(i, 2)) == "豹子除外") r = i;
    ASSERT_GT(r, 0);
    grid().setRow(r);
    predict::BacktestHistoryRow(prog);
    EXPECT_EQ(grid().text(r, 3), "");
    EXPECT_EQ(app::resultPanel(f).caption(), "[3D]" + grid().text(r, 1).substr(4) + "期预测" + std::string(17, ' '));
}

TEST_F(HistoryTest, OneWorkerAndSeveralFindTheRowsEachRowFindsAlone) {
    const std::vector<int> rows = allRows();
    std::vector<int> alone;
    predict::BaseRun run(prog, false);
    for (int r : rows)
        if (predict::PredictBase(run, r, grid().text(r, 2)).containsDraw) alone.push_back(r);
    ASSERT_FALSE(alone.empty());
    for (unsigned workers : {1u, 2u, 5u}) {
        SCOPED_TRACE(workers);
        EXPECT_EQ(predict::BaseHitRows(prog, rows, workers), alone);
    }
    EXPECT_TRUE(predict::BaseHitRows(prog, {}, 4).empty());
    // Only the list comes back; column 3 of a hit row stays empty.
    EXPECT_EQ(grid().text(alone.front(), 3), "");  // the pass writes nothing
}

TEST_F(HistoryTest, WindowIsDisabledAtEveryYieldAndGetsBackTheStateItHad) {
    for (bool before : {true, false}) {
        SCOPED_TRACE(before);
        f.setEnabled(before);
        int yields = 0, enabledAtYield = 0;
        // Counts the yields and how many of them saw the form enabled, which must be none.
        host.onYield([&] {
            ++yields;
            enabledAtYield += f.enabled();
        });
        // 64 items on 2 workers, each taking a millisecond, so the host is sure to be yielded to.
        predict::RunOnWorkers(host, f, 64, 2,
                              [](unsigned, std::size_t) { std::this_thread::sleep_for(std::chrono::milliseconds(1)); });
        EXPECT_GT(yields, 0);
        EXPECT_EQ(enabledAtYield, 0);
        EXPECT_EQ(f.enabled(), before);
    }
}

TEST_F(HistoryTest, WorkerExceptionReachesTheCallerAfterEveryWorkerEnded) {
    std::atomic<int> running{0}, calls{0};
    auto work = [&](unsigned, std::size_t i) {
        ++running;
        ++calls;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        --running;
        // Only item 40 throws. The call must rethrow it only after no worker is running, the other
        // workers must stop taking items, and the form must be enabled again.
        if (i == 40) throw std::runtime_error("row 40");
    };
    EXPECT_THROW(predict::RunOnWorkers(host, f, 10'000, 3, work), std::runtime_error);
    EXPECT_EQ(running, 0);
    EXPECT_LT(calls, 10'000);  // the others stopped taking rows
    EXPECT_TRUE(f.enabled());
}

TEST(WorkerCount, AtLeastOneAndNoMoreThanChunks) {
    EXPECT_EQ(predict::WorkerCount(4, 0), 1u);
    // With 17 items the count stays below the cap of 4; with 0 items or a cap of 0 there is still
    // one worker.
    EXPECT_EQ(predict::WorkerCount(4, 17), 2u);
    EXPECT_EQ(predict::WorkerCount(4, 10'000), 4u);
    EXPECT_GE(predict::WorkerCount(0, 10'000), 1u);
}

TEST_F(HistoryTest, SelfTestNamesMarkedRowsThatMissThenSaysOk) {
    std::vector<int> misses;
    for (int r = 1; r < kRows && misses.size() < 2; ++r)
        if (app::drawType(grid().text(r, 2)) != "豹子除外" && !holds(r)) misses.push_back(r);
    ASSERT_EQ(misses.size(), 2u);
    // Marks two rows that miss, so the self-test must name both before reporting OK.
    for (int r : misses) grid().setText(r, 3, kHit);

    f.click(app::kMenuTest);
    ASSERT_EQ(host.messages.size(), 3u);
    EXPECT_EQ(host.messages[0].text, grid().text(misses[0], 1));
    EXPECT_EQ(host.messages[1].text, grid().text(misses[1], 1));
    EXPECT_EQ(host.messages[2].text, "OK");
    // The hits are marked, and the newest row's base is on show.
    const int newest = kRows;
    EXPECT_EQ(grid().row(), newest);
    EXPECT_NE(app::resultPanel(f).caption().find(grid().text(newest, 1).substr(4)), std::string::npos);
    const int hit = firstRow(true);
    EXPECT_EQ(grid().text(hit, 3), kHit);
    EXPECT_TRUE(f.enabled());
}

TEST_F(HistoryTest, SelfTestWithoutMarksSaysOnlyOk) {
    // Refills the grid with 40 rows and no marks, so OK is the only message.
    fillShipped3D(f, 40);
    predict::TestBaseResults(prog, 2);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "OK");
}

}  // namespace

namespace {

// A click on the grid's header row makes row 0 current: a base is shown from no draws, the header
// keeps its texts, and nothing fails.
TEST_F(HistoryTest, AClickOnTheHeaderRowShowsABaseWithoutFailing) {
    // Row 0 is the header row: there are no draws before it, and its texts must survive the click.
    grid().setRow(0);
    grid().setCol(1);
    f.click(grid());
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(grid().text(0, 3), "大底成绩");  // the header keeps its texts
    EXPECT_EQ(grid().text(0, 1), "期号");
}

}  // namespace
