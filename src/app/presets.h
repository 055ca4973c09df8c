// The start values of the main window's controls that its design does not hold: generated item
// lists, the shown item of each combo, the filter page out of tolerance mode, enabled and visible
// flags, colours and the shared button picture. Applied once at start-up, after the settings are
// loaded (it reads ServerBaseUrl3).
#pragma once

namespace app {

struct Program;

// Puts the filter page out of tolerance mode by clearing Check1(10) and Check1(17) and raising their
// Click, so the filter's handlers must be bound first (filter::bindToleranceHandlers).
void ApplyMainWindowPresets(Program& p);

}  // namespace app
