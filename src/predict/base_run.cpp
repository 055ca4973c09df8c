/*
 * Holds the inputs of one base run: the history draws with row 0 as a header, the lottery kind,
 * and, in candidate import mode, the candidate lists joined with group 6 before group 3. Both
 * constructors end in prepareCopy. It points the form copy at the refusing host, drops its grids'
 * shared cells and records the text, tooltip and keep/delete options of three condition value
 * boxes. Rows are then read by index through draw and typeText. Kept code lists are cached by key,
 * and startRow clears the undo history before each row.
 */
#include "predict/base_run.h"

#include "app/form1.h"
#include "app/history_page.h"
#include "app/program.h"
#include "predict/refusing_host.h"

namespace predict {

namespace {

// Static, so typeText can return a pointer to row 0's header that stays valid after the call.
const std::string kTypeHeader = "类型";
const std::string kDrawHeader = "开奖号";

// The value boxes the rules write, with the 保留 option of their frame (删除 is the next index).
constexpr int kFrames[][2] = {{11, 0}, {1, 2}, {4, 12}};

std::vector<std::string> gridDraws(const forms::Grid& grid) {
    std::vector<std::string> draws;
    draws.reserve(static_cast<std::size_t>(grid.rows()));
    for (int r = 0; r < grid.rows(); ++r) draws.push_back(grid.text(r, 2));
    return draws;
}

}  // namespace

BaseRun::BaseRun(const app::Program& prog, bool candidateImportMode)
    : form_(prog.form1),
      lotteryKind_(prog.session.lotteryKind),
      draws_(gridDraws(app::historyGrid(prog.form1))),
      candidateImportMode_(candidateImportMode) {
    if (candidateImportMode_)
        candidates_ = app::candidateGroup6List(prog.form1).text() + app::candidateGroup3List(prog.form1).text();
    prepareCopy();
}

// Puts kDrawHeader first so that row r here matches row r of the history grid, whose row 0 is its
// header.
BaseRun::BaseRun(const forms::Form& form1, int lotteryKind, std::vector<std::string> draws, bool candidateImportMode,
                 std::string candidates6, std::string candidates3)
    : form_(form1), lotteryKind_(lotteryKind), candidateImportMode_(candidateImportMode) {
    draws_.reserve(draws.size() + 1);
    draws_.push_back(kDrawHeader);
    for (auto& d : draws) draws_.push_back(std::move(d));
    if (candidateImportMode_) candidates_ = candidates6 + candidates3;
    prepareCopy();
}

void BaseRun::prepareCopy() {
    form_.setHost(&RefusingHost::instance());
    // The copy never shows its grids; holding on to the history's cells would make the person's
    // grid copy them all at its next write.
    for (forms::Control* c : form_.controls())
        if (c->kind() == forms::Kind::Grid) static_cast<forms::Grid*>(c)->dropSharedCells();
    for (const auto& [box, keep] : kFrames) {
        FrameState s;
        const forms::TextBox& t = app::conditionValueBox(form_, box);
        s.text = t.text();
        s.toolTip = t.toolTip();
        s.keep = app::keepDeleteOption(form_, keep).value();
        s.remove = app::keepDeleteOption(form_, keep + 1).value();
        frames_[box] = s;
    }
}

// Null for any row outside [0, rowCount()); row 0 gives the header.
const std::string* BaseRun::draw(int r) const {
    if (r < 0 || r >= rowCount()) return nullptr;
    return &draws_[static_cast<std::size_t>(r)];
}

const std::string* BaseRun::typeText(int r) const {
    if (r < 0 || r >= rowCount()) return nullptr;
    if (r == 0) return &kTypeHeader;
    return &app::drawType(draws_[static_cast<std::size_t>(r)]);
}

const std::vector<std::uint16_t>* BaseRun::kept(const std::string& key) const {
    auto it = kept_.find(key);
    return it == kept_.end() ? nullptr : &it->second;
}

// Replaces any codes already kept under key and returns a reference to the stored copy.
const std::vector<std::uint16_t>& BaseRun::keep(const std::string& key, std::vector<std::uint16_t> codes) {
    return kept_[key] = std::move(codes);
}

void BaseRun::startRow() { undo_ = numbers::UndoHistory{}; }

const BaseRun::FrameState& BaseRun::frameState(int valueBox) const { return frames_.at(valueBox); }

}  // namespace predict
