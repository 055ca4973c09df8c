// The common start of the main window's small dialogs: a fixed-size window with one framed
// panel that holds everything else.
#pragma once

#include <string>

#include "forms/form.h"
#include "forms/host.h"

namespace app {

inline forms::Frame& beginFixedDialog(forms::Form& f, forms::Host& host, const std::string& caption, double width,
                                      double height, const std::string& frameCaption) {
    f.setHost(&host);
    f.setCaption(caption);
    f.setFixedDialog(true);
    f.move(0, 0, width, height);
    auto& frame = f.add<forms::Frame>("jcFrames1");
    frame.setCaption(frameCaption);
    frame.move(120, 120, width - 360, height - 1260);
    return frame;
}

}  // namespace app
