/*
 * Tests the filter page's list-condition entries, each run by number through
 * filter::RunListConditionEntry on its own main window. The tables cover five List5 lists, and
 * each list has an add, a remove and a clear entry number. An add reads the value boxes and does
 * one of two things. It appends one line, or it shows one information message and leaves the list
 * unchanged. Remove needs a selected line, clear empties the list, and none of these entries
 * change the current number lists, their captions or the undo counter.
 */
#include <functional>
#include <optional>

#include "filter/list_conditions.h"
#include "main_window_fixture.h"

using namespace forms;

namespace {

// Adds to the shared fixture a shortcut that runs a list-condition entry by its number on this
// window's form.
struct Window : filter_test::Window {
    void run(int index) { filter::RunListConditionEntry(f, index); }
};
// Holds one window for the whole test; table-driven tests instead build a fresh Window per case,
// so lists and messages never carry over between cases.
struct ListConditions : ::testing::Test, Window {};

// One add scenario. list is the List5 index checked, entry is the entry number run, and fill types
// into the boxes and picks options before the run.
struct AddCase {
    const char* what;
    int list;
    int entry;
    std::function<void(Window&)> fill;
    const char* message;              // "" when nothing is said
    std::optional<std::string> line;  // the line added, or none
    // Expected box texts after the run, checked only for the box numbers named; an empty vector
    // checks no box.
    std::vector<std::pair<int, std::string>> boxesAfter;
};

TEST_F(ListConditions, AddBuildsTheLineOrRefusesWithItsMessage) {
    // Decomposition, junk-compound and digit-group adds empty their boxes. Pair-sum/difference and
    // unplaced-pair adds leave the typed value in place. A refusal adds nothing and keeps the
    // boxes as typed.
    const AddCase cases[] = {
        {"decomposition",
         0,
         22,
         [](auto& t) {
             // The line joins box 12 and box 0 with "--": "0123" and "456789" give "0123--456789".
             t.box(12).setText("0123");
             t.box(0).setText("456789");
         },
         "",
         "0123--456789",
         {{12, ""}, {0, ""}}},
        {"decomposition without its rest",
         0,
         22,
         [](auto& t) {
             t.box(12).setText("0123");
             t.box(0).setText("");
         },
         "请输入分解式",
         std::nullopt,
         {{12, "0123"}}},
        {"decomposition, blanks count as content",
         0,
         22,
         [](auto& t) {
             // Blanks count as content here and are not trimmed, giving " -- ". The junk compound
             // trims first, so "  " adds nothing and shows no message, while an empty box asks for
             // a compound.
             t.box(12).setText(" ");
             t.box(0).setText(" ");
         },
         "",
         " -- ",
         {{12, ""}, {0, ""}}},
        {"pair-sum/difference, the Part's example",
         1,
         23,
         [](auto& t) {
             // The combo text becomes the line's prefix and option 30 adds the " 删除" suffix.
             t.f.template get<ComboBox>("Combo7", 12).setText("两码差=");
             t.box(13).setText("2,4,");
             t.f.template get<OptionButton>("Option7", 30).setValue(true);
         },
         "",
         "两码差=2,4, 删除",
         {{13, "2,4,"}}},
        {"pair-sum/difference kept, value trimmed",
         1,
         23,
         [](auto& t) {
             // With the combo left alone the prefix is 两码合差=. Option 31 gives " 保留". The line
             // holds the trimmed value, while box 13 keeps its spaces.
             t.box(13).setText(" 1,3,5,容错1-2 ");
             t.f.template get<OptionButton>("Option7", 31).setValue(true);
         },
         "",
         "两码合差=1,3,5,容错1-2 保留",
         {{13, " 1,3,5,容错1-2 "}}},
        {"pair-sum/difference without values", 1, 23, [](auto&) {}, "请先输入条件", std::nullopt, {}},
        {"junk compound, trimmed", 2, 24, [](auto& t) { t.box(14).setText(" 12345 "); }, "", "12345", {{14, ""}}},
        {"junk compound empty", 2, 24, [](auto&) {}, "请先输入复式", std::nullopt, {}},
        {"junk compound of two blanks: nothing, silently",
         2,
         24,
         [](auto& t) { t.box(14).setText("  "); },
         "",
         std::nullopt,
         {{14, "  "}}},
        {"unplaced pairs, deleting",
         3,
         34,
         [](auto& t) { t.box(10).setText("12,34,最少出1个,最多出2个"); },
         "",
         "12,34,最少出1个,最多出2个 删除",
         {{10, "12,34,最少出1个,最多出2个"}}},
        {"unplaced pairs, keeping",
         3,
         34,
         [](auto& t) {
             // Option 41 turns the unplaced-pair suffix into " 保留".
             t.box(10).setText("12,");
             t.f.template get<OptionButton>("Option7", 41).setValue(true);
         },
         "",
         "12, 保留",
         {}},
        {"unplaced pairs without pairs", 3, 34, [](auto&) {}, "请先输入两码", std::nullopt, {}},
        {"digit groups",
         4,
         21,
         [](auto& t) {
             // The groups are joined with "-" in box order 22, 23, 24 and are not sorted, so
             // "456-123-7890" keeps 456 first.
             t.box(22).setText("456");
             t.box(23).setText("123");
             t.box(24).setText("7890");
         },
         "",
         "456-123-7890",
         {{22, ""}, {23, ""}, {24, ""}}},
        {"digit groups with a digit twice",
         4,
         21,
         [](auto& t) {
             // The digit 3 sits in two groups, yet the line is accepted: only the coverage of 0-9
             // is checked.
             t.box(22).setText("0123");
             t.box(23).setText("3456");
             t.box(24).setText("789");
         },
         "",
         "0123-3456-789",
         {}},
        {"digit groups lacking 0",
         4,
         21,
         [](auto& t) {
             // All three groups are filled but 0 is missing, so the add is refused and every box
             // keeps its text.
             t.box(22).setText("456");
             t.box(23).setText("123");
             t.box(24).setText("789");
         },
         "断组数据应该包括数组0-9,十个数齐全",
         std::nullopt,
         {{22, "456"}, {23, "123"}, {24, "789"}}},
        {"digit groups lacking seven digits: said once",
         4,
         21,
         [](auto& t) {
             // Seven digits are missing, but the expected message list holds one entry, so a
             // message per missing digit would fail.
             t.box(22).setText("1");
             t.box(23).setText("2");
             t.box(24).setText("3");
         },
         "断组数据应该包括数组0-9,十个数齐全",
         std::nullopt,
         {{22, "1"}}},
        {"digit groups with an empty box",
         4,
         21,
         [](auto& t) {
             // Boxes 22 and 23 already cover 0-9 between them, so this refusal comes from the
             // empty box 24 alone.
             t.box(22).setText("0123456");
             t.box(23).setText("789");
         },
         "请输入断组数据",
         std::nullopt,
         {{22, "0123456"}}},
    };
    for (const AddCase& c : cases) {
        SCOPED_TRACE(c.what);
        Window t;
        c.fill(t);
        t.run(c.entry);
        std::vector<std::string> expectedMessages;
        // An empty message string means no message. The whole message list is compared, so any
        // extra message fails the case.
        if (*c.message) expectedMessages.push_back(c.message);
        EXPECT_EQ(t.host.messageTexts(), expectedMessages);
        for (const auto& m : t.host.messages) EXPECT_EQ(m.icon, Icon::Information);
        auto& list = t.list5(c.list);
        if (c.line) {
            // Each case starts with an empty list, so an added line is item 0 and the only item.
            ASSERT_EQ(list.listCount(), 1);
            EXPECT_EQ(list.item(0), *c.line);
        } else {
            EXPECT_EQ(list.listCount(), 0);
        }
        for (const auto& [n, text] : c.boxesAfter) EXPECT_EQ(t.box(n).text(), text) << "Text5(" << n << ")";
    }
}

TEST_F(ListConditions, AddingEmptiesTheBoxesAndFocusesTheFirst) {
    box(14).setText("123");
    run(24);
    // After an add, focus goes to the first box of that condition: box 14 for the junk compound
    // and box 12 (not box 0) for the decomposition.
    EXPECT_EQ(f.focus(), &box(14));
    box(12).setText("01");
    box(0).setText("2");
    run(22);
    EXPECT_EQ(f.focus(), &box(12));
}

TEST_F(ListConditions, RemoveNeedsASelectionAndClearEmptiesTheList) {
    struct Case {
        // The add, remove and clear entry numbers of one list, plus the message shown when remove
        // finds no selection.
        int list, add, remove, clear;
        const char* noSelection;
    };
    const Case cases[] = {
        {0, 22, 25, 27, "请先选择要删除的分解式"},         {1, 23, 28, 30, "请先选择左边列表上要删除的条件"},
        {2, 24, 31, 33, "请先选择要删除的复式"},           {3, 34, 35, 37, "请先选择左边列表上要删除的条件"},
        {4, 21, 38, 40, "请先选择左边列表上要删除的条件"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        Window t;
        auto& list = t.list5(c.list);
        // Two equal "a" lines check that remove takes the selected index, not the first line with
        // the same text.
        list.setItems({"a", "b", "a"});
        // No line is selected yet, so remove shows the list's message and keeps all three lines.
        t.run(c.remove);
        EXPECT_EQ(t.host.messageTexts(), std::vector<std::string>{c.noSelection});
        EXPECT_EQ(t.host.messages.back().icon, Icon::Information);
        EXPECT_EQ(list.listCount(), 3);

        list.setListIndex(2);  // the second of two equal lines
        t.run(c.remove);
        // Only the third line goes: the first "a" stays, the selection drops to -1, and no second
        // message appears.
        EXPECT_EQ(list.items(), (std::vector<std::string>{"a", "b"}));
        EXPECT_EQ(list.listIndex(), -1);
        EXPECT_EQ(t.host.messages.size(), 1u);

        // Clear needs no selection and shows no message.
        t.run(c.clear);
        EXPECT_EQ(list.listCount(), 0);
        EXPECT_EQ(t.host.messages.size(), 1u);
    }
}

TEST_F(ListConditions, ApplyButtonsRunTheListEntries) {
    box(14).setText("135");
    // The Command22 button with an entry's number as its index runs that entry, as run(n) does: 24
    // adds a junk compound and 31 removes the selected one.
    f.click("Command22", 24);
    EXPECT_EQ(list5(2).items(), std::vector<std::string>{"135"});
    list5(2).setListIndex(0);
    f.click("Command22", 31);
    EXPECT_EQ(list5(2).listCount(), 0);
    // The digit-group page is never shown; its buttons still run their entries.
    box(22).setText("012");
    box(23).setText("345");
    box(24).setText("6789");
    // Button 21 adds the digit groups and button 40 clears that list; none of these clicks shows a
    // message or records an undo step.
    f.click("Command22", 21);
    EXPECT_EQ(list5(4).items(), std::vector<std::string>{"012-345-6789"});
    f.click("Command22", 40);
    EXPECT_EQ(list5(4).listCount(), 0);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(prog.session.undo.counter, 0);
}

TEST_F(ListConditions, SameLineTwiceGivesTwoLinesInTheOrderAdded) {
    // Adding the same text twice gives two lines in the order added, with no de-duplication. Box
    // 13 alone gets the default 两码合差= prefix and the 删除 suffix.
    for (const char* text : {"5,", "1,", "5,"}) {
        box(13).setText(text);
        run(23);
    }
    EXPECT_EQ(list5(1).items(), (std::vector<std::string>{"两码合差=5, 删除", "两码合差=1, 删除", "两码合差=5, 删除"}));
}

TEST_F(ListConditions, NoEntryTouchesTheCurrentListsCaptionsOrUndoHistory) {
    // Both current lists start empty, so any entry that wrote into them would show up as non-empty
    // text.
    setLists("", "");
    const std::string undoCaption = app::undoButton(f).caption();
    const std::string label6 = app::group6CountLabel(f).caption();
    box(12).setText("012");
    box(0).setText("3456789");
    box(13).setText("1,");
    box(14).setText("135");
    box(10).setText("12,");
    box(22).setText("0123");
    box(23).setText("456");
    box(24).setText("789");
    // Runs every add entry, then every remove entry, then every clear entry, with all boxes filled
    // beforehand.
    for (int i : {22, 23, 24, 34, 21, 25, 28, 31, 35, 38, 27, 30, 33, 37, 40}) {
        // Selects the last line of list 0 before each run, so list 0's remove has a selection to
        // act on.
        list5(0).setListIndex(list5(0).listCount() - 1);
        run(i);
    }
    EXPECT_EQ(list6(), "");
    EXPECT_EQ(list3(), "");
    EXPECT_EQ(app::undoButton(f).caption(), undoCaption);
    EXPECT_EQ(app::group6CountLabel(f).caption(), label6);
    EXPECT_EQ(prog.session.undo.counter, 0);
    // Entry 40 counts as a list-condition entry, while 19 and 26 do not, although 26 lies between
    // list 0's remove (25) and clear (27).
    EXPECT_TRUE(filter::IsListConditionEntry(40));
    EXPECT_FALSE(filter::IsListConditionEntry(19));
    EXPECT_FALSE(filter::IsListConditionEntry(26));
}

}  // namespace
