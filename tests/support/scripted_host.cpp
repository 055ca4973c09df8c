/*
 * Implements the scripted Host calls. Message boxes and file dialogs are recorded first, and then
 * every dialog takes the next entry of its own queue, first in first out. An empty queue adds a
 * non-fatal gtest failure and returns an empty result, so the code under test runs on:
 * forms::escapeAnswer of the buttons, nullopt or an empty list. Modal shows run the script
 * registered under the form's name, and yields count and call the yield hook.
 */
#include "scripted_host.h"

#include <gtest/gtest.h>

namespace testing_support {

forms::Answer ScriptedHost::message(const forms::MessageRequest& m) {
    messages.push_back(m);
    // An OK-only box is recorded but takes no queue entry, so queued answers line up only with
    // boxes that offer a choice.
    if (m.buttons == forms::Buttons::OK) return forms::Answer::OK;
    if (answers_.empty()) {
        ADD_FAILURE() << "unexpected message box: " << m.text;
        return forms::escapeAnswer(m.buttons);
    }
    forms::Answer a = answers_.front();
    answers_.pop_front();
    return a;
}

std::vector<std::string> ScriptedHost::messageTexts() const {
    std::vector<std::string> out;
    for (const auto& m : messages) out.push_back(m.text);
    return out;
}

// Title and initial text are ignored and the prompt is not recorded; only the queue decides the
// result.
std::optional<std::string> ScriptedHost::inputBox(const std::string& prompt, const std::string&, const std::string&) {
    if (inputs_.empty()) {
        ADD_FAILURE() << "unexpected input box: " << prompt;
        return std::nullopt;
    }
    auto v = inputs_.front();
    inputs_.pop_front();
    return v;
}

std::vector<std::string> ScriptedHost::fileDialog(const forms::FileDialogRequest& r) {
    fileDialogs.push_back(r);
    if (files_.empty()) {
        ADD_FAILURE() << "unexpected file dialog: " << r.title;
        return {};
    }
    auto v = files_.front();
    files_.pop_front();
    return v;
}

std::optional<forms::Colour> ScriptedHost::chooseColour(forms::Colour) {
    if (colours_.empty()) {
        ADD_FAILURE() << "unexpected colour dialog";
        return std::nullopt;
    }
    auto v = colours_.front();
    colours_.pop_front();
    return v;
}

bool ScriptedHost::openWithDesktop(const std::string& target) {
    opened.push_back(target);
    return openResult;
}

void ScriptedHost::yield() {
    ++yields;
    if (yieldHook_) yieldHook_();
}

std::chrono::system_clock::time_point ScriptedHost::now() const {
    return fixedNow ? *fixedNow : std::chrono::system_clock::now();
}

void ScriptedHost::showModal(forms::Form& f) {
    // The name is recorded before the lookup, so an unexpected form still appears in shownForms;
    // it is unloaded so that the modal show ends for the caller.
    shownForms.push_back(f.name());
    auto it = modalScripts_.find(f.name());
    if (it == modalScripts_.end()) {
        ADD_FAILURE() << "unexpected modal form: " << f.name();
        f.unload();
        return;
    }
    it->second(f);
    // A modal show ends when the form is hidden or unloaded; a script that left it showing closes it.
    if (f.loaded() && f.visible()) f.unload();
}

void ScriptedHost::showForm(forms::Form& f) { shownForms.push_back(f.name()); }

void ScriptedHost::hideForm(forms::Form&) {}

bool ScriptedHost::savePicture(const forms::PictureBox&, int, int, const std::string& path) {
    savedPictures.push_back(path);
    return savePictureResult;
}

}  // namespace testing_support
