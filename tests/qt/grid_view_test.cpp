// The grid's table view: roles from the cell styles, gathered repaints, position and a million rows.
#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

#include "forms/form.h"
#include "qt/form_view.h"
#include "qt/grid_view.h"
#include "scripted_host.h"
#include "screenshot.h"

using namespace forms;
using qtview::FormView;
using qtview::GridTableModel;
using qtview::GridView;

namespace {

constexpr Colour kGreen = rgb(0, 175, 0);

struct GridFixture : ::testing::Test {
    testing_support::ScriptedHost host;
    Form form{"Form1"};
    Grid& grid = form.add<Grid>("msf");
    std::unique_ptr<FormView> view;

    GridFixture() {
        form.setHost(&host);
        form.move(0, 0, 9000, 8000);
        grid.move(0, 0, 8000, 6000);
    }
    void show() {
        view = std::make_unique<FormView>(form, 96);
        view->show();
        QCoreApplication::processEvents();
    }
    QTableView* table() { return static_cast<GridView*>(view->viewOf(grid))->table(); }
    GridTableModel* model() { return static_cast<GridView*>(view->viewOf(grid))->model(); }
    QModelIndex at(int gridRow, int col) { return model()->index(model()->tableRow(gridRow), col); }
};

TEST_F(GridFixture, CellsShowTheirTextsColoursAndBold) {
    grid.setCols(3);
    grid.setRows(4);
    grid.setFixedCols(1);
    grid.setText(0, 1, "期号");
    grid.setText(2, 1, "2007058");
    grid.setCellBackColor(2, 1, kGreen);
    grid.setCellForeColor(2, 1, kWhite);
    grid.setCellBold(2, 1, true);
    grid.setColWidth(1, 1500);
    grid.setColWidth(2, 0);
    show();
    EXPECT_EQ(model()->rowCount(), 3) << "the fixed row is the header";
    EXPECT_EQ(model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QString::fromUtf8("期号"));
    EXPECT_EQ(model()->data(at(2, 1), Qt::DisplayRole).toString(), "2007058");
    EXPECT_EQ(model()->data(at(2, 1), Qt::BackgroundRole).value<QColor>(), QColor(0, 175, 0));
    EXPECT_EQ(model()->data(at(2, 1), Qt::ForegroundRole).value<QColor>(), QColor(255, 255, 255));
    EXPECT_TRUE(model()->data(at(2, 1), Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(model()->data(at(1, 1), Qt::FontRole).isValid());
    EXPECT_EQ(model()->data(at(1, 0), Qt::BackgroundRole).value<QColor>(), qtview::toQColor(grid.fixedBack()))
        << "a fixed column is a cell in the fixed colour";
    EXPECT_EQ(model()->data(at(1, 1), Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 255));
    EXPECT_EQ(table()->horizontalHeader()->sectionSize(1), 100);
    EXPECT_TRUE(table()->isColumnHidden(2));
    EXPECT_EQ(table()->rowHeight(0), 16);

    // Without fixed rows there is no header and every row is a cell row.
    grid.setFixedRows(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(model()->rowCount(), 4);
    EXPECT_FALSE(table()->horizontalHeader()->isVisible());
}

// A cell is drawn as the start of what the same cell shows in a wider column: its text is cut off at
// the cell's edge, never shortened with "…". A seven-digit issue fits whole in 800 twips at 96 dpi.
TEST_F(GridFixture, CellTextsAreCutAtTheCellsEdgeWithoutAnEllipsis) {
    grid.setCols(2);
    grid.setRows(3);
    grid.setFixedCols(0);
    grid.setRow(1);
    grid.setColWidth(0, 800);
    grid.setColWidth(1, 4000);
    for (const char* text : {"2026123", "12345678901234567890", "第2026123期"}) {
        SCOPED_TRACE(text);
        for (int c = 0; c < 2; ++c) grid.setText(2, c, text);
        show();
        QTableView* t = table();
        const QRect narrow = t->visualRect(at(2, 0));
        const QRect wide = t->visualRect(at(2, 1));
        ASSERT_EQ(narrow.width(), 53 - 1) << "800 twips less the grid line";
        const QImage shot = t->viewport()->grab().toImage();
        EXPECT_EQ(shot.copy(narrow), shot.copy(QRect(wide.topLeft(), narrow.size())));
    }
    const QFontMetrics digits(table()->font());
    EXPECT_LE(2 + digits.horizontalAdvance("2026123"), 53 - 1);
}

// Qt's model tester watches the table model while the grid grows, shrinks, loses and regains its
// header and is emptied: every answer of the model stays within Qt's rules for a table model.
TEST_F(GridFixture, TheTableModelKeepsQtsRulesThroughEveryChangeOfShape) {
    grid.setCols(3);
    grid.setRows(11);
    show();
    static QStringList failures;
    failures.clear();
    QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext& where, const QString& text) {
            if (where.category && QByteArray(where.category).startsWith("qt.modeltest")) failures << text;
        });
    QAbstractItemModelTester tester(model(), QAbstractItemModelTester::FailureReportingMode::Warning);
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    auto fill = [&] {
        for (int r = 0; r < grid.rows(); ++r)
            for (int c = 0; c < grid.cols(); ++c) grid.setText(r, c, std::to_string(r) + "," + std::to_string(c));
    };
    const Step steps[] = {
        {"texts written", fill},
        {"more rows",
         [&] {
             grid.setRows(101);
             fill();
         }},
        {"more columns",
         [&] {
             grid.setCols(6);
             fill();
         }},
        {"fewer rows", [&] { grid.setRows(5); }},
        {"fewer columns", [&] { grid.setCols(2); }},
        {"no header row", [&] { grid.setFixedRows(0); }},
        {"the header back", [&] { grid.setFixedRows(1); }},
        {"only the header", [&] { grid.setRows(1); }},
        {"no columns", [&] { grid.setCols(0); }},
        {"rows and columns again",
         [&] {
             grid.setCols(5);
             grid.setRows(20);
             fill();
         }},
        {"cleared", [&] { grid.clear(); }},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(st.what);
        st.change();
        QCoreApplication::processEvents();
        EXPECT_EQ(model()->rowCount(), std::max(0, grid.rows() - model()->headerRows()));
        EXPECT_EQ(model()->columnCount(), grid.cols());
        EXPECT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();
        failures.clear();
    }
    qInstallMessageHandler(previous);
}

TEST_F(GridFixture, ManyWritesRepaintOnceAndAChangeOfShapeResets) {
    grid.setCols(5);
    grid.setRows(101);
    show();
    QSignalSpy changed(model(), &QAbstractItemModel::dataChanged);
    QSignalSpy reset(model(), &QAbstractItemModel::modelReset);
    for (int r = 1; r <= 100; ++r)
        for (int c = 0; c < 5; ++c) grid.setText(r, c, std::to_string(r * c));
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(model()->data(at(100, 4), Qt::DisplayRole).toString(), "400");

    changed.clear();
    grid.setRows(201);
    for (int r = 101; r <= 200; ++r) grid.setText(r, 0, std::to_string(r));
    QCoreApplication::processEvents();
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(model()->rowCount(), 200);
    EXPECT_EQ(model()->data(at(200, 0), Qt::DisplayRole).toString(), "200");

    // Clear keeps the shape: a repaint, and every cell reads empty.
    grid.clear();
    QCoreApplication::processEvents();
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(model()->data(at(200, 0), Qt::DisplayRole).toString(), "");
}

TEST_F(GridFixture, CurrentAndTopRowFollowTheModelAndTheClick) {
    grid.setCols(3);
    grid.setRows(1001);
    for (int r = 1; r <= 1000; ++r) grid.setText(r, 1, std::to_string(r));
    int clicks = 0;
    form.on("msf", Event::Click, [&](EventArgs&) { ++clicks; });
    show();
    auto firstShown = [&] {
        return model()
            ->data(table()->indexAt(QPoint(table()->columnViewportPosition(1) + 5, 2)), Qt::DisplayRole)
            .toString();
    };
    grid.setTopRow(500);
    QCoreApplication::processEvents();
    EXPECT_EQ(firstShown(), "500");
    // The current row moves without scrolling, as the model's own grid does.
    grid.setRow(20);
    grid.setCol(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(table()->currentIndex(), at(20, 1));
    EXPECT_EQ(firstShown(), "500");
    // The last row as top row shows the last page.
    grid.setTopRow(1000);
    QCoreApplication::processEvents();
    QRect last = table()->visualRect(at(1000, 1));
    EXPECT_TRUE(table()->viewport()->rect().contains(last));

    // A click makes the cell current, then raises Click once; scrolling moves the top row.
    QModelIndex target = table()->indexAt(QPoint(table()->columnViewportPosition(1) + 5, 40));
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, table()->visualRect(target).center());
    EXPECT_EQ(grid.row(), model()->gridRow(target.row()));
    EXPECT_EQ(grid.col(), 1);
    EXPECT_EQ(clicks, 1);
    table()->verticalScrollBar()->setValue(10);
    EXPECT_EQ(grid.topRow(), 11);

    // A click on the header row is a click on row 0 of its column.
    QHeaderView* header = table()->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(2) + 5, header->height() / 2));
    EXPECT_EQ(grid.row(), 0);
    EXPECT_EQ(grid.col(), 2);
    EXPECT_EQ(clicks, 2);
}

// The history page shows its newest rows by setting the top row: that row stands whole right under
// the header, on every page of the grid.
TEST_F(GridFixture, TheTopRowStandsWholeUnderTheHeader) {
    grid.setCols(3);
    grid.setRows(1001);
    grid.setRowHeight(0, 400);  // a header taller than its own text needs
    for (int r = 1; r <= 1000; ++r) grid.setText(r, 1, std::to_string(r));
    show();
    QHeaderView* header = table()->horizontalHeader();
    const int lastTop = model()->gridRow(table()->verticalScrollBar()->maximum());  // the top row of the last page
    ASSERT_GT(lastTop, 970);
    for (int top : {1, 500, 970, lastTop, 1000}) {
        SCOPED_TRACE(top);
        grid.setTopRow(top);
        QCoreApplication::processEvents();
        EXPECT_EQ(header->height(), qtview::Scale(96).px(400)) << "the header has the fixed row's height";
        EXPECT_EQ(table()->viewport()->y(), header->geometry().bottom() + 1) << "the cells begin where the header ends";
        const int first = table()->rowAt(0);
        EXPECT_EQ(model()->gridRow(first), std::min(top, lastTop));
        EXPECT_EQ(table()->visualRect(model()->index(first, 1)).top(), 0) << "the first row shown is whole";
    }
    EXPECT_TRUE(table()->viewport()->rect().contains(table()->visualRect(at(1000, 1)))) << "the last row in view";
    qttest::saveScreenshot(*view, "grid-top-row");
}

TEST_F(GridFixture, MillionRowsScrollToTheLastRowWithItsColour) {
    constexpr int kRows = 1'000'000;
    grid.beginUpdate();
    grid.setFixedCols(0);
    grid.setCols(5);
    grid.setRows(kRows);
    for (int c = 0; c < 5; ++c) grid.setText(0, c, "列" + std::to_string(c));
    for (int r = 1; r < kRows; ++r)
        for (int c = 0; c < 5; ++c) {
            grid.setText(r, c, std::to_string(r) + "-" + std::to_string(c));
            if ((r + c) % 10 == 0) {  // a tenth of the cells
                grid.setCellBackColor(r, c, kGreen);
                grid.setCellForeColor(r, c, kWhite);
            }
        }
    grid.endUpdate();
    ASSERT_EQ(grid.styledCellCount(), 500'000u - 1);  // (0, 0) is in the header row
    show();
    table()->scrollToBottom();
    QCoreApplication::processEvents();

    const int last = kRows - 1;
    QRect coloured = table()->visualRect(at(last, 1));  // 999999 + 1 is a multiple of ten
    QRect plain = table()->visualRect(at(last, 0));
    ASSERT_TRUE(table()->viewport()->rect().contains(coloured));
    EXPECT_EQ(model()->data(table()->indexAt(coloured.center()), Qt::DisplayRole).toString(), "999999-1");
    EXPECT_EQ(model()->data(table()->indexAt(plain.center()), Qt::DisplayRole).toString(), "999999-0");

    QImage shot = table()->viewport()->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(coloured.topLeft() + QPoint(2, 2))), QColor(0, 175, 0));
    EXPECT_EQ(QColor(shot.pixel(plain.topLeft() + QPoint(2, 2))), QColor(255, 255, 255));
    // The text is drawn: white pixels inside the green cell.
    int white = 0;
    for (int y = coloured.top(); y <= coloured.bottom(); ++y)
        for (int x = coloured.left(); x <= coloured.right(); ++x)
            if (QColor(shot.pixel(x, y)).lightness() > 200) ++white;
    EXPECT_GT(white, 10);
    EXPECT_GT(grid.topRow(), last - 100) << "the model's top row followed the scroll";
    qttest::saveScreenshot(*view, "grid-last-rows");
}

}  // namespace
