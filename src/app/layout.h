// The page layout of the main window, applied once at start-up: every page aligned with the left
// bar, half or full width, the result panel at the right edge of the page container.
#pragma once

namespace app {

struct Program;

// Reads the rectangles of NavBar, PageTabs and ResultPanel as they stand and places the pages and the
// few controls inside them that depend on the page sizes.
void ApplyPageLayout(Program& p);

}  // namespace app
