/*
 * Tests the tolerance run started by Command4568(0). Every ticked condition judges each number of
 * the current lists, and a number is kept when the count of conditions it fails lies within the
 * range typed into the two Combo8 boxes. The Window helper turns the switch on while ticking
 * boxes, types the bounds, clicks the run button and snapshots the texts a refused run must leave
 * alone. The tests first compare full runs against independent models of three conditions for
 * every pair of bounds. They then check numbers added by a condition, a condition that hits
 * nobody, count combos and banker groups, each refusal, and how typed bounds are read.
 */
#include <algorithm>
#include <functional>

#include "main_window_fixture.h"
#include "numbers/digits.h"

using namespace forms;

namespace {

// Cuts DigitsOnly's result into consecutive three-character numbers; one or two characters left at
// the end are dropped.
std::vector<std::string> numbersOf(const std::string& list) {
    std::string digits = numbers::DigitsOnly(list);
    std::vector<std::string> out;
    for (std::size_t i = 0; i + 3 <= digits.size(); i += 3) out.push_back(digits.substr(i, 3));
    return out;
}

// The vector is taken by value so the sort leaves the caller's vector alone. The result is
// ascending, with a space after each number, matching the lists' form.
std::string joined(std::vector<std::string> numbers) {
    std::sort(numbers.begin(), numbers.end());
    std::string out;
    for (const auto& n : numbers) out += n + " ";
    return out;
}

struct Window : filter_test::Window {
    // The switch Check1(10) is made visible and set before any condition box is ticked.
    void tick(std::initializer_list<int> boxes) {
        at("Check1", 10).setVisible(true);
        f.get<CheckBox>("Check1", 10).setValue(1);
        for (int b : boxes) f.get<CheckBox>("Check1", b).setValue(1);
    }
    // Combo8(0) takes the lowest and Combo8(1) the highest number of failed conditions.
    void range(const std::string& lo, const std::string& hi) {
        f.control("Combo8", 0).setText(lo);
        f.control("Combo8", 1).setText(hi);
    }
    void run() { f.click("Command4568", 0); }
    std::string caption6() { return app::group6CountLabel(f).caption(); }
    std::string caption3() { return app::group3CountLabel(f).caption(); }
    // Everything a refusal must leave as it was.
    std::vector<std::string> page() {
        // box(9) is included because a completed run can rewrite that box into group form.
        return {list6(), list3(), caption6(), caption3(), app::undoButton(f).caption(), box(9).text()};
    }
};
// The fixture for single-case tests; tests with several cases build a fresh Window for each case
// instead.
struct ToleranceRun : ::testing::Test, Window {};

// All 120 组六, all 90 组三 and three triples, the 组三 list with its triples.
const std::string kTriples = "000 555 999 ";

TEST(ToleranceRunRanges, EveryRangeKeepsTheNumbersFailingThatManyConditions) {
    // Three conditions, each with an independent model of who passes it.
    const std::function<bool(const std::string&)> passes[] = {
        [](const std::string& n) { return n.find_first_of("12") != std::string::npos; },  // 胆码 1,2 kept
        [](const std::string& n) {
            // Digit-sum tail: 159 sums to 15 and passes with tail 5.
            int t = numbers::DigitSumOf(n) % 10;
            return t == 1 || t == 3 || t == 5;
        },
        [](const std::string& n) { return numbers::SpanOf(n) != 0 && numbers::SpanOf(n) != 9; },  // 跨度 0,9 deleted
    };
    // Covers all sixteen pairs of bounds from 0 to 3; the six with lo above hi must be refused.
    for (int lo = 0; lo <= 3; ++lo)
        for (int hi = 0; hi <= 3; ++hi) {
            SCOPED_TRACE(testing::Message() << "range " << lo << ".." << hi);
            // A fresh window per pair, so each run starts with no undo step and no message.
            Window t;
            t.setLists(app::allGroup6Text(), app::allGroup3Text() + kTriples);
            // Box 11 goes with tick 0, box 2 with tick 2 and box 3 with tick 3. Option7(4) keeps
            // the listed sum tails and Option7(7) deletes the listed spans.
            t.box(11).setText("1,2,");
            t.box(2).setText("1,3,5,");
            t.f.get<OptionButton>("Option7", 4).setValue(true);
            t.box(3).setText("0,9,");
            t.f.get<OptionButton>("Option7", 7).setValue(true);
            t.tick({0, 2, 3});
            t.range(std::to_string(lo), std::to_string(hi));
            const std::vector<std::string> before = t.page();
            t.run();
            if (lo > hi) {
                EXPECT_EQ(t.host.messageTexts(), std::vector<std::string>{"最小错不能大于最大错"});
                EXPECT_EQ(t.host.messages[0].icon, Icon::Critical);
                EXPECT_EQ(t.page(), before);
                continue;
            }
            std::vector<std::string> six, three;
            for (const auto& n : numbersOf(app::allGroup6Text() + app::allGroup3Text() + kTriples)) {
                int fails = 0;
                for (const auto& p : passes) fails += !p(n);
                // A number is kept when lo ≤ fails ≤ hi. 000 has neither 1 nor 2, has tail 0 and
                // has span 0, so it fails all three and is kept only when hi is 3.
                if (fails < lo || fails > hi) continue;
                (numbers::IsGroup6(n) ? six : three).push_back(n);
            }
            EXPECT_EQ(t.list6(), joined(six));
            EXPECT_EQ(t.list3(), joined(three));
            EXPECT_EQ(t.caption6(), "本次预测组选6数据总共有" + std::to_string(six.size()) + "注");
            EXPECT_EQ(t.caption3(), "本次预测组选3数据总共有" + std::to_string(three.size()) + "注");
            // A completed run counts as exactly one undo step.
            EXPECT_EQ(t.prog.session.undo.counter, 1);
            EXPECT_EQ(t.host.messageTexts(), std::vector<std::string>{"恭喜你,运算成功"});
            EXPECT_EQ(t.host.messages[0].icon, Icon::Information);
            // The run flag is clear again once the run is over.
            EXPECT_FALSE(t.state->run.toleranceRunActive);
        }
}

TEST_F(ToleranceRun, NumbersAddedByAConditionDoNotJoinAndValueBox9IsNormalised) {
    setLists("321 ", "");
    box(9).setText("654 78");  // add mode: 456 joins that condition's survivors only
    f.get<OptionButton>("Option7", 11).setValue(true);
    box(2).setText("6,");
    f.get<OptionButton>("Option7", 4).setValue(true);
    tick({2, 12});
    range("0", "1");
    run();
    // 321 comes back in group form as 123. 456 would fail only the sum-tail condition and fit the
    // range 0..1, so its absence shows that numbers added by a condition never enter the run's
    // pool.
    EXPECT_EQ(list6(), "123 ");
    EXPECT_EQ(list3(), "");
    // "654 78" comes back as "456 ": the three digits in group form, the two left over dropped.
    EXPECT_EQ(box(9).text(), "456 ");
}

TEST_F(ToleranceRun, AConditionThatKeepsEverythingFailsNoNumber) {
    setLists("123 456 789 ", "112 ");
    box(3).setText("x");  // a span value without digits, deleting: nobody is hit, everybody stays
    f.get<OptionButton>("Option7", 7).setValue(true);
    box(2).setText("6,");  // sum tail 6 kept: only 123 passes
    f.get<OptionButton>("Option7", 4).setValue(true);
    tick({2, 3});
    range("1", "1");
    run();
    // 123 passes the sum-tail condition, and since the span condition hits no number it fails
    // none, so the range 1..1 drops it. 456 (tail 5), 789 (tail 4) and 112 (tail 4) each fail
    // exactly one.
    EXPECT_EQ(list6(), "456 789 ");
    EXPECT_EQ(list3(), "112 ");
}

TEST_F(ToleranceRun, CountCombosAndBankerGroupsRunToo) {
    setLists("012 345 567 789 ", "556 ");
    f.control("Combo7", 6).setText("3-3");  // big digits: all three 5 or more, kept
    f.get<OptionButton>("Option7", 22).setValue(true);
    app::bankerGroupList(f).setItems({"12", "89"});
    f.control("Combo7", 9).setText("1");
    f.control("Combo7", 10).setText("1");  // hit by exactly one line
    tick({6, 18});
    range("0", "0");
    run();
    // The range 0..0 keeps numbers passing both conditions. 567, 789 and 556 have only digits of 5
    // or more, but only 789 contains a group's digits (89); 567 and 556 meet no group.
    EXPECT_EQ(list6(), "789 ");
    EXPECT_EQ(list3(), "");
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"恭喜你,运算成功"});
}

TEST_F(ToleranceRun, RefusalsChangeNothing) {
    struct Case {
        const char* what;
        std::function<void(Window&)> setUp;
        const char* message;
        Icon icon;
    };
    // Two sum conditions with values, so two boxes can be ticked without either being empty.
    auto twoSums = [](Window& t) {
        t.box(1).setText("05,");
        t.box(2).setText("5,");
    };
    const Case cases[] = {
        {"no box ticked", [](Window&) {}, "请先选择条件", Icon::Critical},
        {"one box ticked",
         [](Window& t) {
             t.box(1).setText("05,");
             t.tick({1});
         },
         "条件不能少于2个", Icon::Critical},
        {"a ticked value box empty",
         [](Window& t) {
             t.box(1).setText("05,");
             t.box(9).setText("  ");
             t.tick({1, 12});
         },
         "请先输入条件", Icon::Information},
        {"the banker box empty",
         [](Window& t) {
             t.box(1).setText("05,");
             t.tick({0, 1});
         },
         "请先输入条件", Icon::Information},
        {"banker groups without a line",
         [&](Window& t) {
             twoSums(t);
             t.tick({1, 2, 18});
         },
         "请先输入条件", Icon::Information},
        {"banker groups: a range above the lines",
         [&](Window& t) {
             twoSums(t);
             app::bankerGroupList(t.f).setItems({"12"});
             t.f.control("Combo7", 10).setText("2");
             t.tick({1, 18});
         },
         "容错数量不可以大于输入的胆码组数据", Icon::Critical},
        {"banker groups: lowest above highest",
         [&](Window& t) {
             twoSums(t);
             app::bankerGroupList(t.f).setItems({"12", "34"});
             t.f.control("Combo7", 9).setText("2");
             t.f.control("Combo7", 10).setText("1");
             t.tick({1, 18});
         },
         "左边的容错数量不可以大于右边的容错数量", Icon::Critical},
        {"tolerance range lowest above highest",
         [&](Window& t) {
             twoSums(t);
             t.tick({1, 2});
             t.range("2", "1");
         },
         "最小错不能大于最大错", Icon::Critical},
        {"a typed range reads as a number: abc above -1",
         [&](Window& t) {
             twoSums(t);
             t.tick({1, 2});
             // "abc" reads 0 and "-1" reads -1, so the lower bound is above the upper.
             t.range("abc", "-1");
         },
         "最小错不能大于最大错", Icon::Critical},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Window t;
        t.setLists("123 456 ", "112 ");
        // Box 9 is given a value not in group form, so any rewrite of it shows in the snapshot.
        t.box(9).setText("321");
        c.setUp(t);
        const std::vector<std::string> before = t.page();
        t.run();
        EXPECT_EQ(t.host.messageTexts(), std::vector<std::string>{c.message});
        EXPECT_EQ(t.host.messages[0].icon, c.icon);
        EXPECT_EQ(t.page(), before);
        // A refusal adds no undo step and leaves the run flag clear.
        EXPECT_EQ(t.prog.session.undo.counter, 0);
        EXPECT_FALSE(t.state->run.toleranceRunActive);
    }
}

TEST_F(ToleranceRun, ATypedRangeWithoutDigitsReadsAsZero) {
    setLists("123 456 ", "");
    box(2).setText("6,");
    f.get<OptionButton>("Option7", 4).setValue(true);
    box(1).setText("06,");
    f.get<OptionButton>("Option7", 2).setValue(true);
    tick({1, 2});
    // Both bounds read 0, so only numbers passing both conditions stay. 123 has sum 6, which
    // passes both; 456 sums to 15 and fails both.
    range("abc", "abc");
    run();
    EXPECT_EQ(list6(), "123 ");
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"恭喜你,运算成功"});
}

TEST(ToleranceRunBounds, TypedBoundsAreReadAsWholeNumbers) {
    // 123 passes both conditions, 145 fails one, 179 fails both.
    struct Case {
        const char* what;
        const char* lo;
        const char* hi;
        const char* kept;
    };
    // Bounds are rounded to the nearest whole number, with halves going to the even one. So 0.5
    // reads 0 and 2.5 reads 2, and 0..2 keeps all three, while 1.5 reads 2 and keeps only 179.
    // Text that starts with a number reads as that number.
    const Case cases[] = {
        {"whole numbers", "0", "1", "123 145 "},
        {"0.6 reads 1", "0", "0.6", "123 145 "},
        {"1.4 reads 1, not above 1", "1.4", "1", "145 "},
        {"a half goes to the even number", "0.5", "2.5", "123 145 179 "},
        {"1.5 reads 2", "1.5", "2", "179 "},
        {"the leading number of other text", "1abc", "2 个", "145 179 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Window t;
        t.setLists("123 145 179 ", "");
        t.box(2).setText("6,0,");  // sum tails 6 (123) and 0 (145) kept
        t.f.get<OptionButton>("Option7", 4).setValue(true);
        t.box(3).setText("2,");  // span 2 (123) kept
        t.f.get<OptionButton>("Option7", 6).setValue(true);
        t.tick({2, 3});
        t.range(c.lo, c.hi);
        t.run();
        EXPECT_EQ(t.host.messageTexts(), std::vector<std::string>{"恭喜你,运算成功"});
        EXPECT_EQ(t.list6(), c.kept);
    }
}

TEST_F(ToleranceRun, EmptyListsEndSilentlyAndCountCombosNeedNoValue) {
    // With both lists empty the run ends without a message or undo step, even though two count
    // combos are ticked.
    tick({6, 7});
    run();
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(prog.session.undo.counter, 0);

    setLists("579 ", "");
    // The count combos are emptied, and the run still succeeds on the single number.
    f.control("Combo7", 6).setText("");
    f.control("Combo7", 7).setText("");
    run();
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"恭喜你,运算成功"});
}

}  // namespace
