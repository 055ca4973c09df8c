// The whole program put together: every layer's handlers bound on one Program, in the order the
// start-up relies on, then the main window loaded. It sits above every layer and below the Qt
// program; main() and the tests of the whole program call it, so there is one assembly.
#pragma once

#include "app/program.h"

namespace assembly {

// Binds the handlers of every subsystem on prog and loads Form1, whose Load runs the start-up.
// Returns when the start-up is done (or ended the program: prog.host.quitting()). A host that ends
// the program when the main form unloads is told so before this call.
void assembleProgram(app::Program& prog);

}  // namespace assembly
