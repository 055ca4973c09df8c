/*
 * Recomputes the bases of past issues in the history grid, where column 1 holds the issue, column
 * 2 the drawn number and column 3 the 正确 mark. BacktestHistoryRow handles one row on the
 * user-interface thread and shows it in the result panel. BaseHitRows builds one BaseRun per
 * worker on this thread, spreads the rows through RunOnWorkers and gathers the hits.
 * TestBaseResults runs BaseHitRows over rows 1 and up, writes the marks, then backtests the newest
 * row.
 */
#include "predict/history_results.h"

#include <algorithm>
#include <memory>

#include "app/form1.h"
#include "app/program.h"
#include "data/session.h"
#include "forms/host.h"
#include "numbers/digits.h"
#include "numbers/undo.h"
#include "predict/base_run.h"
#include "predict/parallel_rows.h"
#include "predict/predict_base.h"

namespace predict {

namespace {

const std::string kHit = "正确";

// Counts bytes, not code points, and returns s whole when it has n bytes or fewer.
std::string right(const std::string& s, std::size_t n) { return s.size() <= n ? s : s.substr(s.size() - n); }

// The result panel's lists of a past issue's base, pieces in the order of the base.
void showBase(forms::Form& f, const std::string& base) {
    const std::string digits = numbers::DigitsOnly(base);
    std::string g6, g3;
    int n6 = 0, n3 = 0;
    // Pieces are taken three digits at a time in base order; every piece that IsGroup6 rejects
    // goes to the group 3 list.
    for (std::size_t i = 0; i < digits.size(); i += 3) {
        const std::string piece = digits.substr(i, 3);
        if (numbers::IsGroup6(piece)) {
            g6 += piece + " ";
            ++n6;
        } else {
            g3 += piece + " ";
            ++n3;
        }
    }
    app::currentGroup6List(f).setText(g6);
    app::currentGroup3List(f).setText(g3);
    app::group6CountLabel(f).setCaption("本次预测组选6数据总共有" + std::to_string(n6) + "注");
    app::group3CountLabel(f).setCaption("本次预测组选3数据总共有" + std::to_string(n3) + "注");
}

// State changes only: selecting Option1 finds the lists replaced and leaves them; the output
// choice is disabled after that selection, which would enable it again.
void lockViewOptions(forms::Form& f) {
    f.control("Option1").setEnabled(false);
    f.control("Option2").setEnabled(false);
    f.get<forms::OptionButton>("Option1").setValue(true);
    auto& process = f.get<forms::OptionButton>("Option6", 3);
    f.get<forms::OptionButton>("Option6", 2).setValue(true);
    process.setValue(false);
    process.setEnabled(false);
}

}  // namespace

std::optional<std::string> PastIssueCaption(int lotteryKind, const std::string& issue, bool hit) {
    switch (lotteryKind) {
        case data::kD3:
            return "[3D]" + right(issue, 3) +
                   (hit ? "期预测 正确" + std::string(11, ' ') : "期预测" + std::string(17, ' '));
        case data::kP3:
            return "[排列3]" + right(issue, 3) +
                   (hit ? "期预测 正确" + std::string(11, ' ') : "期预测" + std::string(17, ' '));
        case data::kSSL:
            return hit ? "时时乐" + right(issue, 4) + "期预测正确" + std::string(11, ' ')
                       : "[时时乐]" + right(issue, 4) + "期预测" + std::string(15, ' ');
        case data::kSSC:
            return "[时时彩]" + right(issue, 5) +
                   (hit ? "期正确" + std::string(21, ' ') : "期预测" + std::string(15, ' '));
        default: return std::nullopt;
    }
}

void BacktestHistoryRow(app::Program& prog) {
    forms::Form& f = prog.form1;
    forms::Grid& grid = app::historyGrid(f);
    const int r = grid.row();
    BaseRun run(prog, false);
    const BaseResult base = PredictBase(run, r, grid.text(r, 2));
    if (base.containsDraw) grid.setText(r, 3, kHit);

    showBase(f, base.baseSet);
    prog.session.baseSetReady = false;
    // The hit flag is read back from column 3, so a row marked 正确 earlier gets the hit caption
    // even when this recomputation missed.
    if (auto caption = PastIssueCaption(prog.session.lotteryKind, grid.text(r, 1), grid.text(r, 3) == kHit))
        app::resultPanel(f).setCaption(*caption);
    lockViewOptions(f);
    numbers::SetUndoCounter(f, prog.session.undo, 1);
}

std::vector<int> BaseHitRows(app::Program& prog, const std::vector<int>& rows, unsigned workers) {
    // WorkerCount caps the workers at the number of row chunks; with no rows no BaseRun is made,
    // and RunOnWorkers returns at once.
    workers = WorkerCount(workers, rows.size());
    const forms::Grid& grid = app::historyGrid(prog.form1);
    std::vector<std::string> draws;
    draws.reserve(rows.size());
    for (int r : rows) draws.push_back(grid.text(r, 2));
    // The runs copy the window and the history here, on this thread; the workers read only them.
    std::vector<std::unique_ptr<BaseRun>> runs;
    for (unsigned w = 0; w < workers && !rows.empty(); ++w) runs.push_back(std::make_unique<BaseRun>(prog, false));

    // char rather than bool: each worker writes its own byte, whereas std::vector<bool> packs
    // bits, and two threads writing neighbouring entries would race.
    std::vector<char> held(rows.size(), 0);
    RunOnWorkers(prog.host, prog.form1, rows.size(), workers,
                 [&](unsigned w, std::size_t i) { held[i] = PredictBase(*runs[w], rows[i], draws[i]).containsDraw; });
    std::vector<int> hit;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (held[i]) hit.push_back(rows[i]);
    // Makes the result ascending whatever order the caller passed the rows in.
    std::sort(hit.begin(), hit.end());
    return hit;
}

void TestBaseResults(app::Program& prog, unsigned workers) {
    forms::Form& f = prog.form1;
    forms::Grid& grid = app::historyGrid(f);
    const int rows = grid.rows();
    std::vector<int> all;
    for (int r = 1; r < rows; ++r) all.push_back(r);
    std::vector<int> hits = BaseHitRows(prog, all, workers);

    std::vector<char> held(static_cast<std::size_t>(std::max(rows, 1)), 0);
    for (int r : hits) held[static_cast<std::size_t>(r)] = 1;
    // A miss on a marked row leaves the mark and shows that row's issue in a message; rows are
    // visited in ascending order.
    for (int r = 1; r < rows; ++r) {
        if (held[static_cast<std::size_t>(r)])
            grid.setText(r, 3, kHit);
        else if (grid.text(r, 3) == kHit)
            prog.host.message(grid.text(r, 1), forms::Buttons::OK, forms::Icon::None);
    }
    // Skipped when the grid holds only the header; otherwise the newest row is selected, so its
    // base and caption are what the panel ends up showing.
    if (rows > 1) {
        grid.setRow(rows - 1);
        BacktestHistoryRow(prog);
    }
    prog.host.message("OK", forms::Buttons::OK, forms::Icon::None);
}

}  // namespace predict
