// The table model of a grid view: it reads the model grid in place (no item per cell). The first
// fixed row is the header; further fixed rows and the fixed columns are cells in the fixed colour.
#pragma once

#include <QAbstractTableModel>
#include <QFont>

#include "forms/grid.h"

namespace qtview {

class GridTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridTableModel(const forms::Grid* grid, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

    // Grid rows shown as the header (0 or 1); table row r is grid row r + headerRows().
    int headerRows() const { return headerRows_; }
    int gridRow(int tableRow) const { return tableRow + headerRows_; }
    int tableRow(int gridRow) const { return gridRow - headerRows_; }

    // Catches up with the grid: a reset when its shape changed, else a repaint of every cell.
    // Returns true when the table was reset.
    bool refresh();
    void setBaseFont(const QFont& f);
    void detach();

private:
    QVariant cell(int r, int c, int role) const;
    const forms::Grid* grid_;
    int rows_ = 0, cols_ = 0, headerRows_ = 0;
    QFont bold_;
};

}  // namespace qtview
