// The history page's prediction buttons Command107 and the one-click prediction behind
// "一键出号" and the left bar's "6.一键出号".
//
// Owns: RunPredictionCommand and its chain. Leaves to others: the base import (ImportCandidates),
// the back-tests of the kill methods (the kill panel) and the conditions (the condition filter),
// which the chain drives through the filter page's controls as a person would.
#pragma once

#include <functional>
#include <memory>

namespace app {
struct Program;
}

namespace filter {
struct FilterState;
struct RunContext;
}  // namespace filter

namespace predict {

// Back-tests one kill method of the kill panel into the kill result grid VMSF(0).
using KillMethodRunner = std::function<void(app::Program&, int)>;

inline constexpr const char* kEmptyPredictionMessage = "杀号预测为空,一键出号已停止";

// Click of Command107: 0 shows the algorithm note, 1 the base page, 2 runs the one-click chain;
// any other index does nothing.
//
// The chain imports the next issue's base (ImportCandidates 0, which opens the filter page), then
// back-tests 杀合值跨度和尾 (22), 杀1个合值 (2) and 5个胆码 (6) in turn and applies each one's
// prediction for the next issue (the last row of the result grid, column 2) as a condition on
// Form1 with the session's undo history and ctx: 杀垃圾复式 "合值跨度和尾" on 删除, 合值 on 删除, and
// 胆码 keeping the numbers that hold one or two of the five digits. Each value box gets back the
// text it had; the delete options and the kind stay as the chain left them. A prediction without
// a digit (fewer than five for the banker digits) stops the chain before its condition with
// kEmptyPredictionMessage; the conditions already applied stay, each with its undo step.
void RunPredictionCommand(app::Program& prog, filter::RunContext& ctx, int index,
                          const KillMethodRunner& runKillMethod);
void RunPredictionCommand(app::Program& prog, filter::RunContext& ctx, int index);

// Registers RunPredictionCommand (with the kill panel's runner and the run context of state) as
// the hook that Command107 and "6.一键出号" call.
void bindPredictionCommand(app::Program& prog, std::shared_ptr<filter::FilterState> state);

}  // namespace predict
