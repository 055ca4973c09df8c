// The grid: a table view over GridTableModel. Change notifications of the grid are gathered and
// applied once per turn of the event loop: a change of shape resets the table, any other change
// repaints it.
#pragma once

#include <QTableView>

#include "forms/grid.h"
#include "qt/control_view.h"
#include "qt/grid_table_model.h"

namespace qtview {

class GridView : public ControlView {
public:
    GridView(FormView& f, forms::Grid& g);
    QWidget* widget() const override { return table_; }
    QTableView* table() const { return table_; }
    GridTableModel* model() const { return model_; }
    void detach() override;

protected:
    void applyKind(forms::Prop p) override;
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
