// Binds the handlers of the main window's own subsystems (draw data, online update, history
// page, picture export, menus) on the program. Start-up, navigation and resizing are bound by `run`.
#pragma once

#include "app/program.h"

namespace app {

void bindProgram(Program& prog);

}  // namespace app
