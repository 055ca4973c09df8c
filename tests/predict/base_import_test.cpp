// The base page's imports into the result panel and its candidate sources: captions per game,
// the smart and the direct import, the pasted candidates and the cancelled import dialog.
#include <gtest/gtest.h>

#include "app/history_page.h"
#include "app/navigation.h"
#include "numbers/digits.h"
#include "numbers/undo.h"
#include "predict/base_import.h"
#include "predict/base_prediction.h"
#include "predict_fixture.h"

using namespace predict_test;

namespace {

// A history grid as the history page fills it: issue in column 1, drawn number in column 2.
void fillGrid(forms::Form& f, const std::vector<std::pair<std::string, std::string>>& draws) {
    // Row 0 holds the two header captions, and draw i goes in row i + 1, so three draws need 4
    // rows. Column 4 gets the type app::drawType gives for the number.
    forms::Grid& g = app::historyGrid(f);
    g.setRows(static_cast<int>(draws.size()) + 1);
    g.setText(0, 1, "期号");
    g.setText(0, 2, "开奖号");
    int r = 1;
    for (const auto& [issue, number] : draws) {
        g.setText(r, 1, issue);
        g.setText(r, 2, number);
        g.setText(r, 4, app::drawType(number));
        ++r;
    }
}

// Three 3D draws are filled, the newest being 2024117, so the captions these tests expect name
// issue 118.
struct ImportTest : PredictTest {
    ImportTest() {
        predict::bindBasePrediction(prog, 2);
        fillGrid(f, {{"2024115", "123"}, {"2024116", "458"}, {"2024117", "077"}});
    }
    std::string caption() { return app::resultPanel(f).caption(); }
    bool selected(const char* name, int index = -1) { return f.get<forms::OptionButton>(name, index).value(); }
    bool enabled(const char* name, int index = -1) { return f.control(name, index).enabled(); }
};

// The next issue is the trailing digits of the newest plus one. 3D and P3 keep three digits (117
// to 118, 999 to 000), and P3 adds 13 spaces. SSL wraps after draw 23 to 01 and otherwise keeps
// four digits (1507 to 1508). SSC wraps after 120 to 001 and otherwise keeps five (15045 to
// 15046). A header text with no digits gives issue 1, and kind 3 gives an empty caption.
TEST(NextIssueCaption, NamesTheIssueAfterTheNewestDrawPerGame) {
    const std::string b13(13, ' '), b20(20, ' ');
    struct Case {
        const char* what;
        int kind;
        std::string newest, caption;
    } cases[] = {
        {"3D", data::kD3, "2024117", "[3D]118期预测号码"},
        {"3D, no year wrap", data::kD3, "2024999", "[3D]000期预测号码"},
        {"3D, empty history reads the header", data::kD3, "期号", "[3D]1期预测号码"},
        {"P3", data::kP3, "2024009", "[排列3]010期预测号码" + b13},
        {"SSL, draw 23 wraps to the next day's first", data::kSSL, "2024011523", "[时时乐]01期预测号码" + b20},
        {"SSL, draw 07", data::kSSL, "2024011507", "[时时乐]1508期预测号码" + b20},
        {"SSC, draw 120 wraps", data::kSSC, "20240115120", "[时时彩]001期预测号码" + b20},
        {"SSC, draw 045", data::kSSC, "20240115045", "[时时彩]15046期预测号码" + b20},
        {"unknown game", 3, "2024117", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(predict::NextIssueCaption(c.kind, c.newest), c.caption);
    }
}

TEST_F(ImportTest, DirectImportTakesThePiecesAsTheyStandAndStartsTheUndoHistory) {
    app::candidateGroup6List(f).setText("321 123 ");
    app::candidateGroup3List(f).setText("555 112 ");
    // A counter of 7 before the import shows that the import restarts the undo history at step 1
    // rather than adding a step.
    prog.session.undo.counter = 7;
    // Selecting index 3 beforehand shows that the import moves the choice back to index 2 and
    // leaves index 3 enabled.
    f.get<forms::OptionButton>("Option6", 3).setValue(true);
    f.click("Command7", 1);

    // Listed sorted by the undo step; counted as they came (triple 555 with the 组三).
    EXPECT_EQ(app::currentGroup6List(f).text(), "123 123 ");
    EXPECT_EQ(app::currentGroup3List(f).text(), "112 555 ");
    EXPECT_EQ(app::group6CountLabel(f).caption(), "本次预测组选6数据总共有2注");
    EXPECT_EQ(app::group3CountLabel(f).caption(), "本次预测组选3数据总共有2注");
    EXPECT_EQ(caption(), "[3D]118期预测号码" + std::string(30, ' '));
    EXPECT_EQ(prog.session.importedBaseGroup6, "123 123 ");
    EXPECT_EQ(prog.session.importedBaseGroup3, "112 555 ");
    EXPECT_EQ(prog.session.undo.counter, 1);
    EXPECT_EQ(app::undoButton(f).caption(), numbers::UndoButtonCaption(1));
    EXPECT_EQ(prog.session.undo.row(1).group6List, "123 123 ");
    EXPECT_TRUE(prog.session.baseSetReady);
    EXPECT_EQ(app::pageTabs(f).activeTab(), 3);  // the filter page opened
    EXPECT_TRUE(selected("Option1"));
    EXPECT_TRUE(enabled("Option1"));
    EXPECT_TRUE(enabled("Option2"));
    EXPECT_TRUE(selected("Option6", 2));
    EXPECT_FALSE(selected("Option6", 3));
    EXPECT_TRUE(enabled("Option6", 3));
    EXPECT_TRUE(f.enabled());
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(ImportTest, SmartImportIsTheBaseOfTheCandidatesForTheNextIssue) {
    predict::BaseRun run(prog, true);
    // The expected lists are built by splitting the base set with IsGroup6 and passing each half
    // through CanonicalGroupList, and the smart import (index 0) must show the same lists and
    // counts.
    const std::string base = predict::PredictBase(run, app::historyGrid(f).rows(), "").baseSet;
    ASSERT_FALSE(base.empty());
    std::string g6, g3;
    int n6 = 0, n3 = 0;
    for (const auto& n : numbersOf(base)) {
        // The comma operator appends the number and counts it in one statement on each branch.
        if (numbers::IsGroup6(n))
            g6 += n + " ", ++n6;
        else
            g3 += n + " ", ++n3;
    }
    f.click("Command7", 0);
    EXPECT_EQ(app::currentGroup6List(f).text(), numbers::CanonicalGroupList(g6));
    EXPECT_EQ(app::currentGroup3List(f).text(), numbers::CanonicalGroupList(g3));
    EXPECT_EQ(app::group6CountLabel(f).caption(), "本次预测组选6数据总共有" + std::to_string(n6) + "注");
    EXPECT_EQ(app::group3CountLabel(f).caption(), "本次预测组选3数据总共有" + std::to_string(n3) + "注");
    EXPECT_TRUE(prog.session.baseSetReady);
    EXPECT_EQ(caption(), "[3D]118期预测号码" + std::string(30, ' '));
}

// With both candidate lists emptied, the import still shows counts of 0, restarts undo at 1, marks
// the base set ready and opens tab 3.
TEST_F(ImportTest, SmartImportOfAnEmptyBaseStillOpensTheFilterPageWithStepOne) {
    app::candidateGroup6List(f).setText("");
    app::candidateGroup3List(f).setText("");
    f.click("Command7", 0);
    EXPECT_EQ(app::currentGroup6List(f).text(), "");
    EXPECT_EQ(app::currentGroup3List(f).text(), "");
    EXPECT_EQ(app::group6CountLabel(f).caption(), "本次预测组选6数据总共有0注");
    EXPECT_EQ(app::group3CountLabel(f).caption(), "本次预测组选3数据总共有0注");
    EXPECT_EQ(app::pageTabs(f).activeTab(), 3);
    EXPECT_EQ(prog.session.undo.counter, 1);
    EXPECT_TRUE(prog.session.baseSetReady);
}

// With no draws only the header row is left, so the newest issue read is the header text, and the
// caption falls back to issue 1.
TEST_F(ImportTest, ImportOnAnEmptyHistoryCaptionsIssueOne) {
    fillGrid(f, {});
    f.click("Command7", 1);
    EXPECT_EQ(caption(), "[3D]1期预测号码" + std::string(30, ' '));
    EXPECT_TRUE(prog.session.baseSetReady);
}

// Clicking Option4 index 0 opens the LOADDATAV1 dialog, and one OK answer is queued for each
// pasted step. A cancel refills the lists with every group number (120 and 90) and selects
// Option3. In a paste, full-width digits count, 521 and 125 are kept once as 125, the triple 000
// goes to group 3, and the short tail 12 is dropped. The labels pad a count to a width of three.
TEST_F(ImportTest, PastedCandidatesAreGroupFormsWithoutRepeatsAndCancelsFallBackToAllNumbers) {
    struct Step {
        const char* what;
        const char* pasted;  // nullptr: the person closes the dialog
        std::string group6, group3, label6, label3;
        bool allNumbers;
    } steps[] = {
        {"first dialog cancelled", nullptr, app::allGroup6Text(), app::allGroup3Text(), "组 选 6 数 据 共 120注",
         "组 选 3 数 据 共 90 注", true},
        {"pasted with full-width digits and a short tail", "521 125 ３３４ 000 12", "125 ", "334 000 ",
         "组 选 6 数 据 共  1 注", "组 选 3 数 据 共  2 注", false},
        {"a later cancel falls back again", nullptr, app::allGroup6Text(), app::allGroup3Text(),
         "组 选 6 数 据 共 120注", "组 选 3 数 据 共 90 注", true},
        {"pasted text without digits", "abc，。", "", "", "组 选 6 数 据 共  0 注", "组 选 3 数 据 共  0 注", false},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        const char* pasted = s.pasted;
        host.onModal("LOADDATAV1", [pasted](forms::Form& dlg) {
            // The frame caption is checked at every opening, whether the dialog is then cancelled
            // or filled.
            EXPECT_EQ(dlg.control("jcFrames7").caption(), "导入其他号码到软件中过滤" + std::string(12, ' '));
            if (!pasted) return dlg.unload();
            dlg.get<forms::TextBox>("Text1").setText(pasted);
            dlg.click("Command7");
        });
        if (pasted) host.answer(forms::Answer::OK);
        if (selected("Option4", 0)) f.click("Option3", 0);  // a selected option raises no click
        f.click("Option4", 0);
        EXPECT_EQ(app::candidateGroup6List(f).text(), s.group6);
        EXPECT_EQ(app::candidateGroup3List(f).text(), s.group3);
        EXPECT_EQ(f.control("Label12", 0).caption(), s.label6);
        EXPECT_EQ(f.control("Label12", 1).caption(), s.label3);
        EXPECT_EQ(selected("Option3", 0), s.allNumbers);
        EXPECT_EQ(selected("Option4", 0), !s.allNumbers);
    }
    // Every queued OK, one for each pasted step, must have been used.
    EXPECT_TRUE(host.allAnswersUsed());
}

// After a one-number import, clicking Option3 restores the full lists and their counts of 120 and
// 90.
TEST_F(ImportTest, AllGroupNumbersRestoreTheUniverseAfterAnImport) {
    host.onModal("LOADDATAV1", [](forms::Form& dlg) {
        dlg.get<forms::TextBox>("Text1").setText("125");
        dlg.click("Command7");
    });
    host.answer(forms::Answer::OK);
    f.click("Option4", 0);
    ASSERT_EQ(app::candidateGroup6List(f).text(), "125 ");
    f.click("Option3", 0);
    EXPECT_EQ(app::candidateGroup6List(f).text(), app::allGroup6Text());
    EXPECT_EQ(app::candidateGroup3List(f).text(), app::allGroup3Text());
    EXPECT_EQ(f.control("Label12", 0).caption(), "组 选 6 数 据 共 120注");
    EXPECT_EQ(f.control("Label12", 1).caption(), "组 选 3 数 据 共 90 注");
}

}  // namespace
