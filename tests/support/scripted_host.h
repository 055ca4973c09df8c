// A Host for tests: answers message boxes and dialogs from queues, records everything shown or
// opened, and reports a dialog that the test did not expect as a test failure.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "forms/form.h"
#include "forms/host.h"

namespace testing_support {

class ScriptedHost : public forms::Host {
public:
    // Queue the answers of the next message boxes that offer a choice. A box with only OK is
    // answered OK without an entry in the queue.
    void answer(forms::Answer a) { answers_.push_back(a); }
    void answerInput(std::optional<std::string> s) { inputs_.push_back(std::move(s)); }
    void answerFiles(std::vector<std::string> files) { files_.push_back(std::move(files)); }
    void answerColour(std::optional<forms::Colour> c) { colours_.push_back(c); }
    // The script run when the named form is shown modally; it should unload the form.
    void onModal(const std::string& formName, std::function<void(forms::Form&)> script) {
        modalScripts_[formName] = std::move(script);
    }
    // Called on every yield (for example to let a background job progress).
    void onYield(std::function<void()> f) { yieldHook_ = std::move(f); }

    forms::Answer message(const forms::MessageRequest& m) override;
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& initial) override;
    std::vector<std::string> fileDialog(const forms::FileDialogRequest& r) override;
    void placePointer(int x, int y) override { pointerPlacements.push_back({x, y, fileDialogs.size()}); }
    std::optional<forms::Colour> chooseColour(forms::Colour initial) override;
    bool openWithDesktop(const std::string& target) override;
    void yield() override;
    forms::ScreenInfo screen() const override { return screen_; }
    std::chrono::system_clock::time_point now() const override;
    void showModal(forms::Form& f) override;
    void showForm(forms::Form& f) override;
    void hideForm(forms::Form& f) override;
    bool savePicture(const forms::PictureBox& p, int widthPx, int heightPx, const std::string& path) override;
    void quit(int code) override { quitCode_ = code; }
    bool quitting() const override { return quitCode_.has_value(); }

    // What happened.
    std::vector<forms::MessageRequest> messages;
    std::vector<std::string> messageTexts() const;
    std::vector<forms::FileDialogRequest> fileDialogs;
    struct PointerPlacement {
        int x, y;
        std::size_t afterDialogs;  // how many file dialogs had been shown when the pointer was placed
        bool operator==(const PointerPlacement&) const = default;
    };
    std::vector<PointerPlacement> pointerPlacements;
    std::vector<std::string> opened;      // openWithDesktop targets
    std::vector<std::string> shownForms;  // modeless and modal shows, by form name
    std::vector<std::string> savedPictures;
    int yields = 0;
    std::optional<int> quitCode_;
    forms::ScreenInfo screen_;
    std::optional<std::chrono::system_clock::time_point> fixedNow;
    bool openResult = true;
    bool savePictureResult = true;

    // True when every queued answer was used.
    bool allAnswersUsed() const { return answers_.empty() && inputs_.empty() && files_.empty() && colours_.empty(); }

private:
    std::deque<forms::Answer> answers_;
    std::deque<std::optional<std::string>> inputs_;
    std::deque<std::vector<std::string>> files_;
    std::deque<std::optional<forms::Colour>> colours_;
    std::map<std::string, std::function<void(forms::Form&)>> modalScripts_;
    std::function<void()> yieldHook_;
};

}  // namespace testing_support
