// The pair condition "二码=", the sum-tail/span condition "杀垃圾复式:" and the single-number condition.
#include <functional>

#include "filter_fixture.h"

using namespace filter_test;

namespace {

using Number = const std::string&;

// Helpers that fill one condition frame and pick its mode option. Pairs use option 12 to keep and
// 13 to delete. Codes use 37 to keep and 36 to delete, in the opposite order. Single numbers use
// 11 to add and 10 to delete.
struct PairConditions : FilterPage {
    void pairs(const std::string& value, bool keep) {
        box(4).setText(value);
        option(keep ? 12 : 13).setValue(true);
    }
    void codes(const std::string& value, const std::string& kind, bool keep) {
        box(7).setText(value);
        combo(19).setText(kind);
        option(keep ? 37 : 36).setValue(true);
    }
    void single(const std::string& value, bool add) {
        box(9).setText(value);
        option(add ? 11 : 10).setValue(true);
    }
};

// Whether the number holds the digits x and y in two different places.
bool holdsPair(Number n, char x, char y) {
    // Tries every ordered pair of distinct positions. "13" finds 123 with i=0, j=2, and "31" finds
    // it with i=2, j=0. A double pair such as '1','1' needs two positions holding 1, as in 112.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (i != j && n[static_cast<std::size_t>(i)] == x && n[static_cast<std::size_t>(j)] == y) return true;
    return false;
}

TEST_F(PairConditions, PairFilterOverSmallListsAndTheUniverse) {
    struct Case {
        const char* what;
        const char* value;
        bool keep;
        const char *six, *three, *wantSix, *wantThree;
    };
    // A value ending in 最少出a个,最多出b个 keeps the numbers whose count of listed pairs lies between a
    // and b, whatever 保留 or 删除 says; a plain list follows the option.
    const Case cases[] = {
        {"13 hits 123 (first, third) and 134, not 245", "13,", true, "123 134 245 ", "", "123 134 ", ""},
        {"31 hits 123 too: both orders", "31,", true, "123 245 ", "", "123 ", ""},
        {"删除 keeps the numbers without the pair", "13,", false, "123 134 245 ", "", "245 ", ""},
        {"the range counts distinct pairs: 112 has 11, 12, 21", "11,12,最少出2个,最多出2个", true, "", "112 113 ", "",
         "112 "},
        {"the digits of the range words form no pair", "23,最少出1个,最多出10个", true, "013 234 ", "", "234 ", ""},
        {"a range keeps its numbers with 删除 chosen", "13,最少出1个,最多出6个", false, "123 245 ", "", "123 ", ""},
        {"a lone 最 keeps every number", "12,最", false, "123 456 ", "", "123 456 ", ""},
        {"a range with a > b keeps nothing", "12,最少出2个,最多出1个", true, "123 ", "112 ", "", ""},
        {"a double pair only in a 组三 number", "00,", true, "012 ", "001 ", "", "001 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setLists(c.six, c.three);
        pairs(c.value, c.keep);
        apply(6);
        EXPECT_EQ(six(), c.wantSix);
        EXPECT_EQ(three(), c.wantThree);
        // The run leaves the chosen option selected and the other one cleared.
        EXPECT_TRUE(option(c.keep ? 12 : 13).value());
        EXPECT_FALSE(option(c.keep ? 13 : 12).value());
    }

    // setUniverse fills both lists with every number. The expectation is that universe filtered to
    // numbers holding 1 and 2 or 3 and 4, in either order.
    setUniverse();
    pairs("12,34,", true);
    apply(6);
    auto stays = [](Number n) { return holdsPair(n, '1', '2') || holdsPair(n, '3', '4'); };
    EXPECT_EQ(six(), universeWhere(app::allGroup6Text(), stays));
    EXPECT_EQ(three(), universeWhere(app::allGroup3Text(), stays));
}

TEST_F(PairConditions, PairRangeRunRestoresTheFrameAndRecordsOneStep) {
    setUniverse();
    pairs("1,2,3,容错1-2", false);
    // Selecting an option rewrites the picker's range into the hit range.
    option(12).setValue(true);
    // Clicking an option rewrites the "容错1-2" tail into 最少出1个,最多出2个.
    option(13).setValue(true);
    ASSERT_EQ(box(4).text(), "1,2,3,最少出1个,最多出2个");
    apply(6);
    // The range run leaves option 13 and the rewritten box as they were and records exactly one
    // undo step.
    EXPECT_TRUE(option(13).value());
    EXPECT_EQ(box(4).text(), "1,2,3,最少出1个,最多出2个");
    EXPECT_EQ(undoCounter(), 1);
}

// 123 has a sum tail of 6 and a span of 3 - 1 = 2; 019 has a sum of 10, so a tail of 0, and a span
// of 9.
int sumTail(Number n) { return (digitAt(n, 0) + digitAt(n, 1) + digitAt(n, 2)) % 10; }
int span(Number n) {
    return std::max({digitAt(n, 0), digitAt(n, 1), digitAt(n, 2)}) -
           std::min({digitAt(n, 0), digitAt(n, 1), digitAt(n, 2)});
}

TEST_F(PairConditions, SumTailSpanCodesByKind) {
    struct Case {
        const char* what;
        const char* kind;
        std::function<int(int, int)> code;
    };
    const Case cases[] = {
        {"sum tail", "合值跨度和尾", [](int s, int p) { return (s + p) % 10; }},
        {"difference", "合值跨度差", [](int s, int p) { return std::abs(s - p); }},
        {"product tail", "合跨乘积尾", [](int s, int p) { return s * p % 10; }},
        {"the start-up text, no item of the combo", "合值跨度和", [](int s, int p) { return (s + p) % 10; }},
    };
    for (const Case& c : cases) {
        for (bool keep : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (keep ? " 保留" : " 删除"));
            setUniverse();
            // The single-number frame is set beforehand so the test can check that the codes run
            // leaves that frame's text and option alone.
            single("555 ", true);
            // The codes "02,08," match a number whose combined code is 2 or 8. keep decides
            // whether the matched numbers or the rest remain.
            codes("02,08,", c.kind, keep);
            apply(9);
            auto matched = [&](Number n) {
                int code = c.code(sumTail(n), span(n));
                return code == 2 || code == 8;
            };
            auto stays = [&](Number n) { return matched(n) == keep; };
            EXPECT_EQ(six(), universeWhere(app::allGroup6Text(), stays));
            EXPECT_EQ(three(), universeWhere(app::allGroup3Text(), stays));
            EXPECT_EQ(caption6(), filter::Group6CountCaption(
                                      static_cast<int>(numbersOf(universeWhere(app::allGroup6Text(), stays)).size())));
            // The single-number frame shows what the person left there.
            EXPECT_EQ(box(9).text(), "555 ");
            EXPECT_TRUE(option(11).value());
            EXPECT_FALSE(option(10).value());
        }
    }
    // Four kinds times two modes gives eight runs, each recording one undo step.
    EXPECT_EQ(undoCounter(), 8);
}

TEST_F(PairConditions, SumTailSpanWorkedCodes) {
    // 123: s = 6, p = 2; 019: s = 0, p = 9.
    struct Case {
        const char* kind;
        const char *code123, *code019;
    };
    // With s = 6, p = 2 for 123 and s = 0, p = 9 for 019, the codes are as follows. Sum tail: (6 +
    // 2) % 10 = 8 and 9. Difference: |6 - 2| = 4 and 9. Product tail: 12 % 10 = 2 and 0.
    const Case cases[] = {{"合值跨度和尾", "08", "09"}, {"合值跨度差", "04", "09"}, {"合跨乘积尾", "02", "00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        setLists("123 019 ", "");
        codes(std::string(c.code123) + ",", c.kind, true);
        apply(9);
        EXPECT_EQ(six(), "123 ");
        setLists("123 019 ", "");
        codes(std::string(c.code019) + ",", c.kind, true);
        apply(9);
        // No kind gives the two numbers equal codes, so the second run keeps 019 alone.
        EXPECT_EQ(six(), std::string(c.code019) == c.code123 ? "019 123 " : "019 ");
    }
}

TEST_F(PairConditions, SumTailSpanWithoutAMatch) {
    // 保留: both lists end empty, captions 0, one step.
    setLists("123 ", "112 ");
    // Difference codes: 123 gives |6 - 2| = 4, and 112 gives |4 - 1| = 3, so neither matches 7.
    codes("07,", "合值跨度差", true);
    apply(9);
    EXPECT_EQ(six(), "");
    EXPECT_EQ(three(), "");
    EXPECT_EQ(caption6(), "本次预测组选6数据总共有0注");
    EXPECT_EQ(caption3(), "本次预测组选3数据总共有0注");
    EXPECT_EQ(undoCounter(), 1);
    // 删除: the lists stay, a step is still recorded.
    setLists("321 ", "112 ");
    codes("07,", "合值跨度差", false);
    apply(9);
    // Delete mode keeps both numbers but writes 321 back in group form as 123, and still records a
    // step.
    EXPECT_EQ(six(), "123 ");
    EXPECT_EQ(three(), "112 ");
    EXPECT_EQ(caption6(), "本次预测组选6数据总共有1注");
    EXPECT_EQ(undoCounter(), 2);
}

TEST_F(PairConditions, SumTailSpanNestedRunWritesNothingItself) {
    setLists("123 456 ", "");
    single("999 ", false);
    // 123 gives code (6 + 2) % 10 = 8 and stays; 456 gives (5 + 2) % 10 = 7 and goes.
    codes("08,", "合值跨度和尾", true);
    int changes = 0;
    // Counts Change events on Text1 during the run.
    f.on("Text1", forms::Event::Change, [&](forms::EventArgs&) { ++changes; });
    apply(9);
    // Emptied for the keep mode, then written once by the outer end step (already in group form for
    // the undo step): the nested run wrote nothing.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(six(), "123 ");
    EXPECT_EQ(undoCounter(), 1);
    // After the run the nested flag is cleared again, and the silent field holds the final list.
    EXPECT_FALSE(state->run.nestedConditionActive);
    EXPECT_EQ(state->run.silentGroup6List, "123 ");
}

TEST_F(PairConditions, SingleNumbers) {
    struct Case {
        const char* what;
        const char* value;
        bool add;
        const char *six, *three, *wantSix, *wantThree, *wantBox;
    };
    const Case cases[] = {
        {"delete by group form", "321", false, "123 456 ", "", "456 ", "", "123 "},
        {"delete removes every occurrence", "123 ", false, "123 456 123 ", "", "456 ", "", "123 "},
        {"add to empty lists: a triple goes to 组三", "112 123 555", true, "", "", "123 ", "112 555 ", "112 123 555 "},
        {"a number is added once", "123 321", true, "", "", "123 ", "", "123 123 "},
        {"a number already listed is not added again", "231", true, "123 ", "", "123 ", "", "123 "},
        {"repeats of the current list stay", "456", true, "123 123 ", "", "123 123 456 ", "", "456 "},
        {"a typed 12345 is the number 123", "12345", false, "123 456 ", "", "456 ", "", "123 "},
        {"text without digits deletes nothing", "abc", false, "321 ", "112 ", "123 ", "112 ", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setLists(c.six, c.three);
        single(c.value, c.add);
        // Entry 15 applies the single-number frame. Numbers are compared in group form and the box
        // is rewritten in group form, each number followed by a space. "12345" reads as 123, and
        // text without digits empties the box.
        apply(15);
        EXPECT_EQ(six(), c.wantSix);
        EXPECT_EQ(three(), c.wantThree);
        EXPECT_EQ(box(9).text(), c.wantBox);
    }
    setLists("", "");
    single("112 123 555", true);
    apply(15);
    // The captions count the numbers in each list: 123 in the group-6 list and 112 and 555 in the
    // group-3 list.
    EXPECT_EQ(caption6(), "本次预测组选6数据总共有1注");
    EXPECT_EQ(caption3(), "本次预测组选3数据总共有2注");
    EXPECT_EQ(state->run.silentGroup3Count, "2");
}

TEST_F(PairConditions, NestedSingleNumbersRunLeavesTheListsOnScreen) {
    setLists("123 456 ", "");
    single("321", false);
    {
        // The RunFlag keeps nestedConditionActive set until the block ends.
        filter::RunFlag nested(state->run.nestedConditionActive);
        // Inside that block ApplyCondition writes its result only to the silent run fields. The
        // lists on screen and the undo counter stay as they were.
        filter::ApplyCondition(f, prog.session.undo, state->run, 15);
    }
    EXPECT_EQ(six(), "123 456 ");
    EXPECT_EQ(undoCounter(), 0);
    EXPECT_EQ(state->run.silentGroup6List, "456 ");
    EXPECT_EQ(state->run.silentGroup6Count, "1");
}

}  // namespace
