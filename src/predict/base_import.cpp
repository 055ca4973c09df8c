#include "predict/base_import.h"

#include <cmath>

#include "app/form1.h"
#include "app/navigation.h"
#include "app/program.h"
#include "data/session.h"
#include "filter/import_dialog.h"
#include "numbers/digits.h"
#include "numbers/undo.h"
#include "platform/vb.h"
#include "predict/base_run.h"
#include "predict/predict_base.h"

namespace predict {

namespace {

// The last n characters of an ASCII text (all of it when shorter).
std::string right(const std::string& s, std::size_t n) { return s.size() <= n ? s : s.substr(s.size() - n); }
std::string left(const std::string& s, std::size_t n) { return s.substr(0, std::min(n, s.size())); }

// Column 1 of the last row plus one, as a whole decimal number (issues of up to 11 digits are exact).
std::string nextIssueNumber(const std::string& newestIssue) {
    const double v = platform::Val(newestIssue) + 1;
    if (!std::isfinite(v) || std::fabs(v) >= 1e18) return "";
    return std::to_string(static_cast<long long>(v));
}

// The two lists of an import: pieces as they stand, 组六 to one text and the rest to the other.
struct SplitLists {
    std::string group6, group3;
    int count6 = 0, count3 = 0;
};

SplitLists splitPieces(const std::string& list) {
    const std::string digits = numbers::DigitsOnly(list);
    SplitLists out;
    for (std::size_t i = 0; i < digits.size(); i += 3) {
        const std::string piece = digits.substr(i, 3);
        if (numbers::IsGroup6(piece)) {
            out.group6 += piece + " ";
            ++out.count6;
        } else {
            out.group3 += piece + " ";
            ++out.count3;
        }
    }
    return out;
}

// The source text of an import: the base made from the candidates for the next issue, or the
// candidates themselves.
std::string importSource(app::Program& prog, int index) {
    forms::Form& f = prog.form1;
    if (index == 1) return app::candidateGroup6List(f).text() + app::candidateGroup3List(f).text();
    BaseRun run(prog, true);  // CandidateImportMode for as long as the run lives
    return PredictBase(run, app::historyGrid(f).rows(), "").baseSet;
}

void writeLists(forms::Form& f, const SplitLists& lists) {
    app::currentGroup6List(f).setText(lists.group6);
    app::currentGroup3List(f).setText(lists.group3);
    app::group6CountLabel(f).setCaption("本次预测组选6数据总共有" + std::to_string(lists.count6) + "注");
    app::group3CountLabel(f).setCaption("本次预测组选3数据总共有" + std::to_string(lists.count3) + "注");
}

void captionForNextIssue(app::Program& prog) {
    forms::Form& f = prog.form1;
    const forms::Grid& grid = app::historyGrid(f);
    auto& panel = app::resultPanel(f);
    const std::string caption = NextIssueCaption(prog.session.lotteryKind, grid.text(grid.rows() - 1, 1));
    if (!caption.empty()) panel.setCaption(caption);
    panel.setCaption(panel.caption() + std::string(30, ' '));
}

// The imported lists are what the filters start from: step 1 of a fresh undo history, and the
// base that the view of filtered-out numbers compares with.
void startUndoHistory(app::Program& prog) {
    forms::Form& f = prog.form1;
    data::Session& s = prog.session;
    numbers::SetUndoCounter(f, s.undo, 0);
    numbers::PushUndoStep(f, s.undo);
    s.importedBaseGroup6 = app::currentGroup6List(f).text();
    s.importedBaseGroup3 = app::currentGroup3List(f).text();
}

void resetViewOptions(forms::Form& f) {
    auto& kept = f.get<forms::OptionButton>("Option1");
    kept.setValue(true);
    kept.setEnabled(true);
    f.control("Option2").setEnabled(true);
    kept.setValue(true);
    auto& process = f.get<forms::OptionButton>("Option6", 3);
    process.setEnabled(true);
    f.get<forms::OptionButton>("Option6", 2).setValue(true);
    process.setValue(false);
}

}  // namespace

std::string NextIssueCaption(int lotteryKind, const std::string& newestIssue) {
    const std::string n = nextIssueNumber(newestIssue);
    switch (lotteryKind) {
        case data::kD3: return "[3D]" + right(n, 3) + "期预测号码";
        case data::kP3: return "[排列3]" + right(n, 3) + "期预测号码" + std::string(13, ' ');
        case data::kSSL: {
            const std::string t = right(n, 4);
            std::string head = left(t, 2), draw = right(t, 2);
            if (draw == "24") head.clear(), draw = "01";
            return "[时时乐]" + head + draw + "期预测号码" + std::string(20, ' ');
        }
        case data::kSSC: {
            const std::string t = right(n, 5);
            std::string head = left(t, 2), draw = right(t, 3);
            if (draw == "121") head.clear(), draw = "001";
            return "[时时彩]" + head + draw + "期预测号码" + std::string(20, ' ');
        }
        default: return "";
    }
}

// The caption comes after the filter page opened: ShowPage's last check finds no next-issue
// caption yet and clears BaseSetReady, which the end of the import sets again.
void ImportCandidates(app::Program& prog, int index) {
    if (index != 0 && index != 1) return;
    forms::Form& f = prog.form1;
    writeLists(f, splitPieces(importSource(prog, index)));
    prog.session.baseSetReady = true;
    app::ShowPage(prog, 3);
    captionForNextIssue(prog);
    startUndoHistory(prog);
    resetViewOptions(f);
    prog.session.baseSetReady = true;
}

void UseAllGroupNumbers(app::Program& prog) {
    forms::Form& f = prog.form1;
    app::candidateGroup6List(f).setText(app::allGroup6List(f).text());
    app::candidateGroup3List(f).setText(app::allGroup3List(f).text());
    f.control("Label12", 0).setCaption("组 选 6 数 据 共 120注");
    f.control("Label12", 1).setCaption("组 选 3 数 据 共 90 注");
}

void ImportOtherNumbers(app::Program& prog) { filter::ShowImportDialog(prog.form1, filter::kCandidateCaption); }

}  // namespace predict
