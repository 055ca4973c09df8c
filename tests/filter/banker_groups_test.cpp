// The banker groups "多组胆码容错": adding lines through the value picker, removing and clearing them,
// and the filter that counts the lines hitting each number.
#include "filter/condition_steps.h"
#include "filter_fixture.h"

using namespace filter_test;
using forms::Icon;

namespace {

// Adds shortcuts for the banker group list and for the lower and upper range boxes, combos 9 and
// 10.
struct BankerGroups : FilterPage {
    forms::ListBox& lines() { return app::bankerGroupList(f); }
    void setLines(std::vector<std::string> l) { lines().setItems(std::move(l)); }
    void range(const std::string& lo, const std::string& hi) {
        combo(9).setText(lo);
        combo(10).setText(hi);
    }
    // The picker answers by ticking the given items, with the range a-b when a is given.
    void pickerTicks(std::vector<int> items, int a = -1, int b = -1) {
        // The handler answers the TO852 dialog when it opens. Command1 confirms, while the cancel
        // case later clicks Command2.
        host.onModal("TO852", [items, a, b](forms::Form& dlg) {
            for (int i : items) dlg.get<forms::ListBox>("List1").setSelected(i, true);
            if (a >= 0) {
                // In the add test, ticking Check1 and choosing indexes 1 and 2 gives the range 1
                // to 2 in the new line.
                dlg.click("Check1");
                dlg.get<forms::ComboBox>("Combo1").setListIndex(a);
                dlg.get<forms::ComboBox>("Combo2").setListIndex(b);
            }
            dlg.click("Command1");
        });
    }
};

// A line counts once when the number holds any of its digits, because hit stays true after the
// first match.
int linesHitting(const std::string& n, const std::vector<std::string>& digitLines) {
    int hits = 0;
    for (const std::string& line : digitLines) {
        bool hit = false;
        for (char d : line) hit = hit || holds(n, d);
        hits += hit;
    }
    return hits;
}

TEST_F(BankerGroups, FilterKeepsTheNumbersHitByANumberOfLinesInRange) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        const char *lo, *hi;
        const char *six, *wantSix;
    };
    const Case cases[] = {
        {"12 and 89, exactly one line", {"12", "89"}, "1", "1", "123 389 129 345 ", "123 389 "},
        {"a line with its own range 2 to 3", {"135  最少出2个最多出3个"}, "1", "1", "135 136 146 ", "135 136 "},
        {"a number as it stands, not in group form, is never found", {"1"}, "1", "1", "321 123 ", "123 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setLists(c.six, "");
        setLines(c.lines);
        range(c.lo, c.hi);
        apply(19);
        EXPECT_EQ(six(), c.wantSix);
    }

    // Over the universe: the start-up range 0 to 1 with three lines, and 0 to 0.
    for (auto [lo, hi] : {std::pair{0, 1}, {0, 0}, {2, 3}}) {
        SCOPED_TRACE(testing::Message() << lo << "-" << hi);
        const std::vector<std::string> digitLines = {"12", "89", "3"};
        setUniverse();
        setLines(digitLines);
        range(std::to_string(lo), std::to_string(hi));
        apply(19);
        auto stays = [&](const std::string& n) {
            int h = linesHitting(n, digitLines);
            return lo <= h && h <= hi;
        };
        EXPECT_EQ(six(), universeWhere(app::allGroup6Text(), stays));
        EXPECT_EQ(three(), universeWhere(app::allGroup3Text(), stays));
    }
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(BankerGroups, AnyNumberOfLinesIsCounted) {
    // 70 lines: 35 of "0" and 35 of "9"; a range of 70 needs every line.
    std::vector<std::string> many(35, "0");
    many.insert(many.end(), 35, "9");
    setLists("019 012 789 ", "009 ");
    setLines(many);
    range("70", "70");
    apply(19);
    // 019 and 009 hold both 0 and 9, so all 70 lines hit them. 012 and 789 reach only 35 and go.
    EXPECT_EQ(six(), "019 ");
    EXPECT_EQ(three(), "009 ");
    EXPECT_EQ(caption6(), "本次预测组选6数据总共有1注");
    EXPECT_EQ(undoCounter(), 1);
}

// The three refused ranges show their message with the critical icon, while empty lists or an
// empty line list stop silently. No case changes a list or records a step.
TEST_F(BankerGroups, RefusedRangesAndEmptyInputsChangeNothing) {
    struct Case {
        const char* what;
        const char *six, *three;
        int lineCount;
        const char *lo, *hi;
        const char* message;  // null: nothing shown
    };
    const Case cases[] = {
        {"hi above the line count", "123 ", "", 4, "1", "5", "容错数量不可以大于输入的胆码组数据"},
        {"lo above the line count", "123 ", "", 4, "5", "5", "容错数量不可以大于输入的胆码组数据"},
        {"lo above hi", "123 ", "", 4, "3", "2", "左边的容错数量不可以大于右边的容错数量"},
        {"both lists empty", "", "", 2, "0", "1", nullptr},
        {"no line", "123 ", "", 0, "0", "1", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.messages.clear();
        setLists(c.six, c.three);
        // The list gets lineCount copies of the line '1', so with 4 lines a bound of 5 is too
        // large.
        setLines(std::vector<std::string>(static_cast<std::size_t>(c.lineCount), "1"));
        range(c.lo, c.hi);
        apply(19);
        EXPECT_EQ(six(), c.six);
        EXPECT_EQ(undoCounter(), 0);
        if (c.message) {
            ASSERT_EQ(host.messages.size(), 1u);
            EXPECT_EQ(host.messages[0].text, c.message);
            EXPECT_EQ(host.messages[0].icon, Icon::Critical);
        } else {
            EXPECT_TRUE(host.messages.empty());
        }
    }
}

// After the filter, box 11 still shows '7,', option 1 is still selected over option 0 and the
// nested flag is down, while the filter itself is recorded as one step.
TEST_F(BankerGroups, FilterLeavesTheBankerFrameAsThePersonLeftIt) {
    setUniverse();
    box(11).setText("7,");
    option(1).setValue(true);
    setLines({"1  最少出1个最多出1个", "2"});
    range("1", "2");
    apply(19);
    EXPECT_EQ(box(11).text(), "7,");
    EXPECT_TRUE(option(1).value());
    EXPECT_FALSE(option(0).value());
    EXPECT_FALSE(state->run.nestedConditionActive);
    EXPECT_EQ(undoCounter(), 1);
}

TEST_F(BankerGroups, AddRemoveAndClearTouchOnlyTheList) {
    setLists("123 ", "112 ");
    // Items 1, 3 and 5 with range 1 to 2 add '135  最少出1个最多出2个'. Items 0 and 9 without a range add
    // '09'.
    pickerTicks({1, 3, 5}, 1, 2);
    apply(12);
    pickerTicks({0, 9});
    apply(12);
    EXPECT_EQ(lines().items(), (std::vector<std::string>{"135  最少出1个最多出2个", "09"}));
    EXPECT_EQ(box(100).text(), "09");
    EXPECT_EQ(state->picker.mode, 11);

    // Cancelled: no line.
    host.onModal("TO852", [](forms::Form& dlg) { dlg.click("Command2"); });
    apply(12);
    EXPECT_EQ(lines().listCount(), 2);

    apply(18);  // no line selected: nothing
    EXPECT_EQ(lines().listCount(), 2);
    // Once row 0 is selected, remove drops the first line, and clear then empties the list.
    lines().setListIndex(0);
    apply(18);
    EXPECT_EQ(lines().items(), std::vector<std::string>{"09"});
    apply(20);
    EXPECT_EQ(lines().listCount(), 0);

    EXPECT_EQ(six(), "123 ");
    EXPECT_EQ(three(), "112 ");
    EXPECT_EQ(undoCounter(), 0);
    EXPECT_EQ(app::undoButton(f).caption(), numbers::kUndoButtonStartCaption);
    EXPECT_TRUE(host.messages.empty());
}

// The short form '容错a-b' and the long form '最少出a个,最多出b个' both become the digits, two spaces and
// '最少出a个最多出b个'. Without a range only the digits remain, and the two-digit bound 10 is kept whole.
TEST(BankerGroupLine, EitherAnswerFormGivesTheSameLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"1,3,5,", "135"},
        {"1,3,5,容错1-2", "135  最少出1个最多出2个"},
        {"1,3,5,最少出1个,最多出2个", "135  最少出1个最多出2个"},
        {"0,1,2,3,4,5,6,7,8,9,容错10-10", "0123456789  最少出10个最多出10个"},
    };
    for (auto [answer, line] : cases) {
        SCOPED_TRACE(answer);
        EXPECT_EQ(filter::detail::BankerGroupLine(answer), line);
    }
}

}  // namespace
