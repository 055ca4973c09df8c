// A host for the fuzz targets that never blocks: messages answer OK, the input box gives the answer
// set from the input (or Cancel), dialogs are cancelled, modal forms unload at once, nothing is
// opened or saved.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "forms/form.h"
#include "forms/host.h"

namespace fuzzinput {

class QuietHost : public forms::Host {
public:
    std::optional<std::string> inputAnswer;

    forms::Answer message(const forms::MessageRequest&) override { return forms::Answer::OK; }
    std::optional<std::string> inputBox(const std::string&, const std::string&, const std::string&) override {
        return inputAnswer;
    }
    std::vector<std::string> fileDialog(const forms::FileDialogRequest&) override { return {}; }
    void placePointer(int, int) override {}
    std::optional<forms::Colour> chooseColour(forms::Colour) override { return std::nullopt; }
    bool openWithDesktop(const std::string&) override { return false; }
    void yield() override {}
    forms::ScreenInfo screen() const override { return {}; }
    void showModal(forms::Form& f) override { f.unload(); }
    void showForm(forms::Form&) override {}
    void hideForm(forms::Form&) override {}
    bool savePicture(const forms::PictureBox&, int, int, const std::string&) override { return false; }
    void quit(int) override {}
    bool quitting() const override { return false; }
};

}  // namespace fuzzinput
