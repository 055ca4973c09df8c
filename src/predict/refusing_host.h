// The host of the base prediction's copy of Form1: the copy works unseen, on any thread, so it
// may talk to nobody. Every call throws; an event handler's exception is swallowed by the copy's
// dispatcher, which finds no one to show it to either.
#pragma once

#include "forms/host.h"

namespace predict {

class RefusingHost : public forms::Host {
public:
    forms::Answer message(const forms::MessageRequest& m) override;
    std::optional<std::string> inputBox(const std::string&, const std::string&, const std::string&) override;
    std::vector<std::string> fileDialog(const forms::FileDialogRequest&) override;
    void placePointer(int, int) override;
    std::optional<forms::Colour> chooseColour(forms::Colour) override;
    bool openWithDesktop(const std::string&) override;
    void yield() override;
    forms::ScreenInfo screen() const override;
    void showModal(forms::Form&) override;
    void showForm(forms::Form&) override;
    void hideForm(forms::Form&) override;
    bool savePicture(const forms::PictureBox&, int, int, const std::string&) override;
    void quit(int) override;
    bool quitting() const override;

    // The one instance; it holds no state, so every thread may share it.
    static RefusingHost& instance();
};

}  // namespace predict
