/*
 * Keeps the main window no larger than the fixed content frame ALLFrame1 and moves that frame with
 * two scroll bars when the window is smaller. Small pure functions decide the bars, the snap and
 * the offsets, and resizeMainWindow applies them on each Resize. ResizeState keeps the last normal
 * size, so a window that comes back from minimized or maximized gets that size again.
 * setWindowHeight and setWindowWidth raise Resize themselves, so resizeMainWindow can run again
 * inside itself.
 */
#include "app/resize.h"

#include <cmath>

namespace app {

using forms::Form;
using forms::ScrollBar;
using forms::WindowState;

// A bar is shown when the client area plus a margin falls short of the frame. For example, a scale
// width of 11000 gives 11300 < 12050, so the horizontal bar shows, while 11800 gives 12100, so it
// does not.
BarsShown barsForClient(double scaleWidth, double scaleHeight) {
    return {scaleWidth + 300 < kContentWidth && scaleWidth != 0,
            scaleHeight + 600 < kContentHeight && scaleHeight != 0};
}

BarsShown barsForWindow(double width, double height) {
    return {width + 100 < kContentWidth, height + 100 < kContentHeight};
}

// With a screen width of 19200 and a window width of 19500, 19400 > 19500 is false, so the
// horizontal bar keeps its state.
BarsShown barsWhenMinMax(BarsShown client, double screenWidth, double screenHeight, double width, double height) {
    if (screenWidth + 200 > width) client.horizontal = false;
    if (screenHeight + 200 > height) client.vertical = false;
    return client;
}

// The height is checked first, so a window too large both ways snaps only its height here; the
// Resize this raises then snaps the width.
Snap snapFor(double width, double height) {
    if (height > kContentHeight) return Snap::Height;
    if (width > kContentWidth) return Snap::Width;
    return Snap::None;
}

// A client height of 9000 against 10350 gives 900000 / 15350 = 58.6, so the thumb is 58.
int thumbPercent(double clientLength, double frameLength) {
    return static_cast<int>(std::floor(clientLength * 100 / (frameLength + 5000)));
}

// A client smaller than the frame gives a negative edge: a client of 9000, a frame of 10350 and a
// value of 50 give -675.
double contentOffset(double clientLength, double frameLength, int value) {
    return (clientLength - frameLength) * value / 100;
}

double helpPictureLeft(int value) { return -60.0 * value; }
double helpPictureTop(int value) { return -650.0 * value; }

// An unchanged size raises nothing, which is what ends the chain of nested resizes.
void setWindowHeight(Form& f, double height) {
    if (f.height() == height) return;
    f.setHeight(height);
    f.raiseForm(forms::Event::Resize);
}

void setWindowWidth(Form& f, double width) {
    if (f.width() == width) return;
    f.setWidth(width);
    f.raiseForm(forms::Event::Resize);
}

namespace {

// Returns null for a control that is absent or of another kind, so each caller skips it.
template <class T>
T* optional(const Form& f, const char* name) {
    forms::Control* c = f.find(name);
    return c && c->kind() == T::kKind ? static_cast<T*>(c) : nullptr;
}

void showBars(Form& f, BarsShown b) {
    if (auto* hs = optional<ScrollBar>(f, "HS1234")) hs->setVisible(b.horizontal);
    if (auto* vs = optional<ScrollBar>(f, "VS1234")) vs->setVisible(b.vertical);
}

}  // namespace

void resizeMainWindow(Form& f, ResizeState& s, const forms::ScreenInfo& screen) {
    auto* frame = optional<forms::Frame>(f, "ALLFrame1");
    auto* hs = optional<ScrollBar>(f, "HS1234");
    auto* vs = optional<ScrollBar>(f, "VS1234");

    if (s.restoreSizePending) {
        // Each size change raises a nested resize, which finds the flag still set and gives the
        // window the whole saved size before it runs the normal branch.
        if (f.windowState() == WindowState::Normal) {
            setWindowHeight(f, s.savedHeight);
            setWindowWidth(f, s.savedWidth);
        }
        s.restoreSizePending = false;
    }
    showBars(f, barsForClient(f.scaleWidth(), f.scaleHeight()));

    if (f.windowState() != WindowState::Normal) {
        if (frame) {
            frame->setLeft(0);
            frame->setTop(0);
        }
        // Tells the next Resize in the normal state to put back the saved size.
        s.restoreSizePending = true;
        BarsShown b{hs && hs->visible(), vs && vs->visible()};
        showBars(f, barsWhenMinMax(b, screen.widthTwips, screen.heightTwips, f.width(), f.height()));
        return;
    }

    // After a snap, the nested Resize has already laid out the window at the snapped size.
    switch (snapFor(f.width(), f.height())) {
        case Snap::Height: setWindowHeight(f, kContentHeight); return;
        case Snap::Width: setWindowWidth(f, kContentWidth); return;
        case Snap::None: break;
    }

    // The size is saved only here, in the normal state and after any snap.
    s.savedHeight = static_cast<int>(std::lround(f.height()));
    s.savedWidth = static_cast<int>(std::lround(f.width()));

    const double sw = f.scaleWidth(), sh = f.scaleHeight();
    if (vs && vs->parent()) f.reparent(*vs, nullptr);
    if (hs && hs->parent()) f.reparent(*hs, nullptr);
    if (vs) vs->move(sw - vs->width(), 0, vs->width(), sh);
    // The bar is shortened by the vertical bar's width so that the two do not overlap.
    if (hs) hs->move(0, sh - hs->height() + 10, sw - (vs ? vs->width() : 0), hs->height());
    if (frame) {
        frame->setHeight(kContentHeight);
        frame->setWidth(kContentWidth);
    }
    showBars(f, barsForWindow(f.width(), f.height()));
    if (vs) {
        vs->setThumbPercent(thumbPercent(sh, kContentHeight));
        // Each bar starts again at 1, and the frame is put back at the origin below.
        vs->setValue(1);
    }
    if (hs) {
        hs->setThumbPercent(thumbPercent(sw, kContentWidth));
        hs->setValue(1);
    }
    if (frame) {
        frame->setTop(0);
        frame->setLeft(0);
    }
}

void scrollContentHorizontally(Form& f) {
    auto* frame = optional<forms::Frame>(f, "ALLFrame1");
    auto* hs = optional<ScrollBar>(f, "HS1234");
    // Uses the frame's own width, not kContentWidth, for the scroll range.
    if (frame && hs) frame->setLeft(contentOffset(f.scaleWidth(), frame->width(), hs->value()));
}

void scrollContentVertically(Form& f) {
    auto* frame = optional<forms::Frame>(f, "ALLFrame1");
    auto* vs = optional<ScrollBar>(f, "VS1234");
    if (frame && vs) frame->setTop(contentOffset(f.scaleHeight(), frame->height(), vs->value()));
}

void scrollHelpHorizontally(Form& f) {
    auto* pic = f.find("Picture3");
    auto* bar = optional<ScrollBar>(f, "HSHS");
    if (pic && bar) pic->setLeft(helpPictureLeft(bar->value()));
}

void scrollHelpVertically(Form& f) {
    auto* pic = f.find("Picture3");
    auto* bar = optional<ScrollBar>(f, "VSVS");
    if (pic && bar) pic->setTop(helpPictureTop(bar->value()));
}

void bindResizeHandlers(Form& f, ResizeState& s) {
    // Each handler looks up its controls on every call, so a missing control does nothing.
    f.onForm(forms::Event::Resize, [&s](forms::EventArgs& e) { resizeMainWindow(e.form, s, e.form.host().screen()); });
    f.on("HS1234", forms::Event::Change, [](forms::EventArgs& e) { scrollContentHorizontally(e.form); });
    f.on("VS1234", forms::Event::Change, [](forms::EventArgs& e) { scrollContentVertically(e.form); });
    f.on("HSHS", forms::Event::Change, [](forms::EventArgs& e) { scrollHelpHorizontally(e.form); });
    f.on("VSVS", forms::Event::Change, [](forms::EventArgs& e) { scrollHelpVertically(e.form); });
}

}  // namespace app
