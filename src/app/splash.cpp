/*
 * Builds the splash window once, shows it centred without waiting, and drives its bar from a
 * timer. Load starts the timer, each tick advances and redraws the bar, and the tick that finds
 * start-up done stops the timer and unloads the window. The Program's SplashState carries the
 * ticks and the ticked flag between these handlers.
 */
#include "app/splash.h"

#include "app/program.h"

namespace app {

using forms::Event;
using forms::EventArgs;

// Truncating division: with cycle 8 a run is 80 ticks, so tick 40 gives 50 and tick 80 gives 100;
// a cycle of 0 or less gives 0 rather than dividing by zero.
int splashBarValue(int ticks, int cycle) {
    const int run = cycle * 10;
    return run > 0 ? ticks * 100 / run : 0;
}

namespace {

void splashLoad(Program& prog) {
    forms::Form& f = prog.fpicture56;
    f.setTopMost(true);
    f.setMaxButton(false);
    f.get<forms::Timer>("Timer1").setEnabled(true);
    prog.splash.cycle = 8;
    prog.splash.ticks = 0;
}

void splashResize(Program& prog) {
    forms::Form& f = prog.fpicture56;
    auto& picture = f.get<forms::PictureBox>("Picture1");
    auto& bar = f.get<forms::ProgressBar>("XPPRT3");
    f.move(f.left(), f.top(), picture.width(), picture.height());
    picture.setLeft(0);
    picture.setTop(0);
    bar.setLeft(0);
    bar.setTop(picture.height() - bar.height() - 400);
}

void splashTick(Program& prog) {
    forms::Form& f = prog.fpicture56;
    SplashState& s = prog.splash;
    forms::Host& host = prog.host;
    // showSplash clears this flag and start-up waits for it, so it marks the first tick after
    // showing.
    s.ticked = true;
    host.yield();
    ++s.ticks;
    host.yield();
    f.get<forms::ProgressBar>("XPPRT3").setValue(splashBarValue(s.ticks, s.cycle));
    host.yield();
    // The wrap comes after drawing, so a full bar shows for one tick and the next run starts at 1.
    if (s.ticks >= s.cycle * 10) s.ticks = 0;
    host.yield();
    if (prog.session.startupDone && f.loaded()) {
        f.get<forms::Timer>("Timer1").setEnabled(false);
        f.unload();
    }
}

}  // namespace

void buildSplash(Program& prog) {
    forms::Form& f = prog.fpicture56;
    // A second call finds Picture1 and returns, so bindStartupHandlers and showSplash may both
    // call this without adding controls twice.
    if (f.has("Picture1")) return;
    f.setHost(&prog.host);
    f.setCaption("请稍等 正在打开软件");
    f.move(0, 0, 8520, 7215);

    auto& picture = f.add<forms::PictureBox>("Picture1");
    picture.move(0, 0, 7500, 5555);
    picture.setBackColor(forms::rgb(255, 192, 192));
    picture.setPicture("splash");

    auto& bar = f.add<forms::ProgressBar>("XPPRT3");
    bar.move(0, 5160, 7455, 375);
    bar.setForeColor(33023);  // the bar colour, RGB(255, 128, 0)

    auto& timer = f.add<forms::Timer>("Timer1");
    timer.setInterval(10);
    timer.setEnabled(false);

    f.onForm(Event::Load, [&prog](EventArgs&) { splashLoad(prog); });
    f.onForm(Event::Resize, [&prog](EventArgs&) { splashResize(prog); });
    f.on("Timer1", Event::Tick, [&prog](EventArgs&) { splashTick(prog); });
}

void showSplash(Program& prog) {
    buildSplash(prog);
    forms::Form& f = prog.fpicture56;
    const forms::ScreenInfo screen = prog.host.screen();
    f.move(screen.widthTwips / 2 - f.width() / 2, screen.heightTwips / 2 - f.height() / 2, f.width(), f.height());
    prog.splash.ticked = false;
    f.show(false);
    f.raiseForm(Event::Resize);
}

}  // namespace app
