// Resizing and scrolling of the main window. All content lies in the frame ALLFrame1 of a fixed
// size; the window may be smaller, never larger, and two scroll bars of the window then move the
// frame inside it. The help picture has its own pair of bars that move it in fixed steps.
#pragma once

#include "forms/form.h"
#include "forms/host.h"

namespace app {

// The fixed size of the content frame, in twips.
constexpr double kContentWidth = 12050;
constexpr double kContentHeight = 10350;

// What a resize remembers between calls (members of the main window).
struct ResizeState {
    int savedHeight = 0;  // SavedWindowSize (1)
    int savedWidth = 0;   // SavedWindowSize (2)
    bool restoreSizePending = false;
};

struct BarsShown {
    bool horizontal = false;
    bool vertical = false;
    bool operator==(const BarsShown&) const = default;
};

// The bars as the client area alone decides them; a client size of 0 shows no bar.
BarsShown barsForClient(double scaleWidth, double scaleHeight);
// The bars of a window in the normal state, decided by its outer size.
BarsShown barsForWindow(double width, double height);
// A minimized or maximized window: a bar stays only where the window exceeds the screen by 200.
BarsShown barsWhenMinMax(BarsShown client, double screenWidth, double screenHeight, double width, double height);

// A window larger than the frame snaps back, the height first; one dimension per resize.
enum class Snap { None, Height, Width };
Snap snapFor(double width, double height);

// The thumb of a bar in percent of its track: the whole part of client / (frame + 5000) x 100.
int thumbPercent(double clientLength, double frameLength);
// Where a bar at value (1 to 100) puts the frame's left or top edge: at most 0.
double contentOffset(double clientLength, double frameLength, int value);
// Where the help bars put the help picture.
double helpPictureLeft(int value);
double helpPictureTop(int value);

// Sets the outer size of a window and raises its Resize when the size changed, as the platform
// does: the height first, then the width.
void setWindowHeight(forms::Form& f, double height);
void setWindowWidth(forms::Form& f, double width);

// The Resize of the main window: ALLFrame1, HS1234 and VS1234.
void resizeMainWindow(forms::Form& f, ResizeState& s, const forms::ScreenInfo& screen);
// The change handlers of the four bars.
void scrollContentHorizontally(forms::Form& f);
void scrollContentVertically(forms::Form& f);
void scrollHelpHorizontally(forms::Form& f);
void scrollHelpVertically(forms::Form& f);

// Binds the five handlers on the main window.
void bindResizeHandlers(forms::Form& f, ResizeState& s);

}  // namespace app
