// The splash window fpicture56: a picture with a progress bar that runs from left to right again
// and again while the program starts, above all other windows, closing itself once start-up has
// passed the history check.
#pragma once

#include "forms/form.h"

namespace app {

struct Program;

struct SplashState {
    int cycle = 8;        // SplashCycle: one run of the bar takes cycle x 10 ticks
    int ticks = 0;        // SplashTicks: ticks of the current run
    bool ticked = false;  // the window has ticked since it was shown: it is on screen
};

// The bar's value after a tick: the whole part of ticks / (cycle x 10) x 100.
int splashBarValue(int ticks, int cycle);

// Adds the splash window's controls and binds its handlers.
void buildSplash(Program& prog);
// Shows the splash window without waiting, centred on the screen.
void showSplash(Program& prog);

}  // namespace app
