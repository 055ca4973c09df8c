#include <gtest/gtest.h>

#include "forms/form.h"

using namespace forms;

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
    for (int r = 1; r < n; ++r) g.setCellForeColor(r, 1, static_cast<Colour>(r + 100));
    for (int r = 1; r < n; ++r) ASSERT_EQ(g.cellForeColor(r, 1), static_cast<Colour>(r + 100)) << r;
    EXPECT_EQ(g.cellBackColor(n / 2, 1), kWhite);
    g.setRows(10);
    EXPECT_EQ(g.styledCellCount(), 9u);
    EXPECT_EQ(g.cellForeColor(9, 1), 109u);
}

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
