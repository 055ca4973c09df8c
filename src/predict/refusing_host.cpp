/*
 * Implements each Host call by throwing std::logic_error that names what the hidden copy of the
 * window tried to do. Nothing the copy does can reach a person or the real window. instance hands
 * every caller one shared object.
 */
#include "predict/refusing_host.h"

#include <stdexcept>

namespace predict {

namespace {

// [[noreturn]] lets the overrides that return a value end without a return statement, since this
// function only ever leaves by throwing.
[[noreturn]] void refuse(const char* what) {
    throw std::logic_error(std::string("the base prediction's copy of the main window cannot ") + what);
}

}  // namespace

forms::Answer RefusingHost::message(const forms::MessageRequest&) { refuse("show a message"); }
std::optional<std::string> RefusingHost::inputBox(const std::string&, const std::string&, const std::string&) {
    refuse("ask for input");
}
std::vector<std::string> RefusingHost::fileDialog(const forms::FileDialogRequest&) { refuse("open a file dialog"); }
void RefusingHost::placePointer(int, int) { refuse("move the pointer"); }
std::optional<forms::Colour> RefusingHost::chooseColour(forms::Colour) { refuse("choose a colour"); }
bool RefusingHost::openWithDesktop(const std::string&) { refuse("open anything"); }
// Yielding throws too, so code that runs through this host must not wait on a host-driven loop.
void RefusingHost::yield() { refuse("yield"); }
forms::ScreenInfo RefusingHost::screen() const { refuse("read the screen"); }
void RefusingHost::showModal(forms::Form&) { refuse("show a dialog"); }
void RefusingHost::showForm(forms::Form&) { refuse("show a window"); }
void RefusingHost::hideForm(forms::Form&) { refuse("hide a window"); }
bool RefusingHost::savePicture(const forms::PictureBox&, int, int, const std::string&) { refuse("save a picture"); }
void RefusingHost::quit(int) { refuse("quit"); }
bool RefusingHost::quitting() const { refuse("ask whether the program quits"); }

// A function-local static is initialised exactly once, even when several threads first call this
// together, as the language guarantees.
RefusingHost& RefusingHost::instance() {
    static RefusingHost host;
    return host;
}

}  // namespace predict
