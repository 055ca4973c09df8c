/*
 * Tests the splash window. splashBarValue gives the bar value for each tick of an 80-tick run.
 * showSplash shows the window topmost and centred, sizes it to its picture and starts Timer1. Each
 * Timer1 tick then advances XPPRT3, wrapping to 1 after 100, and the window unloads on the first
 * tick after startupDone is set.
 */
#include <gtest/gtest.h>

#include "app/program.h"
#include "app/splash.h"
#include "scripted_host.h"

using namespace app;

namespace {

TEST(SplashBar, RunsFromOneToAHundredInEightyTicks) {
    // These values match t × 100 / 80 rounded down. For example, tick 7 gives 8.75, so the bar
    // shows 8, and tick 79 gives 98.
    const int expected[] = {1, 2, 3, 5, 6, 7, 8, 10};
    for (int t = 1; t <= 8; ++t) EXPECT_EQ(splashBarValue(t, 8), expected[t - 1]) << "tick " << t;
    EXPECT_EQ(splashBarValue(79, 8), 98);
    EXPECT_EQ(splashBarValue(80, 8), 100);
}

struct Splash : ::testing::Test {
    testing_support::ScriptedHost host;
    Program prog{host, "/nonexistent"};
    forms::Form& f = prog.fpicture56;
    void tick() { f.raise("Timer1", -1, forms::Event::Tick); }
    int bar() { return f.get<forms::ProgressBar>("XPPRT3").value(); }
};

TEST_F(Splash, ShowsOnTopCentredAndSizedToItsPicture) {
    host.screen_.widthTwips = 1024 * 15;
    host.screen_.heightTwips = 768 * 15;
    showSplash(prog);
    EXPECT_TRUE(f.visible());
    EXPECT_TRUE(f.topMost());
    EXPECT_EQ(f.caption(), "请稍等 正在打开软件");
    EXPECT_TRUE(f.get<forms::Timer>("Timer1").enabled());
    // The left edge is worked out from the designed width of 8520 before the window shrinks to its
    // 7500-wide picture.
    EXPECT_EQ(f.left(), 1024 * 15 / 2 - 8520 / 2) << "centred with its designed size";
    EXPECT_EQ(f.width(), 7500);
    EXPECT_EQ(f.height(), 5555);
    EXPECT_EQ(f.get<forms::ProgressBar>("XPPRT3").top(), 4780);
}

TEST_F(Splash, BarWrapsAfterARunAndTheWindowClosesOnceStartUpIsDone) {
    showSplash(prog);
    tick();
    EXPECT_EQ(bar(), 1);
    for (int i = 2; i <= 80; ++i) tick();
    EXPECT_EQ(bar(), 100);
    tick();
    EXPECT_EQ(bar(), 1) << "the 81st tick starts a new run";
    EXPECT_TRUE(f.loaded());

    // The window stays loaded until startupDone is set, and it is unloaded and hidden on the next
    // tick.
    prog.session.startupDone = true;
    tick();
    EXPECT_FALSE(f.loaded());
    EXPECT_FALSE(f.visible());
}

}  // namespace
