// The running program: the host it talks through, the installation's session and the main
// window Form1 with every control of every page. Subsystems bind their handlers to it.
#pragma once

#include <filesystem>
#include <string>

#include "app/colour_ranges.h"
#include "app/resize.h"
#include "app/splash.h"
#include "data/session.h"
#include "forms/form.h"
#include "forms/host.h"
#include "numbers/undo.h"
#include "platform/folder_lock.h"

namespace app {

struct Program {
    Program(forms::Host& host, std::filesystem::path programFolder);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    forms::Host& host;
    data::Session session;
    forms::Form form1{"Form1"};

    // Dialogs of the main window's periphery, built on first use, and the colour ranges.
    forms::Form cufa{"CUFA"};
    forms::Form boxf{"BOXF"};
    forms::Form setDisplayOption{"set_display_option"};
    ColourRangeTable colourRanges;
    // The news part of NEW.TXT (GBK bytes) as the history page last read it.
    std::string resultCacheNews;
    // Start-up, resizing, splash window and shutdown (startup.h, resize.h, splash.h).
    forms::Form fpicture56{"fpicture56"};
    SplashState splash;
    ResizeState resize;
    int webLoadsPending = 0;  // loads of the web view webr1 under way
    // The lock of the data folder that start-up takes: one running copy per data folder.
    platform::FolderLock dataFolderLock;
};

}  // namespace app
