/*
 * Tests a grid control's cell texts, cell styles, rows and copies. Out-of-range cells read as
 * empty and ignore writes. Styles and row heights move with their rows when rows are removed.
 * Copies stay independent of the original. Texts of any length read back exactly, even when copied
 * from cells of the same column or after heavy random editing checked against a plain table of
 * strings. `textBytes` and `styledCellCount` let the tests check that storage is shared and
 * compacted without depending on the layout behind them.
 */
#include <gtest/gtest.h>

#include "forms/form.h"

using namespace forms;

// Row 3 and column 5 are just past a 3 by 5 grid and -1 just before it. None of these reads, text
// writes or style writes may fail, resize the grid or leave a style behind.
TEST(Grid, OutOfRangeReadsAreEmptyAndWritesDoNothing) {
    Form f("Form1");
    auto& g = f.add<Grid>("msf");
    g.setRows(3);
    g.setCols(5);
    g.setText(2, 4, "last");
    for (auto [r, c] : std::vector<std::pair<int, int>>{{3, 0}, {-1, 0}, {0, 5}, {0, -1}, {100, 100}}) {
        EXPECT_EQ(g.text(r, c), "");
        g.setText(r, c, "x");
        g.setCellBackColor(r, c, rgb(255, 0, 0));
        g.setCellBold(r, c, true);
        EXPECT_FALSE(g.hasCellStyle(r, c));
    }
    EXPECT_EQ(g.rows(), 3);
    EXPECT_EQ(g.cols(), 5);
    EXPECT_EQ(g.text(2, 4), "last");
}

// `clear` empties every cell's text and style, but the row count, column count and column widths
// survive. An unstyled cell reads back as white.
TEST(Grid, StylesReadBackAndClearKeepsShape) {
    Form f("Form1");
    auto& g = f.add<Grid>("KillGrid");
    g.setRows(4);
    g.setCols(3);
    g.setColWidth(1, 1500);
    g.setText(1, 1, "正确");
    g.setCellBackColor(1, 1, rgb(0, 175, 0));
    g.setCellForeColor(1, 1, rgb(255, 255, 255));
    g.setCellBold(1, 1, true);
    EXPECT_EQ(g.cellBackColor(1, 1), rgb(0, 175, 0));
    EXPECT_EQ(g.cellForeColor(1, 1), rgb(255, 255, 255));
    EXPECT_TRUE(g.cellBold(1, 1));
    EXPECT_FALSE(g.cellBold(1, 2));
    EXPECT_EQ(g.cellBackColor(2, 2), kWhite);
    g.clear();
    EXPECT_EQ(g.text(1, 1), "");
    EXPECT_FALSE(g.cellBold(1, 1));
    EXPECT_EQ(g.cellBackColor(1, 1), kWhite);
    EXPECT_EQ(g.rows(), 4);
    EXPECT_EQ(g.cols(), 3);
    EXPECT_EQ(g.colWidth(1), 1500);
}

// Starting from one row, two `addItem` calls split their tab-separated texts across columns and
// give three rows. Removing row 1 moves row 2 up with its text, its bold cell and its height. The
// current row and top row, both 2, fall back to 1, the last row left.
TEST(Grid, AddAndRemoveRowsMoveStyles) {
    Form f("Form1");
    auto& g = f.add<Grid>("g");
    g.setRows(1);
    g.setCols(3);
    g.addItem("1\t2007001\t123");
    g.addItem("2\t2007002\t456");
    g.setCellBold(2, 2, true);
    g.setRowHeight(2, 500);
    g.setRow(2);
    g.setTopRow(2);
    EXPECT_EQ(g.rows(), 3);
    EXPECT_EQ(g.text(2, 1), "2007002");
    g.removeItem(1);
    EXPECT_EQ(g.text(1, 1), "2007002");
    EXPECT_TRUE(g.cellBold(1, 2));
    EXPECT_EQ(g.rowHeight(1), 500) << "the row's height moves with it";
    EXPECT_EQ(g.row(), 1) << "the current row stays inside the grid";
    EXPECT_EQ(g.topRow(), 1);
    g.setRows(1);
    EXPECT_EQ(g.styledCellCount(), 0u);
}

// Five cells end up styled: rows 1 to 4 of column 1 and (5,2). Dropping column 2 takes (5,2)'s
// style, leaving 4. When the column comes back, its cells start unstyled.
TEST(GridStyles, EachCellKeepsItsOwnCombinationOfStyleSteps) {
    Grid g("g", -1);
    g.setRows(6);
    g.setCols(3);
    const Colour green = rgb(0, 175, 0), red = rgb(255, 0, 0);
    g.setCellBackColor(1, 1, green);   // back only
    g.setCellForeColor(2, 1, kWhite);  // fore, then the same back step as row 1
    g.setCellBackColor(2, 1, green);
    g.setCellBackColor(3, 1, green);  // the remembered step from no style again
    g.setCellBackColor(4, 1, red);
    g.setCellBackColor(4, 1, green);  // a style replaced
    g.setCellBold(5, 2, false);       // a style with nothing set is still a style of the cell
    EXPECT_EQ(g.cellBackColor(1, 1), green);
    EXPECT_EQ(g.cellForeColor(1, 1), g.foreColor());
    EXPECT_EQ(g.cellForeColor(2, 1), kWhite);
    EXPECT_EQ(g.cellBackColor(2, 1), green);
    EXPECT_EQ(g.cellForeColor(3, 1), g.foreColor());
    EXPECT_EQ(g.cellBackColor(4, 1), green);
    EXPECT_TRUE(g.hasCellStyle(5, 2));
    EXPECT_FALSE(g.cellBold(5, 2));
    EXPECT_FALSE(g.hasCellStyle(5, 1));
    EXPECT_EQ(g.styledCellCount(), 5u);
    g.setCols(2);
    EXPECT_EQ(g.styledCellCount(), 4u) << "a dropped column takes its styles";
    g.setCols(3);
    EXPECT_FALSE(g.hasCellStyle(5, 2));
}

// Each of the 70,000 rows gets a different back colour. After row 1 is removed, row 1 holds colour
// 2 and row n-1 holds colour n.
TEST(GridStyles, MoreDifferentStylesThanThePaletteHoldsStillReadBack) {
    Grid g("g", -1);
    const int n = 70'000;
    g.setRows(n + 1);
    g.setCols(2);
    for (int r = 1; r <= n; ++r) g.setCellBackColor(r, 1, static_cast<Colour>(r));
    for (int r = 1; r <= n; ++r) ASSERT_EQ(g.cellBackColor(r, 1), static_cast<Colour>(r)) << r;
    EXPECT_EQ(g.styledCellCount(), static_cast<std::size_t>(n));

    g.removeItem(1);  // rows move up with their styles, those kept apart too
    EXPECT_EQ(g.cellBackColor(1, 1), 2u);
    EXPECT_EQ(g.cellBackColor(n - 1, 1), static_cast<Colour>(n));
    EXPECT_EQ(g.styledCellCount(), static_cast<std::size_t>(n - 1));

    // Restyling every cell alike frees the palette for new colours.
    for (int r = 1; r < n; ++r) g.setCellBackColor(r, 1, kWhite);
    // After every remaining cell shares a white back colour, each row gets a new distinct fore
    // colour, again 69,999 of them, and all must still read back. Shrinking to 10 rows keeps rows
    // 1 to 9 styled. Row 9's fore colour is 9 + 100 = 109.
    for (int r = 1; r < n; ++r) g.setCellForeColor(r, 1, static_cast<Colour>(r + 100));
    for (int r = 1; r < n; ++r) ASSERT_EQ(g.cellForeColor(r, 1), static_cast<Colour>(r + 100)) << r;
    EXPECT_EQ(g.cellBackColor(n / 2, 1), kWhite);
    g.setRows(10);
    EXPECT_EQ(g.styledCellCount(), 9u);
    EXPECT_EQ(g.cellForeColor(9, 1), 109u);
}

// Changes to the original after the copy, and clearing it, must not show in the copy, which keeps
// only its one bold cell.
TEST(GridStyles, ACopyKeepsItsStylesWhenTheOriginalChanges) {
    Grid g("g", -1);
    g.setRows(3);
    g.setCols(2);
    g.setCellBold(1, 1, true);
    Grid copy = g;
    g.setCellBold(2, 1, true);
    g.setCellBold(1, 1, false);
    EXPECT_TRUE(copy.cellBold(1, 1));
    EXPECT_FALSE(copy.hasCellStyle(2, 1));
    EXPECT_FALSE(g.cellBold(1, 1));
    g.clear();
    EXPECT_EQ(g.styledCellCount(), 0u);
    EXPECT_EQ(copy.styledCellCount(), 1u);
}

// Texts ------------------------------------------------------------------------------------------

namespace {

// Every cell of the grid against the texts it should hold, rows[r][c].
void expectTexts(const Grid& g, const std::vector<std::vector<std::string>>& rows) {
    // Requires the row count to match. Columns are compared only up to the grid's own count, so
    // each inner vector needs at least that many entries.
    ASSERT_EQ(g.rows(), static_cast<int>(rows.size()));
    for (int r = 0; r < g.rows(); ++r)
        for (int c = 0; c < g.cols(); ++c)
            ASSERT_EQ(g.text(r, c), rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]) << r << "," << c;
}

}  // namespace

// The texts sit around each size limit: empty, 3 and 4 bytes, 7 and 8 bytes, and 65534, 65535 and
// 70000 bytes. They also include a 9-byte text with embedded zero bytes, which must keep its full
// length.
TEST(GridTexts, TextsOfEveryLengthReadBackAndReplaceEachOther) {
    // Slots hold up to 3 bytes (narrow) or 7 (wide); longer texts lie in the column's store, those
    // of 65535 bytes and more with their length in front.
    const std::vector<std::string> texts = {"",
                                            "7",
                                            "123",
                                            "1234",
                                            "1234567",
                                            "12345678",
                                            "2007001今期预测",
                                            std::string("a\0b\0c\0d\0e", 9),
                                            std::string(65534, 'x'),
                                            std::string(65535, 'y'),
                                            std::string(70000, 'z')};
    Grid g("g", -1);
    g.setCols(2);
    g.setRows(static_cast<int>(texts.size()));
    std::vector<std::vector<std::string>> want(texts.size(), std::vector<std::string>(2));
    // Each text in turn into every row of column 0, so each replaces each; column 1 stays narrow.
    for (std::size_t shift = 0; shift < texts.size(); ++shift) {
        SCOPED_TRACE(shift);
        for (std::size_t r = 0; r < texts.size(); ++r) {
            // On pass `shift`, row r gets text (r + shift) mod 11. Over the passes each row
            // therefore moves through every text, each one replacing the one before it.
            const std::string& t = texts[(r + shift) % texts.size()];
            g.setText(static_cast<int>(r), 0, t);
            want[r][0] = t;
            // Column 1 gets at most 3 bytes, so its cells stay within the narrow slot limit stated
            // above.
            g.setText(static_cast<int>(r), 1, t.substr(0, 3));
            want[r][1] = t.substr(0, 3);
        }
        expectTexts(g, want);
    }
}

TEST(GridTexts, ALongTextOverwrittenByAShortOneAndBack) {
    Grid g("g", -1);
    g.setRows(3);
    g.setCols(1);
    const std::string issue = "20000101001", longer = "20000101001-2", shorter = "2000010100";
    // Each text in row 1 is followed by a write to row 2, so a change in row 1's size must not
    // disturb its neighbour. The sequence moves from long to one byte, back to long, slightly
    // shorter, slightly longer, empty and long again.
    for (const std::string& t : {issue, std::string("5"), issue, shorter, longer, std::string(""), longer}) {
        g.setText(1, 0, t);
        g.setText(2, 0, "next");
        EXPECT_EQ(g.text(1, 0), t);
        EXPECT_EQ(g.text(2, 0), "next");
    }
    // A cell copied from a cell of its own column, while the store grows under it.
    g.setText(2, 0, longer);
    // Even steps set row 1 from row 2 plus "+", odd steps set row 2 from row 1 plus "+". Row 2
    // ends with 50 plus signs, and row 1, last written at step 48, ends with 49.
    for (int i = 0; i < 50; ++i) g.setText(i % 2 + 1, 0, g.text(2 - i % 2, 0) + "+");
    EXPECT_EQ(g.text(1, 0).size(), longer.size() + 49);
    EXPECT_EQ(g.text(2, 0), longer + std::string(50, '+'));
}

TEST(GridTexts, CopiesKeepTheirTextsAfterAWriteToEither) {
    Grid g("g", -1);
    g.setRows(3);
    g.setCols(2);
    g.setText(1, 0, "short");
    g.setText(2, 0, "a text longer than a slot");
    g.setText(1, 1, "12");
    Grid copy = g;
    copy.setText(2, 0, "the copy's own long text");
    copy.setText(1, 1, "34");
    expectTexts(g, {{"", ""}, {"short", "12"}, {"a text longer than a slot", ""}});
    g.setText(1, 0, "the original's long text");
    g.removeItem(2);
    expectTexts(copy, {{"", ""}, {"short", "34"}, {"the copy's own long text", ""}});
    expectTexts(g, {{"", ""}, {"the original's long text", "12"}});
    Grid second = copy;
    second.clear();
    expectTexts(second, {{"", ""}, {"", ""}, {"", ""}});
    expectTexts(copy, {{"", ""}, {"short", "34"}, {"the copy's own long text", ""}});
}

// A row added from a cell's own tabbed text: writing its first cell may move the slots or the
// store the text lies in, and the other cells must still come from the text as it was.
TEST(GridTexts, ARowAddedFromACellOfTheGridTakesThatCellsText) {
    // Each case puts the tabbed text where that length is kept: a narrow slot, a wide slot or the
    // column's store. Adding it as a row must split the original text into columns 0 and 1 of row
    // 2.
    struct Case {
        const char* what;
        std::string cell, first, second;
    };
    const std::vector<Case> cases = {
        {"in a narrow slot", "1\t2", "1", "2"},
        {"in a wide slot", "12\t345", "12", "345"},
        {"in the column's store", "2007001 first\t2007002 second", "2007001 first", "2007002 second"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Grid g("g", -1);
        // No `setRows` or `setCols` here, so the test relies on a new grid having at least two
        // rows and two columns.
        g.setText(1, 0, c.cell);
        g.addItem(g.text(1, 0));
        expectTexts(g, {{"", ""}, {c.cell, ""}, {c.first, c.second}});
    }
}

// Random writes, row removals, shrinking and growing, clearing and copies against a plain model.
TEST(GridTexts, AnyMixOfChangesReadsLikeAGridOfStrings) {
    Grid g("g", -1);
    g.setCols(3);
    g.setRows(40);
    std::vector<std::vector<std::string>> want(40, std::vector<std::string>(3));
    std::uint32_t seed = 12345;
    // A linear congruential generator with a fixed seed makes every run replay the same steps. The
    // low 8 bits, which cycle with short periods in such a generator, are dropped before the
    // modulo.
    auto next = [&seed](std::uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % n;
    };
    auto randomText = [&] {
        // One text in four has up to 39 letters and the rest up to 8, so cells keep moving between
        // the slot sizes and the store.
        const std::size_t length = next(4) == 0 ? next(40) : next(9);
        std::string t;
        for (std::size_t i = 0; i < length; ++i) t.push_back(static_cast<char>('a' + next(26)));
        return t;
    };
    // Out of 1000, about 900 steps write a random text, 60 copy a cell of the same column, 15
    // remove a row, 15 resize to 0 to 59 rows, 3 clear the grid and 7 copy it. The model `want` is
    // updated alongside the grid.
    for (int step = 0; step < 20'000; ++step) {
        const int rows = g.rows();
        const auto op = next(1000);
        if (rows > 0 && op < 960) {
            const auto r = next(static_cast<std::uint32_t>(rows)), c = next(3);
            if (op < 900) {
                want[r][c] = randomText();
                g.setText(static_cast<int>(r), static_cast<int>(c), want[r][c]);
            } else {  // from a cell of the same column, which the write may move
                const auto from = next(static_cast<std::uint32_t>(rows));
                g.setText(static_cast<int>(r), static_cast<int>(c),
                          g.text(static_cast<int>(from), static_cast<int>(c)));
                want[r][c] = want[from][c];
            }
        } else if (rows > 0 && op < 975) {
            const auto r = next(static_cast<std::uint32_t>(rows));
            g.removeItem(static_cast<int>(r));
            want.erase(want.begin() + r);
        } else if (op < 990) {
            const auto n = next(60);
            g.setRows(static_cast<int>(n));
            want.resize(n, std::vector<std::string>(3));
        } else if (op < 993) {
            g.clear();
            for (auto& row : want) row.assign(3, "");
        } else {
            // With zero rows, the write to (0,0) falls outside the grid and does nothing, which is
            // why the model skips it. The copy's write to (0,1) must not show in the original.
            Grid copy = g;  // a copy that outlives writes to the original
            g.setText(0, 0, "after the copy");
            if (!want.empty()) want[0][0] = "after the copy";
            copy.setText(0, 1, "only in the copy");
            ASSERT_EQ(g.text(0, 1), want.empty() ? "" : want[0][1]);
        }
        ASSERT_NO_FATAL_FAILURE(expectTexts(g, want)) << "step " << step;
    }
}

TEST(GridTexts, GarbageOfTheStoreIsCompactedAndShortTextsNeedNoStore) {
    // The whole test reads `textBytes` only as a total, checking bounds and equality rather than
    // any layout.
    const int rows = 10'000;
    Grid g("g", -1);
    g.setCols(2);
    g.setRows(rows);
    for (int r = 0; r < rows; ++r) g.setText(r, 1, std::to_string(r % 1000));
    const std::size_t narrow = g.textBytes();
    EXPECT_LE(narrow, rows * 4u) << "texts of up to 3 bytes: a 4-byte slot each, no store";

    // "2000010" followed by five digits is 12 bytes, past the 7-byte wide slot, so every text in
    // column 0 goes to the store. The second pass writes texts of the same 12 bytes and must leave
    // the total unchanged.
    for (int r = 0; r < rows; ++r) g.setText(r, 0, "2000010" + std::to_string(10000 + r));
    const std::size_t full = g.textBytes();
    for (int r = 0; r < rows; ++r) g.setText(r, 0, "2000010" + std::to_string(20000 + r));
    EXPECT_EQ(g.textBytes(), full) << "a long text of the same length takes the old one's place";

    // Replacing most long texts with short ones frees the store once half of it is garbage.
    for (int r = 0; r < rows; r += 10)
        for (int k = 1; k < 10; ++k) g.setText(r + k, 0, "x");
    // Nine texts in ten, 9,000 × 12 = 108,000 bytes of the store, become garbage. The total must
    // fall by more than 80,000 bytes, and the kept long texts and the "x" cells must still read
    // back.
    EXPECT_LT(g.textBytes(), full - rows * 8u);
    for (int r = 0; r < rows; ++r)
        ASSERT_EQ(g.text(r, 0), r % 10 == 0 ? "2000010" + std::to_string(20000 + r) : "x") << r;

    // Shrinking to one row and growing back must bring back empty rows, not the texts the dropped
    // rows held.
    g.setRows(1);
    g.setRows(rows);
    EXPECT_EQ(g.text(1, 0), "");
    g.clear();
    EXPECT_EQ(g.text(0, 0), "");
}
