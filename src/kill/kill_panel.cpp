#include "kill/kill_panel.h"

#include "app/form1.h"
#include "app/program.h"
#include "kill/composite/backtest.h"
#include "kill/kill_methods.h"
#include "kill/simple_backtest.h"

namespace kills {

using namespace forms;
using app::findControl;

namespace {

constexpr Colour kMagenta = rgb(255, 0, 255);

// Enables the tolerance box after a magenta method; otherwise unticks it, which hides the range
// lists through its Click as a person's click would, and disables it.
void setToleranceBox(Form& f, int index) {
    auto* box = findControl<CheckBox>(f, "Check4");
    if (!box) return;
    auto* button = findControl<OptionButton>(f, "Option8", index);
    if (button && button->foreColor() == kMagenta) {
        box->setEnabled(true);
        return;
    }
    box->setValue(0);
    box->setEnabled(false);
}

void prepareResultGrid(const Grid& history, Grid& result) {
    result.clear();
    result.setRows(1);
    result.setRows(history.rows() + 1);
    result.setColWidth(2, 900);
}

// The composite methods go to the composite analyser of the game, every other index to the
// simple one.
void dispatch(int kind, const Grid& history, Grid& result, int index) {
    if (IsCompositeMethod(index)) {
        if (kind == data::kP3)
            composite::BacktestCompositeP3(history, result, index);
        else if (kind == data::kD3 || kind == data::kSSL || kind == data::kSSC)
            composite::BacktestComposite3DSslSsc(history, result, index);
        return;
    }
    switch (kind) {
        case data::kD3: BacktestSimple3D(history, result, index); break;
        case data::kP3: BacktestSimpleP3(history, result, index); break;
        case data::kSSL:
        case data::kSSC: BacktestSimpleSslSsc(history, result, index); break;
        default: break;
    }
}

// Enables the main window again when the run ends, however it ends.
struct EnableWhenDone {
    app::Program& prog;
    ~EnableWhenDone() {
        prog.host.yield();
        prog.form1.setEnabled(true);
    }
};

}  // namespace

void RunKillMethod(app::Program& prog, int index) {
    Form& f = prog.form1;
    f.setEnabled(false);
    EnableWhenDone done{prog};
    const Grid& history = app::historyGrid(f);
    Grid& result = app::killResultGrid(f);
    prepareResultGrid(history, result);
    setToleranceBox(f, index);
    dispatch(prog.session.lotteryKind, history, result, index);
    result.setTopRow(result.rows() - 1);
    app::killPredictionBox(f).setText(result.text(result.rows() - 1, 2));
}

void ShowKillCell(Form& f, int index) {
    if (index != 0) return;
    const Grid& grid = app::killResultGrid(f);
    app::killPredictionBox(f).setText(grid.text(grid.row(), grid.col()));
}

void ToggleKillTolerance(Form& f) {
    auto* box = findControl<CheckBox>(f, "Check4");
    bool on = box && box->value() == 1;
    for (int i : {4, 5})
        if (auto* range = findControl<ComboBox>(f, "Combo8", i)) range->setVisible(on);
}

void bindKillPanel(app::Program& prog) {
    prog.form1.on("Option8", Event::Click, [&prog](EventArgs& e) { RunKillMethod(prog, e.index); });
    prog.form1.on("VMSF", Event::Click, [](EventArgs& e) { ShowKillCell(e.form, e.index); });
    prog.form1.on("Check4", Event::Click, [](EventArgs& e) { ToggleKillTolerance(e.form); });
}

}  // namespace kills
