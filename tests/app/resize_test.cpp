/*
 * Tests the resize handling of the main window. First it checks the pure rules: which scroll bars
 * show for a normal window, a client area, or a minimized or maximized window; which dimension
 * snaps back; thumb sizes; and content and help-picture offsets. Then it builds a Form1 with the
 * content frame and bars and sends it Resize events. An oversized window snaps back, a small one
 * moves the bars onto the window, and the bar values scroll the frame. Each resize homes the
 * frame, and restoring from minimized brings back the saved size.
 */
#include <gtest/gtest.h>

#include "app/resize.h"
#include "scripted_host.h"

using namespace app;
using forms::WindowState;

namespace {

TEST(ResizeRules, BarsOfANormalWindowFollowItsOuterSize) {
    struct Case {
        double width, height;
        // The first flag is the horizontal bar and the second the vertical one. A bar shows only
        // when the window size plus 100 is below the designed 12050 by 10350: 11949 + 100 = 12049
        // shows it, while 11960 + 100 = 12060 hides it.
        BarsShown bars;
    } cases[] = {
        {9000, 10350, {true, false}},  // 10350 + 100 is not below 10350
        {11960, 9000, {false, true}},  // 11960 + 100 = 12060: hidden though 90 twips lie outside
        {11949, 10249, {true, true}},
        {12050, 10350, {false, false}},
    };
    for (const auto& c : cases) EXPECT_EQ(barsForWindow(c.width, c.height), c.bars) << c.width << " x " << c.height;
}

TEST(ResizeRules, BarsOfTheClientAreaAndOfMinimizedOrMaximizedWindows) {
    // For the client area the limits are 11750 by 9750 without the margin, so 11749 shows a bar
    // and 11750 does not. A zero size shows none.
    EXPECT_EQ(barsForClient(0, 0), (BarsShown{false, false})) << "a minimized client shows no bar";
    EXPECT_EQ(barsForClient(11749, 9749), (BarsShown{true, true}));
    EXPECT_EQ(barsForClient(11750, 9750), (BarsShown{false, false}));
    // Maximized on a small screen: the window is about the screen's size, so both bars go.
    EXPECT_EQ(barsWhenMinMax({true, true}, 9000, 7000, 9100, 7100), (BarsShown{false, false}));
    EXPECT_EQ(barsWhenMinMax({true, true}, 9000, 7000, 9300, 7300), (BarsShown{true, true}));
}

TEST(ResizeRules, SnapThumbsAndOffsets) {
    // When both dimensions are too large, only the height snaps on this resize.
    EXPECT_EQ(snapFor(13000, 11000), Snap::Height) << "the height snaps first";
    EXPECT_EQ(snapFor(13000, 10350), Snap::Width);
    EXPECT_EQ(snapFor(12050, 10350), Snap::None);
    EXPECT_EQ(thumbPercent(7675, kContentHeight), 50);
    EXPECT_EQ(thumbPercent(8525, kContentWidth), 50);
    // The thumb share is rounded down, so one twip below the half-way size gives 49 instead of 50.
    EXPECT_EQ(thumbPercent(8524, kContentWidth), 49);
    EXPECT_DOUBLE_EQ(contentOffset(9000, kContentWidth, 100), 9000 - kContentWidth)
        << "value 100 brings the frame's right edge to the client's";
    // The offset is (client − content) × value / 100. With a client of 9000 against the 12050
    // content width, value 1 gives −3050 / 100 = −30.5.
    EXPECT_DOUBLE_EQ(contentOffset(9000, kContentWidth, 1), -30.5);
    // Each step moves the help picture 650 twips up and 60 twips left, so value 10 gives −6500 and
    // −600.
    EXPECT_DOUBLE_EQ(helpPictureTop(10), -6500);
    EXPECT_DOUBLE_EQ(helpPictureLeft(10), -600);
}

// A window with the content frame and the two bars on tab 5 of the page container, as designed.
struct MainWindow : ::testing::Test {
    testing_support::ScriptedHost host;
    forms::Form f{"Form1"};
    ResizeState state;
    forms::Frame& frame = f.add<forms::Frame>("ALLFrame1");
    forms::TabStrip& tabs = f.add<forms::TabStrip>("XTab1", -1, &frame);
    forms::ScrollBar& hs = f.add<forms::ScrollBar>("HS1234", -1, &tabs, 5);
    forms::ScrollBar& vs = f.add<forms::ScrollBar>("VS1234", -1, &tabs, 5);
    forms::PictureBox& holder = f.add<forms::PictureBox>("Picture2");
    forms::PictureBox& picture = f.add<forms::PictureBox>("Picture3", -1, &holder);
    forms::ScrollBar& hshs = f.add<forms::ScrollBar>("HSHS", -1, &holder);
    forms::ScrollBar& vsvs = f.add<forms::ScrollBar>("VSVS", -1, &holder);

    MainWindow() {
        f.setHost(&host);
        // The screen is 1024 by 768 pixels at 15 twips per pixel.
        host.screen_.widthTwips = 1024 * 15;
        host.screen_.heightTwips = 768 * 15;
        frame.move(0, 0, 12050, 10350);
        hs.move(0, 0, 3000, 255);
        hs.setVertical(false);
        vs.move(0, 0, 255, 3000);
        for (auto* b : {&hs, &vs}) b->setRange(1, 100);
        // The non-client part takes 120 twips of width and 450 of height, and the client size is
        // the window size minus these.
        f.setNonClientSize(120, 450);
        bindResizeHandlers(f, state);
    }
    void resizeTo(double w, double h) {
        f.move(f.left(), f.top(), w, h);
        f.raiseForm(forms::Event::Resize);
    }
};

TEST_F(MainWindow, ALargerWindowSnapsBackOneDimensionPerResize) {
    resizeTo(13000, 11000);
    // Height and width both end at the designed size and are saved, and neither bar is needed.
    EXPECT_EQ(f.height(), 10350);
    EXPECT_EQ(f.width(), 12050);
    EXPECT_FALSE(hs.visible());
    EXPECT_FALSE(vs.visible());
    EXPECT_EQ(state.savedHeight, 10350);
    EXPECT_EQ(state.savedWidth, 12050);
}

TEST_F(MainWindow, ASmallWindowShowsTheBarsOnTheWindowAndScrollsTheFrame) {
    resizeTo(9000, 7000);
    EXPECT_TRUE(hs.visible());
    EXPECT_TRUE(vs.visible());
    // At this size both bars are taken off tab 5 and placed directly on the window.
    EXPECT_EQ(hs.parent(), nullptr) << "the bars move onto the window";
    EXPECT_EQ(vs.parent(), nullptr);
    const double sw = 9000 - 120, sh = 7000 - 450;
    EXPECT_DOUBLE_EQ(vs.left(), sw - 255);
    EXPECT_DOUBLE_EQ(vs.height(), sh);
    // The horizontal bar sits 255 twips above the client's bottom, plus 10.
    EXPECT_DOUBLE_EQ(hs.top(), sh - 255 + 10);
    EXPECT_DOUBLE_EQ(hs.width(), sw - 255);
    EXPECT_EQ(vs.thumbPercent(), thumbPercent(sh, kContentHeight));
    EXPECT_EQ(hs.value(), 1);
    EXPECT_EQ(frame.left(), 0) << "a resize puts the frame home";
    EXPECT_EQ(frame.top(), 0);

    hs.setValue(100);
    vs.setValue(50);
    EXPECT_DOUBLE_EQ(frame.left(), sw - 12050);
    // Value 100 aligns the frame's right edge with the client's, and value 50 moves the frame half
    // of the height overflow.
    EXPECT_DOUBLE_EQ(frame.top(), (sh - 10350) / 2);

    // Any later resize returns the scrolled frame to 0,0.
    resizeTo(9100, 7000);
    EXPECT_EQ(frame.left(), 0);
    EXPECT_EQ(frame.top(), 0);
}

TEST_F(MainWindow, MinimizingHomesTheFrameAndRestoringGivesBackTheSavedSize) {
    resizeTo(9000, 8000);
    hs.setValue(60);
    // The frame must be scrolled here, or the homing check below would prove nothing.
    ASSERT_LT(frame.left(), 0);

    f.setWindowState(WindowState::Minimized);
    f.move(f.left(), f.top(), 2400, 500);
    f.raiseForm(forms::Event::Resize);
    EXPECT_EQ(frame.left(), 0);
    EXPECT_FALSE(hs.visible());
    EXPECT_FALSE(vs.visible());
    // Minimizing marks a pending restore, and the next Resize in Normal state sets the saved 9000
    // by 8000 again and clears the mark.
    EXPECT_TRUE(state.restoreSizePending);

    f.setWindowState(WindowState::Normal);
    f.raiseForm(forms::Event::Resize);
    EXPECT_EQ(f.width(), 9000);
    EXPECT_EQ(f.height(), 8000);
    EXPECT_FALSE(state.restoreSizePending);
    EXPECT_TRUE(hs.visible());
}

TEST_F(MainWindow, HelpBarsMoveThePictureInSteps) {
    // The help bars move the picture directly, and a later window resize leaves it where they put
    // it.
    vsvs.setValue(10);
    hshs.setValue(10);
    EXPECT_EQ(picture.top(), -6500);
    EXPECT_EQ(picture.left(), -600);
    resizeTo(9000, 7000);
    EXPECT_EQ(picture.top(), -6500) << "a resize keeps the help picture's place";
}

}  // namespace
