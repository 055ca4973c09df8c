#include "app/colour_ranges.h"

#include <gtest/gtest.h>

#include "app/program.h"
#include "scripted_host.h"

namespace {

using forms::rgb;

struct ColourRanges : ::testing::Test {
    testing_support::ScriptedHost host;
    app::Program prog{host, "/nonexistent-program-folder"};

    forms::Form& dialog() { return app::colourRangeDialog(prog); }
    forms::ListBox& list() { return dialog().get<forms::ListBox>("List1"); }
    forms::TextBox& range() { return dialog().get<forms::TextBox>("TexXCVXt14", 4); }
    forms::TextBox& colour() { return dialog().get<forms::TextBox>("TexXCVXt14", 5); }
    void press(int i) { dialog().click("MEUPDATACOMMAND5", i); }
    std::vector<std::string> row(int k) const {
        return {prog.colourRanges.cell(1, k), prog.colourRanges.cell(2, k), prog.colourRanges.cell(3, k)};
    }
};

TEST_F(ColourRanges, StartUpFillsTheTableFromTheDefaultListAndKeepsTheDialogHidden) {
    app::fillColourRangeTableAtStart(prog);
    EXPECT_TRUE(dialog().loaded());
    EXPECT_FALSE(dialog().visible());
    EXPECT_EQ(prog.colourRanges.cell(0, 0), "5");
    const std::vector<std::vector<std::string>> expected = {{"5", "5", "12615935"},
                                                            {"4", "4", "2116078"},
                                                            {"3", "3", "2398655"},
                                                            {"2", "2", "50274"},
                                                            {"0", "1", "16744703"}};
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(row(k), expected[static_cast<std::size_t>(k - 1)]) << k;
    // Every other cell is empty, also past the end.
    EXPECT_EQ(prog.colourRanges.cell(0, 1), "");
    EXPECT_EQ(prog.colourRanges.cell(1, 6), "");
    EXPECT_EQ(prog.colourRanges.cell(3, 1000), "");
    // The colours of the default lines are those the dialog describes.
    EXPECT_EQ(std::to_string(rgb(255, 128, 192)), "12615935");
    EXPECT_EQ(std::to_string(rgb(98, 196, 0)), "50274");
}

TEST_F(ColourRanges, CuttingListLines) {
    const struct {
        const char* line;
        app::RangeLine want;
    } cases[] = {
        {"5-5颜色12615935", {"5", "5", "12615935"}},
        {"10-20颜色255", {"10", "20", "255"}},
        {"7颜色255", {"", "7", "255"}},  // no "-": the low bound stays empty
        {"-3颜色1", {"", "3", "1"}},
        {"1-2-3颜色9", {"1", "2-3", "9"}},        // the first "-" cuts
        {"1-2颜色3颜色4", {"1", "2", "3颜色4"}},  // the first word cuts
        {"1-2", {"", "", "-2"}},                  // no word: empty head, colour from the second character
    };
    for (const auto& c : cases) {
        app::RangeLine r = app::cutRangeLine(c.line);
        EXPECT_EQ(r.low, c.want.low) << c.line;
        EXPECT_EQ(r.high, c.want.high) << c.line;
        EXPECT_EQ(r.colour, c.want.colour) << c.line;
    }
}

TEST_F(ColourRanges, AddAppendsTheRangeWithThePickedColourAndEmptiesTheRangeBox) {
    app::fillColourRangeTableAtStart(prog);
    EXPECT_EQ(range().text(), "1-2");
    EXPECT_EQ(colour().backColor(), rgb(255, 128, 0));
    host.answerColour(rgb(0, 0, 255));
    dialog().click("TexXCVXt14", 5);
    range().setText("6-9");
    press(2);
    ASSERT_EQ(list().listCount(), 6);
    EXPECT_EQ(list().item(5), "6-9颜色16711680");
    EXPECT_EQ(range().text(), "");
    EXPECT_EQ(colour().backColor(), rgb(0, 0, 255));  // the colour stays for the next line

    // An empty range box adds nothing; a cancelled colour dialog keeps the colour.
    press(2);
    EXPECT_EQ(list().listCount(), 6);
    host.answerColour(std::nullopt);
    dialog().click("TexXCVXt14", 5);
    EXPECT_EQ(colour().backColor(), rgb(0, 0, 255));

    // A range without "-" is accepted as typed and reads as 0 to that bound.
    range().setText("7");
    press(2);
    EXPECT_EQ(list().item(6), "7颜色16711680");
    press(0);
    EXPECT_EQ(prog.colourRanges.cell(0, 0), "7");
    EXPECT_EQ(row(6), (std::vector<std::string>{"6", "9", "16711680"}));
    EXPECT_EQ(row(7), (std::vector<std::string>{"", "7", "16711680"}));
    EXPECT_TRUE(host.allAnswersUsed());
}

TEST_F(ColourRanges, ClickingALineLoadsItsRangeAndColour) {
    app::fillColourRangeTableAtStart(prog);
    list().setListIndex(4);
    EXPECT_EQ(range().text(), "0-1");
    EXPECT_EQ(colour().backColor(), rgb(255, 128, 255));
}

TEST_F(ColourRanges, DeleteAndClear) {
    app::fillColourRangeTableAtStart(prog);
    press(4);  // nothing selected
    EXPECT_EQ(list().items(), app::defaultRangeLines());
    list().setListIndex(1);
    press(4);
    EXPECT_EQ(list().items(),
              (std::vector<std::string>{"5-5颜色12615935", "3-3颜色2398655", "2-2颜色50274", "0-1颜色16744703"}));
    press(5);
    EXPECT_EQ(list().listCount(), 0);
    press(0);
    EXPECT_EQ(prog.colourRanges.cell(0, 0), "0");
    EXPECT_EQ(prog.colourRanges.cell(1, 1), "");
}

TEST_F(ColourRanges, OnlySaveCarriesTheListIntoTheTableAndTheLoadedDialogKeepsItsEdits) {
    app::fillColourRangeTableAtStart(prog);
    // Opened by the kill page: clear and leave without saving.
    host.onModal("set_display_option", [&](forms::Form& f) {
        f.click("MEUPDATACOMMAND5", 5);
        f.click("MEUPDATACOMMAND5", 1);
    });
    app::showColourRangeDialog(prog);
    EXPECT_TRUE(dialog().loaded());
    EXPECT_FALSE(dialog().visible());
    EXPECT_EQ(prog.colourRanges.cell(0, 0), "5");
    EXPECT_EQ(list().listCount(), 0);

    // The next opening shows the same list; saving now empties the table.
    host.onModal("set_display_option", [&](forms::Form& f) {
        EXPECT_EQ(f.get<forms::ListBox>("List1").listCount(), 0);
        f.click("MEUPDATACOMMAND5", 0);
    });
    app::showColourRangeDialog(prog);
    EXPECT_EQ(prog.colourRanges.cell(0, 0), "0");

    // Closing by the close box unloads it without touching the table; it comes back with the defaults.
    host.onModal("set_display_option", [&](forms::Form& f) { f.unload(); });
    app::showColourRangeDialog(prog);
    EXPECT_FALSE(dialog().loaded());
    EXPECT_EQ(prog.colourRanges.cell(0, 0), "0");
    host.onModal("set_display_option", [&](forms::Form& f) {
        EXPECT_EQ(f.get<forms::ListBox>("List1").items(), app::defaultRangeLines());
        EXPECT_EQ(f.get<forms::TextBox>("TexXCVXt14", 4).text(), "1-2");
        f.click("MEUPDATACOMMAND5", 0);
    });
    app::showColourRangeDialog(prog);
    EXPECT_EQ(prog.colourRanges.cell(0, 0), "5");
}

// Escape leaves it as "不保存并退出" does: hidden and still loaded.
TEST_F(ColourRanges, OpensCentredOverTheMainWindowWhereverItIs) {
    app::fillColourRangeTableAtStart(prog);
    for (double left : {0.0, 4500.0}) {
        SCOPED_TRACE(left);
        prog.form1.move(left, 300, 12050, 10350);
        double x = -1, y = -1;
        host.onModal("set_display_option", [&](forms::Form& f) {
            x = f.left() + f.width() / 2;
            y = f.top() + f.height() / 2;
            EXPECT_TRUE(f.pressEscape());  // 不保存并退出
        });
        app::showColourRangeDialog(prog);
        EXPECT_TRUE(dialog().loaded());
        EXPECT_FALSE(dialog().visible());
        EXPECT_EQ(x, left + 12050 / 2);
        EXPECT_EQ(y, 300 + 10350 / 2);
    }
}

}  // namespace
