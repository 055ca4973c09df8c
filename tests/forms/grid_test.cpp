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
