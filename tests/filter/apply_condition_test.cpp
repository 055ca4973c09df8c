// The frame of every condition run: the end step, the silent runs and the buttons without a step.
#include "filter/condition_steps.h"
#include "filter_fixture.h"

using namespace filter_test;
using filter::ApplyCondition;
using filter::RunContext;

namespace {

using ApplyConditionFrame = FilterPage;

// A run started through the button writes the kept numbers back, refreshes both count captions,
// sets the undo counter and the undo button's caption to 1, and shows no message box.
TEST_F(ApplyConditionFrame, FilteringRunWritesListsCaptionsAndOneUndoStep) {
    setLists("321 456 789 ", "112 ");
    box(1).setText("06,");  // sum 6: 321 (as it stands) and 114 would hit
    option(2).setValue(true);
    // Only 321 in the six list has digit sum 6 (3+2+1). 456, 789 and 112 sum to 15, 24 and 4, so
    // the three list ends empty.
    apply(1);
    // The step rewrites the kept numbers in group form.
    EXPECT_EQ(six(), "123 ");
    EXPECT_EQ(three(), "");
    EXPECT_EQ(caption6(), "本次预测组选6数据总共有1注");
    EXPECT_EQ(caption3(), "本次预测组选3数据总共有0注");
    EXPECT_EQ(undoCounter(), 1);
    EXPECT_EQ(app::undoButton(f).caption(), "撤 消 上 一 步 过 滤 操 作 (1)");
    // Row 1 of the undo history holds the list and caption as they stand after the step.
    EXPECT_EQ(prog.session.undo.row(1).group6List, "123 ");
    EXPECT_EQ(prog.session.undo.row(1).group6Label, "本次预测组选6数据总共有1注");
    EXPECT_TRUE(host.messages.empty());
}

// Empty lists do not stop the run: the captions still show 0 and a step is still recorded.
TEST_F(ApplyConditionFrame, EmptyListsStayEmptyAndStillRecordAStep) {
    setLists("", "");
    box(2).setText("5,");
    apply(2);
    EXPECT_EQ(six(), "");
    EXPECT_EQ(caption6(), "本次预测组选6数据总共有0注");
    EXPECT_EQ(caption3(), "本次预测组选3数据总共有0注");
    EXPECT_EQ(undoCounter(), 1);
}

TEST_F(ApplyConditionFrame, BlankValueBoxEndsTheRunWithNothingChanged) {
    for (int index : {0, 1, 2, 3, 6, 7, 8, 9, 15}) {
        SCOPED_TRACE(index);
        setLists("123 456 ", "112 ");
        app::group6CountLabel(f).setCaption("before");
        // Every value box that a listed button could read holds only spaces, which counts as
        // blank. Each run must therefore stop before it writes lists, captions or an undo step.
        for (int b : {11, 1, 2, 3, 4, 5, 6, 7, 9}) box(b).setText("   ");
        apply(index);
        EXPECT_EQ(six(), "123 456 ");
        EXPECT_EQ(three(), "112 ");
        EXPECT_EQ(caption6(), "before");
        EXPECT_EQ(undoCounter(), 0);
    }
}

TEST_F(ApplyConditionFrame, ButtonsWithoutAStepChangeNothing) {
    for (int index : {10, 13, 14, 16, 17, 26, 29, 32, 36, 39, -1, 41, 99}) {
        SCOPED_TRACE(index);
        setLists("123 456 ", "112 ");
        // Calling ApplyCondition directly also exercises indexes that have no button on the form,
        // such as -1, 41 and 99.
        ApplyCondition(f, prog.session.undo, state->run, index);
        // The click path through apply is tried only where the form has a Command22 control of
        // that index.
        if (f.has("Command22", index)) apply(index);
        EXPECT_EQ(six(), "123 456 ");
        EXPECT_EQ(three(), "112 ");
        EXPECT_EQ(undoCounter(), 0);
        EXPECT_EQ(filter::FindConditionEntry(index), nullptr);
    }
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(ApplyConditionFrame, ToleranceRunWritesTheListsOnly) {
    setLists("123 456 ", "112 ");
    app::group6CountLabel(f).setCaption("before");
    box(2).setText("6,");
    option(4).setValue(true);
    {
        // RunFlag raises the flag only while this block lasts, and the check after the block shows
        // it is down again.
        filter::RunFlag tolerance(state->run.toleranceRunActive);
        ApplyCondition(f, prog.session.undo, state->run, 2);
    }
    EXPECT_FALSE(state->run.toleranceRunActive);
    // Written as the pass left them: not rewritten into group form by an undo step.
    EXPECT_EQ(six(), "123 ");
    EXPECT_EQ(three(), "");
    // Captions, undo counter and the undo button's start caption stay as they were, while 456 (sum
    // 15) and 112 (sum 4) leave the lists.
    EXPECT_EQ(caption6(), "before");
    EXPECT_EQ(undoCounter(), 0);
    EXPECT_EQ(app::undoButton(f).caption(), numbers::kUndoButtonStartCaption);
}

TEST_F(ApplyConditionFrame, NestedBankerRunLeavesItsResultInTheSilentResults) {
    setLists("123 456 ", "112 334 ");
    box(11).setText("1,");
    {
        filter::RunFlag nested(state->run.nestedConditionActive);
        ApplyCondition(f, prog.session.undo, state->run, 0);
    }
    // With the value '1,', only 123 and 112 hold the digit 1. So each silent list gets one number
    // and a count of "1" as text, while the visible lists and the undo counter stay untouched.
    EXPECT_EQ(six(), "123 456 ");
    EXPECT_EQ(three(), "112 334 ");
    EXPECT_EQ(undoCounter(), 0);
    EXPECT_EQ(state->run.silentGroup6List, "123 ");
    EXPECT_EQ(state->run.silentGroup3List, "112 ");
    EXPECT_EQ(state->run.silentGroup6Count, "1");
    EXPECT_EQ(state->run.silentGroup3Count, "1");

    // A nested run stopped by an empty box keeps the previous silent results.
    box(11).setText("");
    {
        filter::RunFlag nested(state->run.nestedConditionActive);
        ApplyCondition(f, prog.session.undo, state->run, 0);
    }
    EXPECT_EQ(state->run.silentGroup6List, "123 ");
}

// The base prediction's runs: a quiet copy of Form1 with a history and a context of its own.
TEST_F(ApplyConditionFrame, RunOnACopyLeavesForm1AndItsUndoHistoryAlone) {
    setLists("123 ", "112 ");
    forms::Form copy(f);
    numbers::UndoHistory history;
    RunContext ctx;
    struct Run {
        int index, box, keep;
        const char* value;
    };
    const Run runs[] = {{0, 11, 0, "1,2,3,最少出2个,最多出3个"}, {1, 1, 2, "06"}, {6, 4, 12, "12,"}};
    // Each run first reloads the copy's lists with the full group-6 and group-3 texts. The final
    // list and caption therefore come from the third run alone, while the copy's own history
    // counts all three steps.
    for (const Run& run : runs) {
        SCOPED_TRACE(run.index);
        copy.get<forms::TextBox>("Text1").setText(app::allGroup6Text());
        copy.get<forms::TextBox>("Text2").setText(app::allGroup3Text());
        copy.get<forms::TextBox>("Text5", run.box).setText(run.value);
        copy.get<forms::OptionButton>("Option7", run.keep).setValue(true);
        ApplyCondition(copy, history, ctx, run.index);
    }
    EXPECT_EQ(history.counter, 3);
    EXPECT_EQ(copy.get<forms::TextBox>("Text1").text(), "012 123 124 125 126 127 128 129 ");
    EXPECT_EQ(copy.get<forms::Label>("Label22", 3).caption(), "本次预测组选6数据总共有8注");
    // Form1's lists, undo counter, caption and banker box are as they were before the runs on the
    // copy.
    EXPECT_EQ(six(), "123 ");
    EXPECT_EQ(three(), "112 ");
    EXPECT_EQ(undoCounter(), 0);
    EXPECT_EQ(caption6(), app::group6CountLabel(prog.form1).caption());
    EXPECT_EQ(box(11).text(), "");
}

// The text is split at its first '最'. The part before it is the value part, the lowest bound comes
// from digits after '最少出' and the highest from digits after '最多出'. A missing word leaves its bound
// at 0, and only a missing '最多' leaves the top open.
TEST(ConditionValue, ReadsTheHitRangeAfterItsWords) {
    struct Case {
        const char* what;
        const char* text;
        bool range;
        const char* valuePart;
        long lowest, highest;
        bool open;
    };
    const Case cases[] = {
        {"no range", "0,3,6,", false, "0,3,6,", 0, 0, true},
        {"picker range", "0,3,6,最少出1个,最多出2个", true, "0,3,6,", 1, 2, false},
        {"two-digit bounds", "最少出12个,最多出3个", true, "", 12, 3, false},
        {"a line of the banker groups", "135  最少出1个最多出2个", true, "135  ", 1, 2, false},
        {"no lower words", "12最多出2个", true, "12", 0, 2, false},
        {"no upper words", "12最少出2个", true, "12", 2, 0, true},
        {"a lone 最", "12,最", true, "12,", 0, 0, true},
        {"bounds without digits", "1最少出个,最多出个", true, "1", 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto v = filter::detail::ReadConditionValue(c.text);
        EXPECT_EQ(v.hasRange, c.range);
        EXPECT_EQ(v.valuePart, c.valuePart);
        EXPECT_EQ(v.lowest, c.lowest);
        EXPECT_EQ(v.highest, c.highest);
        EXPECT_EQ(v.highestOpen, c.open);
    }
}

}  // namespace
