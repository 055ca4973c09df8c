/*
 * These tests exercise the draw-entry handlers of the update page on a hand-built form. They cover
 * adding a draw to the sorted history list with its count label, filling the three entry fields
 * from a clicked record, filtering keys and moving the focus, and hiding the fields on some tabs.
 * The fixture builds only the controls those handlers touch, sets digit counts of 4, 3 and 3, and
 * binds the handlers once. Tests then drive them through list selection, typed keys and tab
 * changes, as a user would.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/draw_entry.h"
#include "data/settings.h"
#include "forms/form.h"
#include "scripted_host.h"

using namespace data;
using namespace forms;

namespace {

// The update page's controls that the draw entry handlers use.
struct UpdatePage : ::testing::Test {
    testing_support::ScriptedHost host;
    Form form{"Form1"};
    Session session;
    UpdatePage() {
        form.setHost(&host);
        // The history list is sorted, so an added record lands in order.
        form.add<ListBox>("MEUPDATALIST1").setSorted(true);
        form.add<Label>("Label1", 50);
        auto& tabs = form.add<TabStrip>("XTab4", 0);
        tabs.setTabs({"添加开奖号", "修改开奖号", "删除开奖号", "删除多余数据", "其他产品"});
        form.add<TabStrip>("XTab4", 1).setTabs({"a", "b", "c", "d", "e"});
        auto& f1 = form.add<Frame>("Frame1");
        form.add<Frame>("Frame2");
        form.add<Frame>("Frame3");
        // Fields 0 to 2 sit in Frame1. Field 5 stands alone as the welcome box, which the key
        // tests treat differently.
        for (int i = 0; i < 3; ++i) form.add<TextBox>("MEUPDATAText", i, &f1);
        form.add<TextBox>("MEUPDATAText", 5);
        session.settings[kYearDigits] = "4";
        session.settings[kIssueDigits] = "3";
        session.settings[kNumberDigits] = "3";
        bindDrawEntryHandlers(form, session);
    }
    TextBox& box(int i) { return form.get<TextBox>("MEUPDATAText", i); }
    ListBox& list() { return HistoryList(form); }
    // Each key goes to whichever box has the focus at that moment. A key that moves the focus
    // therefore sends the following keys to the next field.
    void type(int i, const std::u32string& keys) {
        form.setFocus(&box(i));
        for (char32_t k : keys) {
            auto* focused = static_cast<TextBox*>(form.focus());
            form.typeKey(*focused, static_cast<int>(k));
        }
    }
    void fill(const std::string& a, const std::string& b, const std::string& c) {
        box(0).setText(a);
        box(1).setText(b);
        box(2).setText(c);
    }
};

using AddDrawTest = UpdatePage;
using HistoryListClickTest = UpdatePage;
using DrawEntryKeys = UpdatePage;
using DrawEntryTabs = UpdatePage;

}  // namespace

TEST_F(AddDrawTest, AddsANewRecordInItsSortedPlaceAndSkipsAKnownOne) {
    list().setItems({"2007050951", "2007052123"});
    KnownRecords known = KnownRecordsOf(list());
    // The three field texts joined, "2007051892", is a new record that falls between the two
    // existing ones.
    fill("2007", "051", "892");
    AddDraw(form, known);
    EXPECT_EQ(list().items(), (std::vector<std::string>{"2007050951", "2007051892", "2007052123"}));
    EXPECT_EQ(HistoryCountLabel(form).caption(), "共有历史开奖号 3期");
    EXPECT_EQ(box(1).text(), "051") << "the fields keep their texts";

    // The label is cleared so a skipped duplicate can be seen writing it again.
    HistoryCountLabel(form).setCaption("");
    known = KnownRecordsOf(list());
    AddDraw(form, known);
    EXPECT_EQ(list().listCount(), 3);
    EXPECT_EQ(HistoryCountLabel(form).caption(), "共有历史开奖号 3期") << "the label is written again";

    // A piece of a known record is no known record.
    fill("2007", "05", "");
    AddDraw(form, known);
    EXPECT_EQ(list().listCount(), 4);
}

TEST_F(AddDrawTest, LabelOfAThousandAndOne) {
    std::vector<std::string> items;
    for (int i = 0; i < 1000; ++i) items.push_back(std::to_string(2000000000 + i));
    list().setItems(items);
    fill("2007", "051", "892");
    AddDraw(form, KnownRecordsOf(list()));
    // Adding to 1000 records gives 1001. HistoryCountText builds the label text for any count,
    // including 0.
    EXPECT_EQ(HistoryCountLabel(form).caption(), "共有历史开奖号 1001期");
    EXPECT_EQ(HistoryCountText(0), "共有历史开奖号 0期");
}

TEST_F(HistoryListClickTest, FillsTheFieldsByTheEntryLengths) {
    struct Case {
        std::string record;
        std::vector<std::string> entries;  // entries 1 to 3
        std::vector<std::string> fields;
    };
    // Settings entries 1 to 3 give the year, issue and number lengths, cut from the left of the
    // record. An empty or non-numeric length counts as 0. With lengths 4, 0 and 9 the number takes
    // the remaining "050951".
    for (const Case& c : std::vector<Case>{
             {"2007050951", {"4", "3", "3"}, {"2007", "050", "951"}},
             {"2020022502345", {"4", "6", "3"}, {"2020", "022502", "345"}},  // SSL
             {"2007050951", {"4", "", "3"}, {"2007", "", "050"}},            // no number: length 0
             {"2007050951", {"4", "abc", "9"}, {"2007", "", "050951"}},
         }) {
        fill("x", "x", "x");
        session.settings[1] = c.entries[0];
        session.settings[2] = c.entries[1];
        session.settings[3] = c.entries[2];
        list().setItems({c.record});
        // The index moves to -1 and back to 0 so the selection changes and the click handler runs.
        list().setListIndex(-1);
        list().setListIndex(0);  // the click
        EXPECT_EQ((std::vector<std::string>{box(0).text(), box(1).text(), box(2).text()}), c.fields) << c.record;
    }
}

TEST_F(HistoryListClickTest, NoSelectionEmptiesAndANegativeLengthLeavesAField) {
    list().setItems({"2007050951"});
    fill("x", "y", "z");
    // With nothing selected, a direct call empties all three fields.
    HistoryListClick(form, session);
    EXPECT_EQ(box(0).text() + box(1).text() + box(2).text(), "");

    fill("x", "y", "z");
    session.settings[2] = "-1";
    list().setListIndex(0);
    // The issue's length is negative: that statement fails and its field keeps its text.
    EXPECT_EQ(box(0).text(), "2007");
    EXPECT_EQ(box(1).text(), "y");
    // The number starts after 4 + (-1) = 3 characters, so it takes "705" from "2007050951".
    EXPECT_EQ(box(2).text(), "705");
}

TEST_F(DrawEntryKeys, DigitsMoveOnFromAFullField) {
    // The fifth digit no longer fits the four-digit year. It starts the issue field, the focus
    // moves there, and the cursor sits after it.
    type(0, U"20070");
    EXPECT_EQ(box(0).text(), "2007");
    EXPECT_EQ(box(1).text(), "0");
    EXPECT_EQ(form.focus(), &box(1));
    EXPECT_EQ(box(1).selStart(), 1);

    type(1, U"5");
    type(1, U"19");
    EXPECT_EQ(box(1).text(), "051");
    EXPECT_EQ(box(2).text(), "9") << "the fourth digit starts the number field";
    type(2, U"12");
    type(2, U"3");
    // The number is the last field, so a digit beyond its three is dropped and the focus stays.
    EXPECT_EQ(box(2).text(), "912") << "a full number field drops the digit";
    EXPECT_EQ(form.focus(), &box(2));
}

TEST_F(DrawEntryKeys, FilterEnterAndBackspace) {
    struct Case {
        int field;
        std::string before;
        std::u32string keys;
        std::string after;
        int focus;  // field holding the focus afterwards
    };
    // Only digits pass, with full-width digits turned into ASCII. Enter moves to the next field
    // except from the number field and the welcome box. Backspace deletes as usual.
    for (const Case& c : std::vector<Case>{
             {0, "2007", U"a", "2007", 0},               // a letter in a full field changes nothing
             {0, "", U"2x0", "20", 0},                   // letters are dropped
             {0, "", U"\uFF12\uFF10", "20", 0},          // full-width digits arrive as digits
             {0, "", U"\uA3B0\U00010031\u0131", "", 0},  // no other character passes for a digit
             {0, "20", U"\r", "20", 1},                  // Enter moves on
             {1, "05", U"\r", "05", 2},
             {2, "95", U"\r", "95", 2},      // no field after the number
             {0, "2007", U"\b", "200", 0},   // Backspace works as usual
             {5, "", U"7a\uFF18", "78", 5},  // the welcome box filters but never moves on
             {5, "", U"\r", "", 5},
         }) {
        fill("", "", "");
        box(5).setText("");
        box(c.field).setText(c.before);
        // The cursor is put at the end so typed keys append.
        box(c.field).setSelStart(static_cast<int>(c.before.size()));
        type(c.field, c.keys);
        EXPECT_EQ(box(c.field).text(), c.after) << c.field << " " << c.before;
        EXPECT_EQ(form.focus(), &box(c.focus)) << c.field << " " << c.before;
        // This check is skipped when field 1 is the field being typed into.
        if (c.field != 1) {
            EXPECT_EQ(box(1).text(), "") << "the next field is untouched";
        }
    }
}

TEST_F(DrawEntryTabs, FieldsHiddenOnTabsThreeAndFour) {
    auto& tabs = form.get<TabStrip>("XTab4", 0);
    auto fieldsVisible = [&] {
        bool all = true, none = true;
        for (Control* c :
             {&form.control("Frame1"), &form.control("Frame2"), &form.control("Frame3"),
              &form.control("MEUPDATAText", 0), &form.control("MEUPDATAText", 1), &form.control("MEUPDATAText", 2)}) {
            all = all && c->visible();
            none = none && !c->visible();
        }
        EXPECT_TRUE(all || none) << "the six controls go together";
        return all;
    };
    // The order puts a hidden tab before shown ones, so each change is seen both ways. Tabs 3 and
    // 4 hide the three frames and fields together; tabs 0 to 2 show them.
    for (auto [tab, visible] :
         std::vector<std::pair<int, bool>>{{3, false}, {0, true}, {4, false}, {1, true}, {2, true}}) {
        tabs.setActiveTab(tab);
        EXPECT_EQ(fieldsVisible(), visible) << "tab " << tab;
    }
    tabs.setActiveTab(4);
    form.get<TabStrip>("XTab4", 1).setActiveTab(1);
    // Only the first strip of the XTab4 array drives the fields. The welcome box stays visible
    // throughout.
    EXPECT_FALSE(fieldsVisible()) << "another strip of the array changes nothing";
    EXPECT_TRUE(form.control("MEUPDATAText", 5).visible());
}
