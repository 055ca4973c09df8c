// The integrity constants of the installation, kept in one place: every value written with them
// and every check that reads it back uses these. Changing one invalidates shipped files.
#pragma once

#include <cstdint>

namespace numbers::integrity {

// ---- digest of file checks ------------------------------------------------------------------


// ---- check salt and history scramble, per game -------------------------------------------------


// ---- text unscrambler -----------------------------------------------------------------------


// ---- cipher keys (defaults of the installation's settings) ------------------------------------


}  // namespace numbers::integrity
