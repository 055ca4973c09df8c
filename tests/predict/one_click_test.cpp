// The prediction buttons of the history page and the one-click chain, on the shipped 3D
// installation: the chain's end state against the three conditions worked out here from the
// imported base and the three predictions, its entry from the left bar, a second run, the other
// indexes, and the stop on a prediction without digits.
#include "predict/one_click.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/assembly.h"
#include "app/form1.h"
#include "app/program.h"
#include "app/startup.h"
#include "filter/conditions.h"
#include "filter/result_view.h"
#include "filter/tolerance.h"
#include "filter/tolerance_run.h"
#include "installation_fixture.h"
#include "kill/kill_panel.h"
#include "scripted_host.h"

using forms::Answer;

namespace {

// The texts of the current 组六 and 组三 list boxes, compared whole.
struct Lists {
    std::string group6, group3;
    bool operator==(const Lists&) const = default;
};

// Takes three digits, then skips one separator, so "123 456 " gives 123 and 456; a trailing part
// shorter than three digits is dropped.
std::vector<std::string> numbersOf(const std::string& list) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i + 3 <= list.size(); i += 4) out.push_back(list.substr(i, 3));
    return out;
}

int digit(char c) { return c - '0'; }
// The digit sum modulo 10, e.g. 479 gives 20 and so 0.
int sumTail(const std::string& n) { return (digit(n[0]) + digit(n[1]) + digit(n[2])) % 10; }
// The largest digit minus the smallest, e.g. 479 gives 9 − 4 = 5.
int span(const std::string& n) {
    return std::max({digit(n[0]), digit(n[1]), digit(n[2])}) - std::min({digit(n[0]), digit(n[1]), digit(n[2])});
}
// Counts each character of digits that appears in n, so a digit repeated in digits counts once per
// repeat; e.g. n 123 with "13579" gives 2.
int bankerHits(const std::string& n, const std::string& digits) {
    int hits = 0;
    for (char d : digits) hits += n.find(d) != std::string::npos;
    return hits;
}

// The numbers of each list for which keep holds, each followed by a blank.
template <class Keep>
Lists filtered(const Lists& in, Keep keep) {
    // Each kept number is followed by one blank, the form numbersOf reads and the list boxes are
    // compared against.
    Lists out;
    for (const auto& n : numbersOf(in.group6))
        if (keep(n)) out.group6 += n + " ";
    for (const auto& n : numbersOf(in.group3))
        if (keep(n)) out.group3 += n + " ";
    return out;
}

// What the three conditions leave of the imported base.
Lists afterA(const Lists& base, const std::string& p) {
    // Condition A drops numbers whose span plus sum tail, modulo 10, equals the first digit of p;
    // e.g. 479 gives (5 + 0) % 10 = 5 and is dropped when p starts with 5.
    return filtered(base, [&](const std::string& n) { return (span(n) + sumTail(n)) % 10 != digit(p[0]); });
}
Lists afterB(const Lists& in, const std::string& p) {
    // Condition B drops numbers whose sum tail equals the first digit of p.
    return filtered(in, [&](const std::string& n) { return sumTail(n) != digit(p[0]); });
}
Lists afterC(const Lists& in, const std::string& five) {
    // Condition C keeps numbers holding one or two of the five predicted digits and drops those
    // holding none or three.
    return filtered(in, [&](const std::string& n) {
        const int hits = bankerHits(n, five);
        return hits >= 1 && hits <= 2;
    });
}

// The shipped 3D installation with the filter, kill panel and program handlers bound, and the
// prediction command rerouted so every kill the chain runs passes through runKill.
struct OneClick : ::testing::Test {
    testing_support::TempInstallation install{"3d", "ferno-oneclick"};
    testing_support::ScriptedHost host;
    std::unique_ptr<app::Program> prog;
    // Returned by the condition binder, handed to the tolerance run and, as state->run, to
    // RunPredictionCommand.
    std::shared_ptr<filter::FilterState> state;

    // What the kill runner saw: the lists as the import left them and each method's prediction.
    Lists imported;
    // The result panel caption at the first kill, i.e. right after the import.
    std::string importedCaption;
    // Each kill run's method and the prediction read from its grid, in run order.
    std::vector<std::pair<int, std::string>> predictions;
    // A prediction to put in place of the real one, by method.
    std::optional<std::pair<int, std::string>> replaced;

    OneClick() {
        testing_support::tickSplashOnYield(host, prog);
        host.answer(Answer::No);  // the update offer
        prog = std::make_unique<app::Program>(host, install.programFolder);
        filter::bindToleranceHandlers(*prog);
        state = filter::bindConditionHandlers(*prog);
        filter::bindToleranceRun(*prog, state);
        filter::bindResultViewHandlers(*prog);
        kills::bindKillPanel(*prog);
        app::bindProgram(*prog);
        // The command with a runner that watches the real one.
        prog->session.hooks.runPredictionCommand = [this](int index) {
            predict::RunPredictionCommand(*prog, state->run, index,
                                          [this](app::Program& p, int method) { runKill(p, method); });
        };
        app::run(*prog);
        prog->form1.click("Command1", 1);  // the history page fills msf and unlocks the later steps
    }
    ~OneClick() override { prog.reset(); }

    // On the first kill of a chain, since run() clears predictions, it snapshots the lists and
    // caption as the import left them. It then runs the real method and reads the prediction from
    // column 2 of the grid's last row; when replaced names this method, that cell is overwritten
    // first, so the chain reads the substitute.
    void runKill(app::Program& p, int method) {
        if (predictions.empty()) {
            imported = lists();
            importedCaption = app::resultPanel(p.form1).caption();
        }
        kills::RunKillMethod(p, method);
        auto& grid = app::killResultGrid(p.form1);
        if (replaced && replaced->first == method) grid.setText(grid.rows() - 1, 2, replaced->second);
        predictions.emplace_back(method, grid.text(grid.rows() - 1, 2));
    }
    // Clearing predictions makes the next kill count as the first of a new chain.
    void run(const char* button, int index) {
        predictions.clear();
        prog->form1.click(button, index);
    }

    forms::Form& form() { return prog->form1; }
    Lists lists() { return {app::currentGroup6List(form()).text(), app::currentGroup3List(form()).text()}; }
    bool option(int n) { return app::keepDeleteOption(form(), n).value(); }
    int tab() { return app::pageTabs(form()).activeTab(); }
    // Each Command19 click takes back one step.
    void pressUndo(int times) {
        for (int i = 0; i < times; ++i) form().click("Command19");
    }
};

TEST_F(OneClick, ChainAppliesThreePredictionsToTheImportedBaseAndPutsTheBoxesBack) {
    // Per case: the button and index that start the chain, the texts put into boxes 7, 2 and 11
    // beforehand, which option of the two pairs is set, the Combo7(19) index before the run, and
    // whether to undo afterwards.
    struct Case {
        const char* what;
        const char* button;
        int index;
        std::string text7, text2, text11;
        bool bankerOnDelete, sumTailSpanOnKeep;
        int kindBefore;
        bool undoAfter;
    };
    // The third case starts from the lists the second left filtered, since that case does not
    // undo.
    const std::vector<Case> cases = {
        {"history page, empty boxes", "Command107", 2, "", "", "", false, false, 0, true},
        {"left bar, boxes with text, banker frame on 删除", "Command1", 5, "01,05,", "3,", "12,最少出1个,最多出3个",
         true, true, 2, false},
        {"a second run after one left unfiltered back", "Command107", 2, "07", "9", "5", false, true, 1, true},
    };
    std::optional<Lists> first, firstResult;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& f = form();
        // The chain must put these back: afterwards option 36 is set even when 37 was chosen, and
        // option 1 matches bankerOnDelete.
        app::keepDeleteOption(f, c.bankerOnDelete ? 1 : 0).setValue(true);
        app::keepDeleteOption(f, c.sumTailSpanOnKeep ? 37 : 36).setValue(true);
        app::keepDeleteOption(f, 4).setValue(true);
        f.get<forms::ComboBox>("Combo7", 19).setListIndex(c.kindBefore);
        app::conditionValueBox(f, 7).setText(c.text7);
        app::conditionValueBox(f, 2).setText(c.text2);
        app::conditionValueBox(f, 11).setText(c.text11);
        // Remembered so the end can show the chain added no message.
        const std::size_t messages = host.messages.size();

        run(c.button, c.index);

        // Three kill runs in the fixed method order 22, 2, 6, giving one digit for A, one for B
        // and five for C.
        ASSERT_EQ(predictions.size(), 3u);
        EXPECT_EQ(predictions[0].first, 22);
        EXPECT_EQ(predictions[1].first, 2);
        EXPECT_EQ(predictions[2].first, 6);
        const std::string pA = predictions[0].second, pB = predictions[1].second, pC = predictions[2].second;
        ASSERT_EQ(pA.size(), 1u);
        ASSERT_EQ(pB.size(), 1u);
        ASSERT_EQ(pC.size(), 5u);

        // The import: a full base for the next issue, not what an earlier run left.
        EXPECT_EQ(importedCaption.substr(0, std::string("[3D]225期预测号码").size()), "[3D]225期预测号码");
        // More than 100 numbers shows a full base was imported, not the leftovers of an earlier
        // run.
        EXPECT_GT(numbersOf(imported.group6).size() + numbersOf(imported.group3).size(), 100u);
        // Every case must import the same base as the first, whatever the lists held before.
        if (first) {
            EXPECT_EQ(imported, *first);
        }
        first = imported;

        // The end state is the import filtered by A, then B, then C, with the predictions runKill
        // recorded.
        const Lists expected = afterC(afterB(afterA(imported, pA), pB), pC);
        EXPECT_EQ(lists(), expected);
        // Imports and predictions match across cases, so each way in must end on the same lists.
        if (firstResult) {
            EXPECT_EQ(lists(), *firstResult) << "every way in gives the same lists";
        }
        firstResult = lists();
        // At least one 组六 number removed shows the conditions took effect.
        EXPECT_LT(expected.group6.size(), imported.group6.size());
        EXPECT_EQ(app::group6CountLabel(f).caption(),
                  "本次预测组选6数据总共有" + std::to_string(numbersOf(expected.group6).size()) + "注");
        EXPECT_EQ(app::group3CountLabel(f).caption(),
                  "本次预测组选3数据总共有" + std::to_string(numbersOf(expected.group3).size()) + "注");
        EXPECT_EQ(app::resultPanel(f).caption(), importedCaption);
        EXPECT_TRUE(prog->session.baseSetReady);
        EXPECT_EQ(tab(), app::kFilterPage);
        EXPECT_TRUE(f.enabled());
        EXPECT_EQ(host.messages.size(), messages) << "the chain ends without a message";

        // The boxes get their earlier texts back, and the combo returns to index 0 whatever index
        // was set before.
        EXPECT_EQ(app::conditionValueBox(f, 7).text(), c.text7);
        EXPECT_EQ(app::conditionValueBox(f, 2).text(), c.text2);
        EXPECT_EQ(app::conditionValueBox(f, 11).text(), c.text11);
        EXPECT_TRUE(option(36));
        EXPECT_TRUE(option(5));
        EXPECT_EQ(option(1), c.bankerOnDelete);
        EXPECT_EQ(f.get<forms::ComboBox>("Combo7", 19).listIndex(), 0);
        EXPECT_EQ(app::killPredictionBox(f).text(), pC) << "the kill panel holds the last back-test";

        // Four steps: the import and three conditions. It is 4 again after a case that left 4
        // undone, so the import starts the count afresh; one undo returns to the lists after A and
        // B, two more to the import, leaving 1.
        EXPECT_EQ(prog->session.undo.counter, 4);
        if (c.undoAfter) {
            pressUndo(1);
            EXPECT_EQ(lists(), afterB(afterA(imported, pA), pB));
            pressUndo(2);
            EXPECT_EQ(lists(), imported);
            EXPECT_EQ(prog->session.undo.counter, 1);
        }
    }
}

// An unusable prediction for one method makes the chain show kEmptyPredictionMessage with an
// exclamation icon and stop after that kill, keeping the conditions applied before it. With
// applied 2, three kills ran, the counter is 3 and the lists are the import after A and B.
TEST_F(OneClick, PredictionWithoutDigitsStopsTheChainAndKeepsTheStepsApplied) {
    struct Case {
        const char* what;
        int method;
        std::string prediction;
        int applied;
    };
    const std::vector<Case> cases = {
        {"杀合值跨度和尾 empty", 22, "", 0},
        {"杀1个合值 without a digit", 2, "今期", 1},
        {"5个胆码 with four digits", 6, "1234", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set anew by each case, so only that case's method is overwritten.
        replaced = {c.method, c.prediction};
        // Marked texts show the boxes are restored even when the chain stops.
        app::conditionValueBox(form(), 7).setText("x7");
        app::conditionValueBox(form(), 2).setText("x2");
        app::conditionValueBox(form(), 11).setText("x11");
        run("Command107", 2);

        // The failing method's kill also ran, hence one more than applied.
        ASSERT_EQ(predictions.size(), static_cast<std::size_t>(c.applied + 1));
        EXPECT_EQ(host.messages.back().text, predict::kEmptyPredictionMessage);
        EXPECT_EQ(host.messages.back().icon, forms::Icon::Exclamation);
        EXPECT_EQ(prog->session.undo.counter, 1 + c.applied);
        Lists expected = imported;
        if (c.applied >= 1) expected = afterA(expected, predictions[0].second);
        if (c.applied >= 2) expected = afterB(expected, predictions[1].second);
        EXPECT_EQ(lists(), expected);
        EXPECT_EQ(app::conditionValueBox(form(), 7).text(), "x7");
        EXPECT_EQ(app::conditionValueBox(form(), 2).text(), "x2");
        EXPECT_EQ(app::conditionValueBox(form(), 11).text(), "x11");
        EXPECT_TRUE(form().enabled());
    }
}

// Index 0 shows the CUFA form and index 1 moves to the base page; 3, −1 and 7 called directly
// change nothing. No index runs a kill, changes the lists, the undo count or the messages.
TEST_F(OneClick, OtherIndexesNeverTouchTheLists) {
    // An empty handler for the CUFA modal; the form's name is still recorded in shownForms.
    host.onModal("CUFA", [](forms::Form&) {});
    // Short list texts that any import or kill would change.
    app::currentGroup6List(form()).setText("123 ");
    app::currentGroup3List(form()).setText("112 ");
    const int steps = prog->session.undo.counter;
    const std::size_t messages = host.messages.size();

    form().click("Command107", 0);
    EXPECT_EQ(host.shownForms.back(), "CUFA");
    EXPECT_EQ(tab(), app::kHistoryPage);

    form().click("Command107", 1);
    EXPECT_EQ(tab(), app::kBasePage);

    // Back on the history page, so staying there shows the direct calls switch no tab.
    app::pageTabs(form()).setActiveTab(app::kHistoryPage);
    // Called on the hook itself, without a button, which is how −1 and 7 can be passed.
    for (int index : {3, -1, 7}) prog->session.hooks.runPredictionCommand(index);
    EXPECT_EQ(tab(), app::kHistoryPage);

    EXPECT_TRUE(predictions.empty());
    EXPECT_EQ(lists(), (Lists{"123 ", "112 "}));
    EXPECT_EQ(prog->session.undo.counter, steps);
    EXPECT_EQ(host.messages.size(), messages);
}

}  // namespace
