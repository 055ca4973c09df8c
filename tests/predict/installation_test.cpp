// The base prediction in the shipped 3D installation: the history page computes every issue's
// result once on workers, keeps it in both caches and leaves the person's filter page alone; the
// base for the next issue is then imported.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>

#include "app/assembly.h"
#include "app/form1.h"
#include "app/history_page.h"
#include "app/program.h"
#include "app/startup.h"
#include "filter/conditions.h"
#include "filter/result_view.h"
#include "filter/tolerance.h"
#include "filter/tolerance_run.h"
#include "installation_fixture.h"
#include "platform/files.h"
#include "predict/base_prediction.h"
#include "predict/history_results.h"
#include "scripted_host.h"

namespace {

namespace fs = std::filesystem;

// What the person set on the filter page: value boxes, combos, keep/delete options and lists.
std::vector<std::string> filterPage(const forms::Form& f) {
    std::vector<std::string> out;
    for (forms::Control* c : f.controls()) {
        const std::string& n = c->name();
        if (n == "Text5" || n == "Combo7") out.push_back(n + std::to_string(c->index()) + "=" + c->text());
        if (n == "Option7")
            out.push_back(n + std::to_string(c->index()) + "=" +
                          std::to_string(static_cast<forms::OptionButton*>(c)->value()));
        if (n == "List2" || n == "List5")
            for (const auto& item : static_cast<forms::ListBox*>(c)->items()) out.push_back(n + ":" + item);
    }
    return out;
}

class ShippedInstallation : public ::testing::Test {
protected:
    testing_support::TempInstallation install{"3d", "ferno-base-history"};
    testing_support::ScriptedHost host;
    std::unique_ptr<app::Program> prog;

    ShippedInstallation() {
        testing_support::tickSplashOnYield(host, prog);
        host.answer(forms::Answer::No);  // the update offer
        prog = std::make_unique<app::Program>(host, install.programFolder);
        filter::bindToleranceHandlers(*prog);
        filter::bindToleranceRun(*prog, filter::bindConditionHandlers(*prog));
        filter::bindResultViewHandlers(*prog);
        app::bindProgram(*prog);
        predict::bindBasePrediction(*prog, 4);
        app::run(*prog);
    }
    ~ShippedInstallation() override { prog.reset(); }

    forms::Form& f() { return prog->form1; }
    forms::Grid& grid() { return app::historyGrid(f()); }
    std::string cache(const char* name) { return platform::readFileOrEmpty(prog->session.dataFolder / name); }
};

TEST_F(ShippedInstallation, HistoryPageComputesEveryIssueOnceOnWorkersAndCachesIt) {
    ASSERT_FALSE(host.quitting());
    // The person's own filter settings, which no base computation may touch.
    app::conditionValueBox(f(), 1).setText("05,06,");
    app::keepDeleteOption(f(), 5).setValue(true);
    const std::vector<std::string> page = filterPage(f());

    std::vector<std::size_t> passes;  // rows asked of the parallel pass
    int rowsShown = 0;
    auto pass = prog->session.hooks.baseHitRows;
    prog->session.hooks.baseHitRows = [&](const std::vector<int>& rows) {
        passes.push_back(rows.size());
        return pass(rows);
    };
    auto shown = prog->session.hooks.backtestHistoryRow;
    prog->session.hooks.backtestHistoryRow = [&] {
        ++rowsShown;
        shown();
    };
    int yields = 0, enabledAtYield = 0;
    host.onYield([&] {
        ++yields;
        enabledAtYield += f().enabled();
    });

    f().click("Command1", 1);
    const int rows = grid().rows();
    ASSERT_EQ(rows, 8733);
    int triples = 0, hits = 0;
    for (int r = 1; r < rows; ++r) {
        const std::string& type = grid().text(r, 4);
        if (type == "豹子除外") {
            ++triples;
            EXPECT_EQ(grid().text(r, 3), type);
        } else {
            hits += grid().text(r, 3) == "正确";
            if (!grid().text(r, 3).empty()) {
                EXPECT_EQ(grid().text(r, 3), "正确") << r;
            }
        }
    }
    EXPECT_EQ(passes, (std::vector<std::size_t>{static_cast<std::size_t>(rows - 1 - triples)}));
    EXPECT_GT(hits, (rows - 1 - triples) / 2);  // a base of about 150 of 210 holds most draws
    EXPECT_EQ(rowsShown, 1);
    EXPECT_GT(yields, 0);
    EXPECT_EQ(enabledAtYield, 0);
    EXPECT_TRUE(f().enabled());
    EXPECT_EQ(filterPage(f()), page);

    // Both caches hold one record per row, flag "A" where column 3 says 正确.
    const std::string da1 = cache("DA1.TXT");
    EXPECT_EQ(std::count(da1.begin(), da1.end(), ':'), 2 * (rows - 1));
    EXPECT_EQ(std::count(da1.begin(), da1.end(), 'A'), hits);
    EXPECT_NE(cache("NEW.TXT").find(da1.substr(da1.find("2002001"), 13 * 50)), std::string::npos);

    // One worker finds what several found (every seventh row, to keep the test short).
    std::vector<int> sample, found;
    for (int r = 1; r < rows; r += 7)
        if (grid().text(r, 4) != "豹子除外") {
            sample.push_back(r);
            if (grid().text(r, 3) == "正确") found.push_back(r);
        }
    EXPECT_EQ(predict::BaseHitRows(*prog, sample, 1), found);

    // A second rebuild takes every row from the caches and computes only the newest one's base.
    std::vector<std::string> column3;
    for (int r = 1; r < rows; ++r) column3.push_back(grid().text(r, 3));
    passes.clear();
    rowsShown = 0;
    prog->session.historyReloadPending = true;
    f().click("Command1", 1);
    EXPECT_TRUE(passes.empty());
    EXPECT_EQ(rowsShown, 1);
    for (int r = 1; r < rows; ++r) EXPECT_EQ(grid().text(r, 3), column3[static_cast<std::size_t>(r - 1)]) << r;
    EXPECT_EQ(cache("DA1.TXT"), da1);

    // The panel shows the newest issue's base; the smart import brings the next issue's.
    EXPECT_EQ(app::resultPanel(f()).caption().substr(0, 7), "[3D]224");
    f().click("Command7", 0);
    EXPECT_EQ(app::resultPanel(f()).caption(), "[3D]225期预测号码" + std::string(30, ' '));
    EXPECT_EQ(app::pageTabs(f()).activeTab(), 3);
    EXPECT_TRUE(prog->session.baseSetReady);
    EXPECT_FALSE(app::currentGroup6List(f()).text().empty());
    EXPECT_EQ(filterPage(f()), page);
}

}  // namespace
