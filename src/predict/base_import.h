// The base page's two ways into the result panel and where its candidates come from.
//
// Owns: ImportCandidates (the buttons Command7: 0 imports the base that PredictBase makes from the
// candidates for the next issue, 1 the candidates unchanged) and the source options Option3(0) (all
// 210 group numbers) and Option4(0) (numbers pasted into the import dialog LOADDATAV1). Leaves to
// others: the base itself (PredictBase), the dialog and its normalising (the condition filter), the
// filter page's gate (ShowPage).
#pragma once

#include <string>

namespace app {
struct Program;
}

namespace predict {

// The caption that ImportCandidates gives the result panel, before its 30 trailing blanks: the
// game's tag, the next issue's tail and "期预测号码" with the game's blanks. newestIssue is column 1
// of the grid's last row (the header "期号" when there is no draw, which reads as 0). The number is
// the plain issue plus one: 3D and P3 carry no year wrap; SSL and SSC drop the day after the last
// draw of a day. An unknown game gives "".
std::string NextIssueCaption(int lotteryKind, const std::string& newestIssue);

// Click of Command7 (index 0 smart, 1 direct): writes the lists and counts of the result panel,
// opens the filter page, captions the panel with the next issue, starts the undo history afresh
// with the imported lists as step 1, keeps them as the imported base and sets BaseSetReady. Other
// indexes do nothing. An empty base imports empty lists with counts 0.
void ImportCandidates(app::Program& prog, int index);

// Click of Option3(0): all group numbers become the candidates, with the designed captions.
void UseAllGroupNumbers(app::Program& prog);

// Click of Option4(0): shows the import dialog in candidate mode. A cancel before any confirmed
// import of the dialog selects Option3(0) again (the dialog's own unload does that).
void ImportOtherNumbers(app::Program& prog);

}  // namespace predict
