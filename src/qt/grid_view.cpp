#include "qt/grid_view.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTimer>

#include "forms/form.h"
#include "qt/control_views.h"
#include "qt/convert.h"
#include "qt/form_view.h"

namespace qtview {

namespace {

// The top row stands whole right under the header, on the last page too: there the table would
// rather end with the last row at its bottom edge and cut the top row in half.
class TopRowTable : public QTableView {
protected:
    void scrollContentsBy(int dx, int dy) override {
        QTableView::scrollContentsBy(dx, dy);
        keepTopRowWhole();
    }
    void updateGeometries() override {
        QTableView::updateGeometries();
        keepTopRowWhole();
    }

private:
    void keepTopRowWhole() {
        const int top = verticalScrollBar()->value();
        QHeaderView* rows = verticalHeader();
        if (top <= 0 || top >= rows->count() || rows->offset() == rows->sectionPosition(rows->logicalIndex(top)))
            return;
        rows->setOffsetToSectionPosition(top);
        viewport()->update();
    }
};

// A cell's text stands two pixels in from the cell's edges and is cut off at the cell's edge, never
// shortened with "…": the program's column widths were chosen for a grid that draws its cells so.
class ClippedCells : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    static constexpr int kMargin = 2;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        opt.text.clear();
        const QWidget* w = opt.widget;
        (w ? w->style() : QApplication::style())->drawControl(QStyle::CE_ItemViewItem, &opt, painter, w);
        if (text.isEmpty()) return;
        painter->save();
        painter->setClipRect(opt.rect, Qt::IntersectClip);
        painter->setFont(opt.font);
        painter->setPen(opt.palette.color(opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled,
                                          QPalette::Text));
        painter->drawText(opt.rect.adjusted(kMargin, 0, -kMargin, 0),
                          static_cast<int>(opt.displayAlignment) | Qt::TextDontClip, text);
        painter->restore();
    }
};

}  // namespace

GridView::GridView(FormView& f, forms::Grid& g)
    : ControlView(f, g), table_(new TopRowTable), model_(new GridTableModel(&g, table_)) {
    adopt(table_);
    table_->setModel(model_);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setWordWrap(false);
    table_->setItemDelegate(new ClippedCells(table_));
    table_->horizontalHeader()->setTextElideMode(Qt::ElideNone);
    table_->setCornerButtonEnabled(false);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setMinimumSectionSize(1);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->horizontalHeader()->setMinimumSectionSize(0);
    // A click on the header row is a click on a cell of row 0, as on any other row.
    table_->horizontalHeader()->setSectionsClickable(true);
    table_->horizontalHeader()->setHighlightSections(false);
    QObject::connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, table_, [this](int col) {
        if (model_->headerRows() == 0) return;
        fromUser([&] {
            grid().setRow(0);
            grid().setCol(col);
            form_.form()->click(grid());
        });
    });

    QObject::connect(table_, &QTableView::clicked, table_, [this](const QModelIndex& idx) {
        fromUser([&] {
            grid().setRow(model_->gridRow(idx.row()));
            grid().setCol(idx.column());
            form_.form()->click(grid());
        });
    });
    QObject::connect(table_, &QTableView::doubleClicked, table_,
                     [this] { fromUser([&] { form_.form()->raise(grid(), forms::Event::DblClick); }); });
    // The person moving the current cell or scrolling: the model follows, without events.
    QObject::connect(table_->selectionModel(), &QItemSelectionModel::currentChanged, table_,
                     [this](const QModelIndex& cur) {
                         if (!attached() || busy() || !cur.isValid()) return;
                         Busy b(*this);
                         grid().setRow(model_->gridRow(cur.row()));
                         grid().setCol(cur.column());
                     });
    QObject::connect(table_->verticalScrollBar(), &QScrollBar::valueChanged, table_, [this](int v) {
        if (!attached() || busy()) return;
        Busy b(*this);
        grid().setTopRow(model_->gridRow(v));
    });
}

void GridView::detach() {
    model_->detach();
    ControlView::detach();
}

void GridView::applyColours() {
    QPalette pal = table_->palette();
    // Outside the cells the grid shows its background colour; every cell paints its own.
    pal.setColor(QPalette::Base, toQColor(grid().backColorBkg()));
    pal.setColor(QPalette::Window, toQColor(grid().backColorBkg()));
    pal.setColor(QPalette::Text, toQColor(grid().foreColor()));
    table_->setPalette(pal);
}

void GridView::applyFont() {
    // Without a font of its own a grid writes in the CJK font, whose narrow digits let a seven-digit
    // issue stand whole in a column of 800 twips.
    const std::string& name = grid().fontName();
    QFont f = makeFont(name.empty() ? kCjkFont : name, grid().fontSize(), grid().bold());
    table_->setFont(f);
    model_->setBaseFont(f);
}

void GridView::applyKind(forms::Prop p) {
    if (p == forms::Prop::Grid) schedule(true, true);
    if (p == forms::Prop::Value) schedule(false, true);
}

void GridView::schedule(bool shape, bool position) {
    pendingShape_ |= shape;
    pendingPosition_ |= position;
    if (scheduled_) return;
    scheduled_ = true;
    QTimer::singleShot(0, table_, [this] { flush(); });
}

void GridView::flush() {
    scheduled_ = false;
    if (!control_) return;
    Busy b(*this);
    if (pendingShape_) {
        pendingShape_ = false;
        model_->refresh();
        applySizes();
        applyColours();
    }
    if (pendingPosition_) {
        pendingPosition_ = false;
        table_->doItemsLayout();  // the scroll range must know the rows before the top row is set
        applyPosition();
    }
}

void GridView::applySizes() {
    const Scale& s = form_.scale();
    forms::Grid& g = grid();
    table_->verticalHeader()->setDefaultSectionSize(std::max(1, s.px(g.defaultRowHeight())));
    QHeaderView* h = table_->horizontalHeader();
    h->setVisible(model_->headerRows() > 0);
    if (model_->headerRows() > 0) h->setFixedHeight(std::max(1, s.px(g.rowHeight(0))));
    for (int c = 0; c < g.cols(); ++c) {
        int w = s.px(g.colWidth(c));
        table_->setColumnHidden(c, w <= 0);
        if (w > 0 && h->sectionSize(c) != w) h->resizeSection(c, w);
    }
}

void GridView::applyPosition() {
    forms::Grid& g = grid();
    int row = model_->tableRow(g.row());
    QModelIndex cur = model_->index(row, g.col());
    if (cur.isValid() && table_->currentIndex() != cur) {
        // Setting the current cell does not scroll: only the top row does.
        QSignalBlocker block(table_->selectionModel());
        table_->selectionModel()->setCurrentIndex(cur, QItemSelectionModel::NoUpdate);
        table_->viewport()->update();
    }
    int top = std::max(0, model_->tableRow(g.topRow()));
    if (top < model_->rowCount() && table_->verticalScrollBar()->value() != top)
        table_->verticalScrollBar()->setValue(top);  // one step a row; past the end it stops at the last page
}

std::unique_ptr<ControlView> makeGridView(FormView& f, forms::Control& c) {
    return std::make_unique<GridView>(f, static_cast<forms::Grid&>(c));
}

}  // namespace qtview
