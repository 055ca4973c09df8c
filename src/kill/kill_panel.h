// The kill page: its method buttons Option8 run a back-test of their kill method over the whole
// history into the result grid VMSF(0) and show the prediction for the next issue in Text5(21);
// a click on a result cell shows that cell; the box "容错" shows or hides its range lists.
//
// The composite methods are analysed by the composite analysers (kill/composite), every other
// index by the simple analyser of the game (simple_backtest.h).
#pragma once

#include "forms/form.h"

namespace app {
struct Program;
}

namespace kills {

// Back-tests method index for the installation's game. The main window is disabled while it runs
// and enabled again afterwards, also when the run fails. The result grid gets one row per history
// row plus the prediction row, column 2 width 900; the prediction row is scrolled into view and its
// column 2 copied into the prediction box. After a magenta method the box "容错" is enabled; after
// any other it is unticked (hiding its range lists) and disabled. Selects no button and switches no
// page, so the one-click prediction calls it directly.
void RunKillMethod(app::Program& prog, int index);

// Click of VMSF(index): for index 0, the prediction box gets the text of the current cell of the
// result grid (header cells included).
void ShowKillCell(forms::Form& f, int index);

// Click of Check4: ticked shows the range lists Combo8(4) and Combo8(5), unticked hides them.
void ToggleKillTolerance(forms::Form& f);

// Binds the Click handlers of Option8, VMSF and Check4 on Form1.
void bindKillPanel(app::Program& prog);

}  // namespace kills
