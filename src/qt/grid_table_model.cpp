/*
 * Serves a grid's cells to a Qt table view straight from the model grid, caching only its row
 * count, column count and whether grid row 0 is shown as the horizontal header. Both data and
 * headerData go through cell; data first shifts table rows down by the header row count. refresh
 * compares the cached shape with the grid's, then either resets the model or signals that every
 * cell and header changed. detach clears the grid pointer and refreshes, which leaves an empty
 * table.
 */
#include "qt/grid_table_model.h"

#include "qt/convert.h"

namespace qtview {

GridTableModel::GridTableModel(const forms::Grid* grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid) {
    if (grid_) {
        headerRows_ = grid_->fixedRows() > 0 ? 1 : 0;
        rows_ = grid_->rows();
        cols_ = grid_->cols();
    }
}

int GridTableModel::rowCount(const QModelIndex& parent) const {
    // With a header row the table has one row fewer than the grid: a 10-row grid with fixed rows
    // gives 9 table rows.
    return parent.isValid() ? 0 : std::max(0, rows_ - headerRows_);
}

int GridTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : cols_; }

namespace {

Qt::Alignment alignmentOf(int a) {
    // 0-2 left, 3-5 centre, 6-8 right (each top, centre, bottom); 9 general (left).
    Qt::Alignment h = Qt::AlignLeft, v = Qt::AlignVCenter;
    if (a >= 0 && a <= 8) {
        h = a < 3 ? Qt::AlignLeft : a < 6 ? Qt::AlignHCenter : Qt::AlignRight;
        // For example, a = 4 gives horizontal centre (3 to 5) and vertical centre (4 % 3 == 1); 9
        // or any out-of-range value stays left and vertically centred.
        v = a % 3 == 0 ? Qt::AlignTop : a % 3 == 1 ? Qt::AlignVCenter : Qt::AlignBottom;
    }
    return h | v;
}

}  // namespace

QVariant GridTableModel::cell(int r, int c, int role) const {
    if (!grid_ || !grid_->inRange(r, c)) return {};
    switch (role) {
        case Qt::DisplayRole: return qs(grid_->text(r, c));
        case Qt::BackgroundRole: return toQColor(grid_->cellBackColor(r, c));
        case Qt::ForegroundRole: return toQColor(grid_->cellForeColor(r, c));
        case Qt::FontRole:
            if (grid_->cellBold(r, c)) return bold_;
            // Cells that are not bold return nothing, so the view's own font applies.
            return {};
        case Qt::TextAlignmentRole: return QVariant::fromValue(alignmentOf(grid_->colAlignment(c)));
        default: return {};
    }
}

QVariant GridTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    return cell(gridRow(index.row()), index.column(), role);
}

QVariant GridTableModel::headerData(int section, Qt::Orientation o, int role) const {
    if (o != Qt::Horizontal || headerRows_ == 0) return {};
    return cell(0, section, role);
}

bool GridTableModel::refresh() {
    int header = grid_ && grid_->fixedRows() > 0 ? 1 : 0;
    int rows = grid_ ? grid_->rows() : 0;
    int cols = grid_ ? grid_->cols() : 0;
    if (rows != rows_ || cols != cols_ || header != headerRows_) {
        beginResetModel();
        rows_ = rows;
        cols_ = cols;
        headerRows_ = header;
        endResetModel();
        return true;
    }
    // The shape is unchanged, so a repaint signal is enough and no reset is needed.
    if (rowCount() > 0 && cols_ > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, cols_ - 1));
    if (cols_ > 0) emit headerDataChanged(Qt::Horizontal, 0, cols_ - 1);
    return false;
}

void GridTableModel::setBaseFont(const QFont& f) {
    bold_ = f;
    bold_.setBold(true);
}

void GridTableModel::detach() {
    grid_ = nullptr;
    refresh();
}

}  // namespace qtview
