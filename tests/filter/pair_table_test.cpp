/*
 * Tests the pair sum/difference tables: their printed text, the evaluation of a 两码 line against
 * numbers, and the dialog that picks a table. The chosen table is held only as the caption of the
 * main window's pair-table label. MatchPairSumDiffLine reads that caption to pick a table, and the
 * dialog rewrites it only on OK. A caption without "10", or a form with no label, selects the
 * absolute table.
 */
#include "filter/pair_table.h"
#include "main_window_fixture.h"

using namespace forms;

namespace {

struct PairTable : filter_test::MainWindow {
    // Setting the label's caption is what switches the table that match() reads.
    void table(const char* caption) { app::pairTableLabel(f).setCaption(caption); }
    std::string match(const std::string& line, const std::string& numbers) {
        // Returns the numbers kept, each followed by a space, or "" when none stay.
        return filter::MatchPairSumDiffLine(f, line, numbers);
    }
};

// The line of v in a table text: the codes listed under "二码加减=" v.
std::string tableLine(const std::string& text, int v) {
    // For v = 1 the head is "二码加减=1\r\n". The row runs from just after it to the next CRLF, and
    // "?" marks a missing value so the comparison fails plainly.
    const std::string head = "二码加减=" + std::to_string(v) + "\r\n";
    std::size_t at = text.find(head);
    if (at == std::string::npos) return "?";
    at += head.size();
    return text.substr(at, text.find("\r\n", at) - at);
}

TEST(PairTableText, ListsTheCodesOfEachValue) {
    const std::string absolute = filter::PairTableText(false);
    const std::string plus10 = filter::PairTableText(true);
    // Under 1, the codes 01 and 12 are there by difference and 29, 38 and 47 by sum tail (11). The
    // plus-10 table adds 09 as well.
    EXPECT_EQ(tableLine(absolute, 1), "01 12 23 29 34 38 45 47 56 67 78 89");
    EXPECT_EQ(tableLine(plus10, 1), "01 09 12 23 29 34 38 45 47 56 67 78 89");
    EXPECT_EQ(tableLine(absolute, 0), "00 11 19 22 28 33 37 44 46 55 66 77 88 99");
    // The text opens with the value 0, ends with CRLF and holds twenty line breaks in total.
    EXPECT_EQ(absolute.rfind("二码加减=0\r\n", 0), 0u);
    EXPECT_EQ(absolute.substr(absolute.size() - 2), "\r\n");
    EXPECT_EQ(std::count(absolute.begin(), absolute.end(), '\n'), 20);
}

TEST_F(PairTable, LineEvaluationFollowsTheRecordedTable) {
    struct Case {
        const char* what;
        const char* table;
        const char* line;
        const char* numbers;
        const char* kept;
    };
    // Range case: 123's pair sums are 3, 4 and 5, one of them listed, so it falls within 1-2 and
    // stays. 000's sums are all 0, so it goes. Delete case: 014, 023 and 123 each have a pair
    // summing to 5, while 555 (tail 0) and 113 stay.
    const Case cases[] = {
        {"absolute: 120 has the difference 1, 059 not", filter::kAbsoluteTableCaption, "两码差=1, 保留", "120 059",
         "120 "},
        {"plus-10: 0 and 9 also count 1", filter::kPlus10TableCaption, "两码差=1, 保留", "120 059", "120 059 "},
        {"any caption without 10 is the absolute table", "当前合差表:", "两码差=1, 保留", "120 059", "120 "},
        {"a range keeps, whatever the line says", filter::kAbsoluteTableCaption, "两码合=2,4,容错1-2 删除",
         "123 000 224", "123 224 "},
        {"delete keeps the numbers without a listed tail", filter::kAbsoluteTableCaption, "两码合=5, 删除",
         "014 023 555 123 113", "555 113 "},
        {"keep with sums and differences", filter::kAbsoluteTableCaption, "两码合差=1,3,5, 保留", "126 000 048 015",
         "126 015 "},
        {"product tails", filter::kAbsoluteTableCaption, "两码积尾=6, 保留", "238 111", "238 "},
        {"no kind, keep: nothing", filter::kAbsoluteTableCaption, "1,2, 保留", "123 456", ""},
        {"no kind, delete: everything", filter::kAbsoluteTableCaption, "1,2, 删除", "123 456", "123 456 "},
        {"no kind, range from 0: everything", filter::kAbsoluteTableCaption, "1,容错0-1", "123 456", "123 456 "},
        {"no kind, range from 1: nothing", filter::kAbsoluteTableCaption, "1,容错1-1", "123 456", ""},
        {"neither word nor range: nothing", filter::kAbsoluteTableCaption, "两码合=3,", "123", ""},
        {"delete wins over keep", filter::kAbsoluteTableCaption, "两码合=3, 保留删除", "123 000", "000 "},
        {"two-digit bounds", filter::kAbsoluteTableCaption, "两码合=1,1,1,1,1,1,1,1,1,1,1,容错10-12 保留", "010 222",
         "010 "},
        {"repeated values count each time", filter::kAbsoluteTableCaption, "两码合=3,3,容错2-2 保留", "123 000",
         "123 "},
        {"separators and a short rest of the list", filter::kAbsoluteTableCaption, "两码合=3, 保留", "1,2 3 12",
         "123 "},
        {"more than fifty values", filter::kAbsoluteTableCaption,
         "两码合=1111111111111111111111111111111111111111111111111111111111,容错55-60 保留", "010 123", "010 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        table(c.table);
        // The table caption is set before each match, since it alone decides the reading of 两码差.
        EXPECT_EQ(match(c.line, c.numbers), c.kept);
    }
}

TEST(PairTableLine, WithoutTheLabelReadsTheAbsoluteTable) {
    Form bare("Form1");
    // A form without the pair-table label falls back to the absolute table, so 059 is dropped.
    EXPECT_EQ(filter::MatchPairSumDiffLine(bare, "两码差=1, 保留", "059 120"), "120 ");
}

TEST_F(PairTable, DialogRecordsTheChoiceOnOkOnly) {
    struct Case {
        const char* what;
        const char* before;
        std::function<void(Form&)> script;
        const char* after;
    };
    const Case cases[] = {
        {"OK with the plus-10 table", filter::kAbsoluteTableCaption,
         [](Form& d) {
             d.click("Option2");
             d.click("Command7");
         },
         filter::kPlus10TableCaption},
        {"OK with the absolute table, shown first", filter::kPlus10TableCaption, [](Form& d) { d.click("Command7"); },
         filter::kAbsoluteTableCaption},
        {"Cancel", filter::kAbsoluteTableCaption,
         [](Form& d) {
             d.click("Option2");
             d.click("Command2");
         },
         filter::kAbsoluteTableCaption},
        {"Escape, which is Cancel", filter::kAbsoluteTableCaption,
         [](Form& d) {
             d.click("Option2");
             EXPECT_TRUE(d.pressEscape());
         },
         filter::kAbsoluteTableCaption},
        {"close box", filter::kPlus10TableCaption,
         [](Form& d) {
             d.click("Option1");
             d.unload();
         },
         filter::kPlus10TableCaption},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        table(c.before);
        bool absoluteShownFirst = false;
        std::string title, panel, text1, text2;
        double centreX = 0, centreY = 0;
        // Records the dialog's position, options, title and texts as it is shown, then runs the
        // case's script on it.
        host.onModal("Form4", [&](Form& d) {
            centreX = d.left() + d.width() / 2;
            centreY = d.top() + d.height() / 2;
            absoluteShownFirst = d.get<OptionButton>("Option1").value() && !d.get<OptionButton>("Option2").value();
            title = d.caption();
            panel = d.control("jcFrames1").caption();
            text1 = d.control("Text1").text();
            text2 = d.control("Text2").text();
            c.script(d);
        });
        // Button 21 of Command2154687 opens the dialog modally.
        f.click("Command2154687", 21);
        EXPECT_EQ(centreX, f.left() + f.width() / 2) << "centred over the main window";
        EXPECT_EQ(centreY, f.top() + f.height() / 2);
        // Option1, the absolute table, is selected on opening, even when the plus-10 table is the
        // current one.
        EXPECT_TRUE(absoluteShownFirst);
        EXPECT_EQ(title, "选择合差表");
        // The panel caption is "请选择合差表" followed by eleven spaces.
        EXPECT_EQ(panel, "请选择合差表" + std::string(11, ' '));
        EXPECT_EQ(text1, filter::PairTableText(false));
        EXPECT_EQ(text2, filter::PairTableText(true));
        // Only OK (Command7) changes the caption. Cancel, Escape and the close box keep the
        // earlier one.
        EXPECT_EQ(app::pairTableLabel(f).caption(), c.after);
    }
    size_t shown = host.shownForms.size();
    // Called with index 20, OpenPairTableDialog shows no form.
    filter::OpenPairTableDialog(f, 20);
    EXPECT_EQ(host.shownForms.size(), shown);
}

}  // namespace
