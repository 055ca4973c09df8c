// Everything that talks to the person or the desktop goes through the Host: the Qt host in the
// program, a scripted host in tests.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "forms/types.h"

namespace forms {

class Form;
class PictureBox;

struct FileDialogRequest {
    bool save = false;
    std::string title;
    // Filter pairs as the person sees them: {"文本文件 (*.txt)", "*.txt"}.
    std::vector<std::pair<std::string, std::string>> filters;
    std::string initialDir;
    std::string fileName;  // proposed name
    bool multiSelect = false;
};

struct ScreenInfo {
    double widthTwips = 1920 * 15;
    double heightTwips = 1080 * 15;
    double twipsPerPixelX = 15;
    double twipsPerPixelY = 15;
};

class Host {
public:
    virtual ~Host() = default;

    virtual Answer message(const MessageRequest& m) = 0;
    Answer message(const std::string& text, Buttons b = Buttons::OK, Icon i = Icon::None, int defaultButton = 0) {
        return message(MessageRequest{text, b, i, defaultButton, {}});
    }
    // Returns nothing when the person cancels.
    virtual std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                                const std::string& initial) = 0;
    // The chosen files (several with multiSelect); empty when cancelled.
    virtual std::vector<std::string> fileDialog(const FileDialogRequest& r) = 0;
    // Puts the mouse pointer at (x, y) of the primary screen, in pixels. Where the platform lets no
    // program move the pointer, it stays where it is and nothing fails.
    virtual void placePointer(int x, int y) = 0;
    virtual std::optional<Colour> chooseColour(Colour initial) = 0;
    // Opens an address or a file with the desktop; false when nothing could be opened.
    virtual bool openWithDesktop(const std::string& target) = 0;
    // Lets pending window events run once.
    virtual void yield() = 0;
    virtual ScreenInfo screen() const = 0;
    virtual std::chrono::system_clock::time_point now() const { return std::chrono::system_clock::now(); }
    // Shows a form modally and returns when it is unloaded.
    virtual void showModal(Form& f) = 0;
    // Shows or hides a form without waiting.
    virtual void showForm(Form& f) = 0;
    virtual void hideForm(Form& f) = 0;
    // Renders what was printed on a picture box to a BMP file of the given pixel size.
    virtual bool savePicture(const PictureBox& p, int widthPx, int heightPx, const std::string& path) = 0;
    // Ends the program with the given exit code after the current handler returns.
    virtual void quit(int code) = 0;
    virtual bool quitting() const = 0;
};

}  // namespace forms
