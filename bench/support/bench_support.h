// What the benchmarks share: a host that answers nothing, draw histories of the shipped games and
// of an SSC-sized installation, the history grid filled from them, and the resident memory.
#pragma once

#include <string>

#include "forms/host.h"

namespace forms {
class Grid;
}

namespace benchsupport {

// A host that is never really asked: messages answer OK, dialogs are cancelled, modal forms
// unload at once, nothing is opened or saved.
class QuietHost : public forms::Host {
public:
    forms::Answer message(const forms::MessageRequest&) override { return forms::Answer::OK; }
    std::optional<std::string> inputBox(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::vector<std::string> fileDialog(const forms::FileDialogRequest&) override { return {}; }
    void placePointer(int, int) override {}
    std::optional<forms::Colour> chooseColour(forms::Colour) override { return std::nullopt; }
    bool openWithDesktop(const std::string&) override { return false; }
    void yield() override {}
    forms::ScreenInfo screen() const override { return {}; }
    void showModal(forms::Form& f) override;
    void showForm(forms::Form&) override {}
    void hideForm(forms::Form&) override {}
    bool savePicture(const forms::PictureBox&, int, int, const std::string&) override { return false; }
    void quit(int) override {}
    bool quitting() const override { return false; }
};

// The size of the SSC-sized history: 120 draws a day for about ten years.
constexpr int kSscDraws = 440000;

// An SSC history of `draws` records of 14 characters (date, draw of the day, number), 120 draws
// a day from 2000-01-01 (months of 28 days keep the dates simple), random numbers from seed 7.
std::string sscHistory(int draws = kSscDraws);

// The shipped draws of 3D (since 2002001) or P3 (since 2004001) as history text: records of
// 10 characters, oldest first. Empty when the copy under install/ cannot be read.
std::string shipped3dHistory();
std::string shippedP3History();

// Fills a history grid as the history page does: header row, then per record "序号", "期号",
// "开奖号", an empty "大底成绩" and "类型". The issue is the record without its last three
// characters.
void fillHistoryGrid(forms::Grid& grid, const std::string& historyText, int recordLength);

// Resident memory of this process in KiB (0 where /proc cannot be read).
long residentKb();
// The highest resident memory of this process in KiB since the last resetPeakResident (or its
// start); 0 where /proc cannot be read.
long peakResidentKb();
// Starts the peak of peakResidentKb again from the resident memory of now.
void resetPeakResident();

}  // namespace benchsupport
