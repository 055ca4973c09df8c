/*
 * Tests the undo history of the result panel. PushUndoStep puts the two list boxes into canonical
 * group form, raises the counter, records the lists with both label captions under it, and shows
 * the counter in the undo button's caption. PopUndoStep lowers the counter and restores the
 * recorded row, but goes no further back than step 1. The ResultPanel fixture builds a form
 * holding just these controls, and its change helper stands in for a filter condition or an
 * import. Cases cover canonical form, the row table and 16-bit counter limits, counter resets and
 * independent copies.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/form.h"
#include "numbers/undo.h"

using namespace numbers;

namespace {

// Just the result panel's controls that the undo history works on.
struct ResultPanel : ::testing::Test {
    // Declared first because the control references below are initialised from form1.add in member
    // order; placing form1 after them would use it before construction.
    forms::Form form1{"Form1"};
    UndoHistory history;
    forms::TextBox& six = form1.add<forms::TextBox>("Text1");
    forms::TextBox& three = form1.add<forms::TextBox>("Text2");
    // The two labels share the name Label22 and are told apart by index, 3 for the group-6 count
    // and 4 for the group-3 count.
    forms::Label& sixLabel = form1.add<forms::Label>("Label22", 3);
    forms::Label& threeLabel = form1.add<forms::Label>("Label22", 4);
    forms::CommandButton& button = form1.add<forms::CommandButton>("Command19");

    // The fixture starts from kUndoButtonStartCaption, which a pop at counter 0 must leave in
    // place.
    ResultPanel() { button.setCaption(kUndoButtonStartCaption); }

    // A change of the lists as a condition or the import makes it, labels written by the caller.
    void change(const std::string& g6, const std::string& g3, const std::string& l6, const std::string& l3) {
        six.setText(g6);
        three.setText(g3);
        sixLabel.setCaption(l6);
        threeLabel.setCaption(l3);
    }
    std::vector<std::string> shown() const {
        return {sixLabel.caption(), threeLabel.caption(), six.text(), three.text(), button.caption()};
    }
};

}  // namespace

// CanonicalGroupList keeps only digits, cuts them into threes, sorts the digits of every piece,
// including a short tail, and then sorts the pieces in ascending order with duplicates kept. For
// example, 910,019,100 becomes 019 019 001 and then 001 019 019, each followed by a blank.
TEST(UndoCanonicalForm, GroupFormsSortedWithDuplicates) {
    struct Case {
        const char* in;
        const char* want;
    };
    for (auto c : std::vector<Case>{
             {"321 123 x 21", "12 123 123 "},
             {"987 654", "456 789 "},
             {"", ""},
             {"abc", ""},
             {"5", "5 "},
             {"910,019\r\n100", "001 019 019 "},
         }) {
        EXPECT_EQ(CanonicalGroupList(c.in), c.want) << c.in;
    }
}

TEST_F(ResultPanel, ImportTwoConditionsAndThreeUndos) {
    // The import: counter set to 0, lists and labels written, one push.
    change("987 654", "211", "本次预测组选6数据总共有2注", "本次预测组选3数据总共有1注");
    // The import sets the counter to 0 so that its push records step 1.
    history.counter = 0;
    // Besides recording, the push rewrites both boxes in canonical form, so 987 654 turns into 456
    // 789 and 211 into 112.
    PushUndoStep(form1, history);
    EXPECT_EQ(six.text(), "456 789 ");
    EXPECT_EQ(three.text(), "112 ");
    EXPECT_EQ(button.caption(), "撤 消 上 一 步 过 滤 操 作 (1)");
    const auto step1 = shown();

    change("654", "211", "本次预测组选6数据总共有1注", "本次预测组选3数据总共有1注");
    PushUndoStep(form1, history);
    const auto step2 = shown();
    // Labels no longer matching their lists come back exactly as stored.
    change("", "", "label six of step 3", "label three of step 3");
    PushUndoStep(form1, history);
    EXPECT_EQ(history.counter, 3);

    // Each pop lowers the counter and restores the row now at it (step 2, then step 1); a third
    // pop, made at counter 1, changes nothing.
    PopUndoStep(form1, history);
    EXPECT_EQ(shown(), step2);
    EXPECT_EQ(button.caption(), "撤 消 上 一 步 过 滤 操 作 (2)");
    PopUndoStep(form1, history);
    EXPECT_EQ(shown(), step1);
    PopUndoStep(form1, history);
    EXPECT_EQ(shown(), step1) << "step 1 is as far back as undo goes";
    EXPECT_EQ(history.counter, 1);
}

TEST_F(ResultPanel, UndoWithNothingToGoBackToChangesNothing) {
    change("123", "112", "a", "b");
    PopUndoStep(form1, history);  // before any import: counter 0
    EXPECT_EQ(shown(), (std::vector<std::string>{"a", "b", "123", "112", kUndoButtonStartCaption}));
    EXPECT_EQ(history.counter, 0);
    PushUndoStep(form1, history);
    change("456", "", "c", "d");
    // Step 1 recorded 123 and 112, yet a pop at counter 1 leaves the current boxes and labels as
    // they are.
    PopUndoStep(form1, history);  // right after the import: counter 1
    EXPECT_EQ(shown(), (std::vector<std::string>{"c", "d", "456", "", "撤 消 上 一 步 过 滤 操 作 (1)"}));
}

// SetUndoCounter moves only the counter and the caption. The following push therefore overwrites
// row 2, and its pop lands back on step 1's list and label.
TEST_F(ResultPanel, ResetKeepsStepOneAndRecordsNothing) {
    change("123", "", "import", "");
    history.counter = 0;
    PushUndoStep(form1, history);
    change("345", "", "condition", "");
    PushUndoStep(form1, history);
    SetUndoCounter(form1, history, 1);  // the history page
    EXPECT_EQ(button.caption(), "撤 消 上 一 步 过 滤 操 作 (1)");
    EXPECT_EQ(six.text(), "345 ") << "a reset changes no list";
    change("678", "", "again", "");
    PushUndoStep(form1, history);
    PopUndoStep(form1, history);
    EXPECT_EQ(six.text(), "123 ");
    EXPECT_EQ(sixLabel.caption(), "import");
}

// Only rows up to 9999 are stored. A push to 10000 still raises the counter and caption but
// records nothing, so a pop landing on 10000 moves only the counter and caption. At kMaxCounter
// (32767) a push leaves the counter where it is but still makes the boxes canonical.
TEST_F(ResultPanel, TableAndCounterLimits) {
    change("123", "", "row 9999", "");
    history.counter = 9998;
    PushUndoStep(form1, history);  // row 9999 is the last one kept
    change("456", "", "row 10000", "");
    PushUndoStep(form1, history);
    EXPECT_EQ(history.counter, 10000);
    EXPECT_EQ(button.caption(), "撤 消 上 一 步 过 滤 操 作 (10000)");
    EXPECT_EQ(history.row(10000).group6List, "") << "row 10000 is refused";
    change("789", "", "row 10001", "");
    PushUndoStep(form1, history);

    PopUndoStep(form1, history);  // lands on 10000: only the counter and the caption move
    EXPECT_EQ(history.counter, 10000);
    EXPECT_EQ(six.text(), "789 ");
    EXPECT_EQ(sixLabel.caption(), "row 10001");
    EXPECT_EQ(button.caption(), "撤 消 上 一 步 过 滤 操 作 (10000)");
    PopUndoStep(form1, history);  // lands on 9999, which was recorded
    EXPECT_EQ(six.text(), "123 ");
    EXPECT_EQ(sixLabel.caption(), "row 9999");

    history.counter = UndoHistory::kMaxCounter;
    change("321", "", "x", "");
    PushUndoStep(form1, history);
    EXPECT_EQ(history.counter, UndoHistory::kMaxCounter) << "the 16-bit counter stops";
    EXPECT_EQ(six.text(), "123 ") << "the lists are still brought into canonical form";
    EXPECT_EQ(button.caption(), "撤 消 上 一 步 过 滤 操 作 (32767)");
}

// Pushes and pops on the copied form and history leave form1's box and history.counter untouched,
// while the copy's pop restores row 1 as it was copied.
TEST_F(ResultPanel, CopiesOfTheFormAndHistoryAreIndependent) {
    // The base prediction pushes and pops on its own copy of the result panel.
    change("123", "", "a", "");
    history.counter = 0;
    PushUndoStep(form1, history);
    forms::Form copy(form1);
    UndoHistory copyHistory = history;
    copy.control("Text1").setText("999 888");
    PushUndoStep(copy, copyHistory);
    PopUndoStep(copy, copyHistory);
    EXPECT_EQ(copy.control("Text1").text(), "123 ");
    EXPECT_EQ(six.text(), "123 ");
    EXPECT_EQ(history.counter, 1);
}
