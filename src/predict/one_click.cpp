#include "predict/one_click.h"

#include <optional>
#include <string>

#include "app/form1.h"
#include "app/menus.h"
#include "app/navigation.h"
#include "app/program.h"
#include "filter/conditions.h"
#include "kill/kill_panel.h"
#include "numbers/digits.h"
#include "predict/base_import.h"

namespace predict {

using forms::Form;

namespace {

// Kill methods and conditions of the chain, by their indexes in the two tables.
constexpr int kKillSumTailSpanAddTail = 22;
constexpr int kKillSumTail1 = 2;
constexpr int kBanker5 = 6;
constexpr int kBankerFilter = 0;
constexpr int kSumTailFilter = 2;
constexpr int kSumTailSpanFilter = 9;
constexpr std::size_t kBankerDigits = 5;

struct Chain {
    app::Program& prog;
    filter::RunContext& ctx;
    const KillMethodRunner& runKillMethod;
    Form& f = prog.form1;
};

// Puts a value box's text back when the step ends, also when its condition fails.
class KeepBoxText {
public:
    explicit KeepBoxText(forms::TextBox& box) : box_(box), saved_(box.text()) {}
    ~KeepBoxText() { box_.setText(saved_); }
    KeepBoxText(const KeepBoxText&) = delete;
    KeepBoxText& operator=(const KeepBoxText&) = delete;

private:
    forms::TextBox& box_;
    std::string saved_;
};

std::size_t digitCount(const std::string& s) { return numbers::DigitsOnly(s).size(); }

// Back-tests the method and returns its prediction for the next issue, or nothing when the
// prediction holds fewer digits than the condition needs: the chain then stops, so that an empty
// value neither skips its condition silently nor keeps or deletes by no digit at all.
std::optional<std::string> predictionOf(Chain& c, int method, std::size_t digitsNeeded) {
    c.runKillMethod(c.prog, method);
    const forms::Grid& grid = app::killResultGrid(c.f);
    std::string p = grid.text(grid.rows() - 1, 2);
    if (digitCount(p) < digitsNeeded) {
        c.prog.host.message(kEmptyPredictionMessage, forms::Buttons::OK, forms::Icon::Exclamation);
        return std::nullopt;
    }
    return p;
}

void apply(Chain& c, int condition) { filter::ApplyCondition(c.f, c.prog.session.undo, c.ctx, condition); }

// 杀合值跨度和尾: its kill digit as the two-character code of 杀垃圾复式 "合值跨度和尾", on 删除.
bool killSumTailSpanTail(Chain& c) {
    auto& box = app::conditionValueBox(c.f, 7);
    KeepBoxText keep(box);
    app::keepDeleteOption(c.f, 36).setValue(true);
    const auto p = predictionOf(c, kKillSumTailSpanAddTail, 1);
    if (!p) return false;
    box.setText("0" + *p);
    c.f.get<forms::ComboBox>("Combo7", 19).setListIndex(0);
    apply(c, kSumTailSpanFilter);
    return true;
}

// 杀1个合值: its sum tail deleted through 合值.
bool killSumTail(Chain& c) {
    const auto p = predictionOf(c, kKillSumTail1, 1);
    if (!p) return false;
    auto& box = app::conditionValueBox(c.f, 2);
    KeepBoxText keep(box);
    box.setText(*p);
    app::keepDeleteOption(c.f, 5).setValue(true);
    apply(c, kSumTailFilter);
    return true;
}

// 5个胆码: the numbers holding one or two of the five digits stay. With a hit range the banker
// condition keeps its hits whatever its 保留/删除 choice, and leaves that choice as it was.
bool keepBankerDigits(Chain& c) {
    const auto p = predictionOf(c, kBanker5, kBankerDigits);
    if (!p) return false;
    auto& box = app::conditionValueBox(c.f, 11);
    KeepBoxText keep(box);
    box.setText(*p + ",最少出1个,最多出2个");
    apply(c, kBankerFilter);
    return true;
}

// The base first (the import starts the undo history afresh, so a second run does not filter
// the first run's result again), then one condition per kill method, each an undo step.
void runOneClickChain(Chain& c) {
    app::ShowPage(c.prog, app::kBasePage);
    ImportCandidates(c.prog, 0);
    if (!killSumTailSpanTail(c)) return;
    if (!killSumTail(c)) return;
    keepBankerDigits(c);
}

}  // namespace

void RunPredictionCommand(app::Program& prog, filter::RunContext& ctx, int index,
                          const KillMethodRunner& runKillMethod) {
    switch (index) {
        case 0: app::showAlgorithmNote(prog); break;
        case 1: app::ShowPage(prog, app::kBasePage); break;
        case 2: {
            Chain chain{prog, ctx, runKillMethod};
            runOneClickChain(chain);
            break;
        }
        default: break;
    }
}

void RunPredictionCommand(app::Program& prog, filter::RunContext& ctx, int index) {
    RunPredictionCommand(prog, ctx, index, kills::RunKillMethod);
}

void bindPredictionCommand(app::Program& prog, std::shared_ptr<filter::FilterState> state) {
    prog.session.hooks.runPredictionCommand = [&prog, state](int index) {
        RunPredictionCommand(prog, state->run, index);
    };
}

}  // namespace predict
