// The verification page's viewer: "装载验证数据" (Command561(1)) reads the verification file of the
// data folder into the grid MSFV5, keeps the most recent issues the person asks for and colours
// the filter columns. The analysis report and the spreadsheet export read the grid as it leaves it.
//
// The file is GBK text: a header line, then one record per issue, oldest first. A record is the
// issue number (as long as the game's issue), the three drawn digits, then thirteen fields of two
// characters: the base, filters 1 to 10, the best result and the error count. Positions count
// characters of the decoded line, never bytes. Nothing here writes a file.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace app {
struct Program;
}

namespace predict {

// The fifteen cells of one record line (decoded text) for an issue of issueLength characters: the
// issue, the drawn number, then the thirteen two-character fields. Fields past the end of a short
// line are empty; characters past the last field are ignored.
std::array<std::string, 15> VerificationFields(std::string_view line, int issueLength);

// Click of Command561(1). While it runs, the left bar, Command561(1), Command784(0) and (1) are
// disabled; every way out enables them again. A verification file that is missing, unreadable or
// shorter than 15 bytes ends the load at once, silently, and the grid keeps what it showed.
// Otherwise the person is asked how many recent issues to show (0, an empty answer, a text
// without a leading number, Cancel or a negative number: all; a fraction: the next whole number),
// the grid is rebuilt from the file in one batch and "读取完成" is shown. Rows whose issue does not
// have the length of the settings' year and issue digits (the game's issue length when both are
// missing) are left out before the most recent issues are counted.
void LoadVerificationData(app::Program& prog);

// Binds the Click of Command561 (index 1 loads; index 0 has no action).
void bindVerificationViewer(app::Program& prog);

}  // namespace predict
