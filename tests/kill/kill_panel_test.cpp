/*
 * Drives the kill panel through the main window of a scripted installation and checks that each
 * method index ends in the same grid that the game's simple or composite analyser builds from the
 * history page alone. The KillPage fixture builds the program on a scripted host and binds the
 * panel once. Each test calls open() first, which sets the game kind, applies the window presets
 * and then refills the history grid. Further tests cover the prediction box, the window being
 * disabled around the yield, the tolerance box and its range combos, which buttons each game
 * shows, repeated runs and cell clicks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/form1.h"
#include "app/presets.h"
#include "app/program.h"
#include "kill/composite/backtest.h"
#include "kill/kill_methods.h"
#include "kill/kill_panel.h"
#include "kill/simple_backtest.h"
#include "kill_fixture.h"
#include "scripted_host.h"

using namespace forms;
using namespace kill_test;

namespace {

// The main window of an installation of the given game, presets applied, kill panel bound, and
// the history page's grid holding the draws.
struct KillPage : ::testing::Test {
    // prog takes host in its initialiser, and members are built in declaration order, so host must
    // stay declared above prog.
    testing_support::ScriptedHost host;
    app::Program prog{host, "/nonexistent"};
    // f refers into prog, so it is valid only while this fixture object lives.
    Form& f = prog.form1;

    // gtest makes a fresh fixture for every TEST_F, so the panel is bound exactly once per test.
    KillPage() { kills::bindKillPanel(prog); }

    // fillHistory clears the grid first, so a loop over games in one test leaves no draws from the
    // previous case behind.
    void open(int kind, const std::vector<std::string>& draws) {
        prog.session.lotteryKind = kind;
        app::ApplyMainWindowPresets(prog);
        fillHistory(app::historyGrid(f), draws);
    }
    Grid& result() { return app::killResultGrid(f); }
    CheckBox& toleranceBox() { return f.get<CheckBox>("Check4"); }
    // The range counts as shown only when both combo instances 4 and 5 are visible.
    bool rangeShown() { return f.get<ComboBox>("Combo8", 4).visible() && f.get<ComboBox>("Combo8", 5).visible(); }
    std::string predictionBox() { return app::killPredictionBox(f).text(); }

    // The grid that the simple analyser alone makes of the history.
    Grid simpleOnly(void (*analyser)(const Grid&, Grid&, int), int index) {
        // Starts from the same nine-column frame with column 2 at 900, so a match shows that the
        // panel adds nothing of its own for this index.
        Grid g = resultGrid();
        analyser(app::historyGrid(f), g, index);
        return g;
    }
    // Compares columns 0 to 8 by text and back colour only. An ASSERT failure returns from this
    // helper, not from the calling test.
    void expectSameGrid(const Grid& want) {
        ASSERT_EQ(result().rows(), want.rows());
        for (int r = 0; r < want.rows(); ++r)
            for (int c = 0; c < 9; ++c) {
                ASSERT_EQ(result().text(r, c), want.text(r, c)) << r << "," << c;
                ASSERT_EQ(result().cellBackColor(r, c), want.cellBackColor(r, c)) << r << "," << c;
            }
    }
};

// Eight draws make a simple run ten rows long: the header, eight judged rows and the prediction
// row.
const std::vector<std::string> kDraws = {"358", "906", "123", "955", "140", "766", "041", "110"};

TEST_F(KillPage, SimpleMethodsGoToTheGamesSimpleAnalyser) {
    struct Case {
        const char* what;
        int kind;
        void (*analyser)(const Grid&, Grid&, int);
    } cases[] = {
        {"3D", data::kD3, kills::BacktestSimple3D},
        {"P3", data::kP3, kills::BacktestSimpleP3},
        {"SSL", data::kSSL, kills::BacktestSimpleSslSsc},
        {"SSC", data::kSSC, kills::BacktestSimpleSslSsc},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(c.kind, kDraws);
        // The same indices run for all four games, so each must be a simple method that every game
        // offers.
        for (int index : {2, 5, 6, 10, 12, 14, 18, 20, 21, 22}) {
            SCOPED_TRACE(index);
            kills::RunKillMethod(prog, index);
            expectSameGrid(simpleOnly(c.analyser, index));
            // The box holds column 2 of the last row, which is the prediction row, and the grid
            // scrolls so that row is on top.
            EXPECT_EQ(predictionBox(), result().text(result().rows() - 1, 2));
            EXPECT_EQ(result().topRow(), result().rows() - 1);
        }
    }
}

TEST_F(KillPage, CompositeMethodsGoToTheGamesCompositeAnalyserAlone) {
    struct Case {
        const char* what;
        int kind;
        void (*analyser)(const Grid&, Grid&, int);
    } cases[] = {
        {"3D", data::kD3, composite::BacktestComposite3DSslSsc},
        {"P3", data::kP3, composite::BacktestCompositeP3},
        {"SSL", data::kSSL, composite::BacktestComposite3DSslSsc},
        {"SSC", data::kSSC, composite::BacktestComposite3DSslSsc},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(c.kind, kDraws);
        // Walks the whole method table, so a composite entry added later is checked without
        // editing this test.
        for (const kills::KillMethod& m : kills::KillMethodTable()) {
            if (m.family != kills::Family::Composite) continue;
            SCOPED_TRACE(m.index);
            kills::RunKillMethod(prog, m.index);
            Grid want = resultGrid();
            // The expected grid gets the header, one row per draw and the prediction row up front:
            // 8 + 2 = 10.
            want.setRows(static_cast<int>(kDraws.size()) + 2);
            c.analyser(app::historyGrid(f), want, m.index);
            expectSameGrid(want);
            EXPECT_EQ(predictionBox(), want.text(want.rows() - 1, 2));
        }
    }
}

// A one-digit simple index goes to the simple analyser straight away, so no composite frame sets
// the widths of columns 3 to 8 first.
TEST_F(KillPage, AOneDigitSimpleMethodLeavesTheOtherWidthsAlone) {
    open(data::kP3, kDraws);
    kills::RunKillMethod(prog, 2);
    EXPECT_EQ(result().colWidth(2), 900);
    // Column 2 stays at the 900 that the frame gives it, while columns 3, 7 and 8 must not have
    // been set to 900.
    for (int c : {3, 7, 8}) EXPECT_NE(result().colWidth(c), 900) << c;
    EXPECT_EQ(result().text(0, 2), "合值1");
}

TEST_F(KillPage, OneClickRunsGiveThePredictionOfTheNewestDraw) {
    // With 123 then 358, the prediction is made from 358, the newest draw. Index 6 after 358 gives
    // 37896, the same as the worked 3D row in the simple analyser tests.
    open(data::kD3, {"123", "358"});
    kills::RunKillMethod(prog, 2);
    EXPECT_EQ(predictionBox(), "0");
    kills::RunKillMethod(prog, 6);
    EXPECT_EQ(predictionBox(), "37896");
    kills::RunKillMethod(prog, 22);
    EXPECT_EQ(predictionBox(), "0");
    // Row 3 is the prediction row. For index 22 after 358, column 6 is 9, as in the worked row.
    EXPECT_EQ(result().text(3, 6), "9");
}

// With no draws every game predicts from 0, 0, 0, so index 6 gives 03691 for each kind.
TEST_F(KillPage, EmptyHistoryGivesHeaderAndPredictionRowPredictedFromZeros) {
    for (int kind : {data::kD3, data::kP3, data::kSSL}) {
        SCOPED_TRACE(kind);
        open(kind, {});
        kills::RunKillMethod(prog, 6);
        EXPECT_EQ(result().rows(), 2);
        EXPECT_EQ(predictionBox(), "03691");
        EXPECT_EQ(result().text(1, 1), "今期预测");
        for (const kills::KillMethod& m : kills::KillMethodTable()) {
            // Methods marked only3D are skipped outside 3D, where their buttons are hidden.
            if (m.only3D && kind != data::kD3) continue;
            kills::RunKillMethod(prog, m.index);
            EXPECT_EQ(result().rows(), 2) << m.index;
            EXPECT_FALSE(predictionBox().empty()) << m.index;
            // With no last issue there is nothing to count on from, so the prediction row's issue
            // cell stays empty.
            EXPECT_EQ(result().text(1, 0), "") << m.index;
        }
    }
}

TEST_F(KillPage, ClickingAMethodButtonRunsItWithTheWindowDisabled) {
    open(data::kD3, kDraws);
    bool enabledDuringYield = true;
    // The hook records whether the window is enabled at the moment the click handler yields.
    host.onYield([&] { enabledDuringYield = f.enabled(); });
    f.click("Option8", 2);
    EXPECT_FALSE(enabledDuringYield);
    EXPECT_TRUE(f.enabled());
    EXPECT_EQ(host.yields, 1);
    EXPECT_EQ(result().text(0, 2), "合值1");
    EXPECT_EQ(result().rows(), 10);

    // A click on the chosen button changes nothing and runs nothing.
    result().setText(1, 2, "x");
    f.click("Option8", 2);
    EXPECT_EQ(result().text(1, 2), "x");
    EXPECT_EQ(host.yields, 1);
}

TEST_F(KillPage, TheToleranceBoxFollowsTheMethodsColour) {
    open(data::kD3, kDraws);
    f.click("Option8", 5);  // magenta
    EXPECT_TRUE(toleranceBox().enabled());
    f.click("Check4");
    EXPECT_TRUE(rangeShown());
    f.click("Option8", 6);  // magenta: the box keeps what the person gave it
    EXPECT_TRUE(toleranceBox().enabled());
    EXPECT_EQ(toleranceBox().value(), 1);
    EXPECT_TRUE(rangeShown());

    // A blue method disables the box, clears its value and hides the range.
    f.click("Option8", 10);  // blue
    EXPECT_FALSE(toleranceBox().enabled());
    EXPECT_EQ(toleranceBox().value(), 0);
    EXPECT_FALSE(rangeShown());

    // The box is enabled again but unchecked, and each Check4 click toggles the range.
    f.click("Option8", 1);
    EXPECT_TRUE(toleranceBox().enabled());
    EXPECT_EQ(toleranceBox().value(), 0);
    f.click("Check4");
    EXPECT_TRUE(rangeShown());
    f.click("Check4");
    EXPECT_FALSE(rangeShown());
}

TEST_F(KillPage, OneAndTwoBankersAreOfferedIn3DAlone) {
    struct Case {
        int kind;
        bool shown;
    } cases[] = {{data::kD3, true}, {data::kP3, false}, {data::kSSL, false}, {data::kSSC, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        open(c.kind, kDraws);
        for (const kills::KillMethod& m : kills::KillMethodTable()) {
            auto& button = f.get<OptionButton>("Option8", m.index);
            // A button is visible unless its method is 3D-only and the game is another. It carries
            // the table caption and is magenta exactly when the table says so.
            EXPECT_EQ(button.visible(), c.shown || !m.only3D) << m.index;
            EXPECT_EQ(button.caption(), m.caption) << m.index;
            EXPECT_EQ(button.foreColor() == rgb(255, 0, 255), m.magenta) << m.index;
        }
    }
}

TEST_F(KillPage, TheSameMethodTwiceGivesTheSameGrid) {
    open(data::kSSC, kDraws);
    // The copy taken after the first run of 17 is the reference. Running 21 in between must not
    // change what 17 produces.
    kills::RunKillMethod(prog, 17);
    Grid first = result();
    kills::RunKillMethod(prog, 21);
    kills::RunKillMethod(prog, 17);
    for (int r = 0; r < first.rows(); ++r)
        for (int c = 0; c < 9; ++c) {
            EXPECT_EQ(result().text(r, c), first.text(r, c)) << r << "," << c;
            EXPECT_EQ(result().cellBackColor(r, c), first.cellBackColor(r, c)) << r << "," << c;
        }
    // The equal-width layout of 21 left columns 3, 7 and 8 at 900.
    for (int c : {3, 7, 8}) EXPECT_EQ(result().colWidth(c), 900) << c;
}

TEST_F(KillPage, ACellClickShowsThatCellInThePredictionBox) {
    open(data::kD3, kDraws);
    kills::RunKillMethod(prog, 21);
    struct Case {
        int row, col;
    } cells[] = {{3, 0}, {3, 4}, {3, 7}, {0, 7}, {0, 0}};
    for (const Case& c : cells) {
        // Setting row and column and then raising Click on grid VMSF instance 0 acts like a user
        // clicking that cell.
        result().setRow(c.row);
        result().setCol(c.col);
        f.raise("VMSF", 0, Event::Click);
        EXPECT_EQ(predictionBox(), result().text(c.row, c.col)) << c.row << "," << c.col;
    }
    // The last case was header cell 0,0, so the box still holds that header text.
    EXPECT_EQ(predictionBox(), "期号");
    kills::ShowKillCell(f, 1);  // only the grid of index 0 acts
    EXPECT_EQ(predictionBox(), "期号");
}

}  // namespace
