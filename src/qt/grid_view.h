// The grid: a table view over a table model that reads the model grid in place (no item per
// cell). The first fixed row is the header; further fixed rows and the fixed columns are cells in
// the fixed colour. Change notifications of the grid are gathered and applied once per turn of
// the event loop: a change of shape resets the table, any other change repaints it.
#pragma once

#include <QAbstractTableModel>
#include <QFont>
#include <QTableView>

#include "forms/grid.h"
#include "qt/control_views.h"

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

class GridView : public ControlView {
public:
    GridView(FormView& f, forms::Grid& g);
    QWidget* widget() const override { return table_; }
    QTableView* table() const { return table_; }
    GridTableModel* model() const { return model_; }
    void apply(forms::Prop p) override;
    void detach() override;

protected:
    void applyColours() override;
    void applyFont() override;

private:
    // Gathers changes until the event loop turns.
    void schedule(bool shape, bool position);
    void flush();
    void applySizes();
    void applyPosition();
    forms::Grid& grid() const { return static_cast<forms::Grid&>(*control_); }

    QTableView* table_;
    GridTableModel* model_;
    bool pendingShape_ = false, pendingPosition_ = false, scheduled_ = false;
};

}  // namespace qtview
