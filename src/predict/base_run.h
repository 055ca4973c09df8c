// Everything one PredictBase call touches, gathered so that the person's window is never touched
// and rows can be computed on worker threads.
//
// A BaseRun is made on the user-interface thread from the running program. It holds a quiet copy
// of Form1 (no view observes it and its host refuses every call) with an undo history of its own,
// a copy of the drawn numbers of the history grid, the game, whether the base is made from the
// candidate lists (and those lists). After that it reads nothing of the program: one thread may
// use it for many rows; two threads need two BaseRuns. The condition runs of the rules drive the
// copy; their results depend only on the value written, so the run keeps each result it made.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "filter/conditions.h"
#include "forms/form.h"
#include "numbers/undo.h"
#include "predict/search_steps.h"

namespace app {
struct Program;
}

namespace predict {

class BaseRun {
public:
    // From the program: Form1, the history grid's column 2, the game, the candidate lists.
    BaseRun(const app::Program& prog, bool candidateImportMode);
    // From parts: form1 is a main window to copy; draws are the drawn numbers of rows 1 and up (row
    // 0 reads as the header "开奖号").
    BaseRun(const forms::Form& form1, int lotteryKind, std::vector<std::string> draws, bool candidateImportMode = false,
            std::string candidates6 = {}, std::string candidates3 = {});
    BaseRun(const BaseRun&) = delete;
    BaseRun& operator=(const BaseRun&) = delete;

    int lotteryKind() const { return lotteryKind_; }
    bool candidateImportMode() const { return candidateImportMode_; }
    const std::string& candidates() const { return candidates_; }

    // Rows as the history grid numbers them: 0 the header, 1 the oldest draw. The grid's row count.
    int rowCount() const { return static_cast<int>(draws_.size()); }
    // Column 2 of row r; nothing for a row outside the grid (the reading statement is skipped).
    const std::string* draw(int r) const;
    // Column 4 of row r ("组6", "组三组三", "豹子除外"; "类型" in row 0); nothing outside the grid.
    const std::string* typeText(int r) const;

    // The steps every search takes; tests put a short sequence of their own here.
    StepSequence steps;

    // The quiet copy of Form1 and what a condition run on it needs.
    forms::Form& form() { return form_; }
    numbers::UndoHistory& undo() { return undo_; }
    filter::RunContext& context() { return context_; }

    // The kept result of a condition run or of a rule's part, by a key its maker chooses.
    const std::vector<std::uint16_t>* kept(const std::string& key) const;
    const std::vector<std::uint16_t>& keep(const std::string& key, std::vector<std::uint16_t> codes);

    // Starts a row: the copy's undo history begins empty.
    void startRow();

    // The frame controls a condition run writes, as they were when the copy was made.
    struct FrameState {
        std::string text, toolTip;
        bool keep = false, remove = false;  // the frame's 保留 and 删除 options
    };
    const FrameState& frameState(int valueBox) const;

private:
    void prepareCopy();

    forms::Form form_;
    int lotteryKind_;
    std::vector<std::string> draws_;
    bool candidateImportMode_;
    std::string candidates_;
    numbers::UndoHistory undo_;
    filter::RunContext context_;
    std::unordered_map<int, FrameState> frames_;
    std::unordered_map<std::string, std::vector<std::uint16_t>> kept_;
};

}  // namespace predict
