// The intersection tool of the tools page: the list of number files, the file shown, its copy in
// the scratch folder and the set operation over all listed files; and RunToolCommand, the one
// click handler of the toolbox buttons Command46 0 to 23.
#pragma once

#include <string>

namespace forms {
class Form;
}
namespace app {
struct Program;
}

namespace tools {

struct ToolsState;

// Click of Command46(index); branches on the index (conversions.h holds 4 to 7, 9 to 20, 22, 23).
void RunToolCommand(app::Program& prog, ToolsState& state, int index);

// Index 0: the notice before the first open dialog of the run, then the chosen files appended as
// full paths; the last entry is selected and shown.
void AddNumberFiles(app::Program& prog, ToolsState& state);
// Index 1: asks, then removes the selected entry ("请先选择要移除的文件" without one).
void RemoveNumberFile(app::Program& prog);
// Index 2: asks, then empties the list.
void ClearNumberFiles(app::Program& prog);
// Index 3: writes the shown text to a new copy file in the scratch folder and appends its path
// (not selected). A failed write is shown and appends nothing.
void SaveShownNumbers(app::Program& prog);
// Index 8: the set operation of the chosen type over every listed file; nothing below two files.
void CombineNumberFiles(app::Program& prog);

// Click of the file list: the selected file's name and numbers.
void ShowNumberFile(app::Program& prog);
// Click of Csdfomfsdbo7(index): the set type enables the tolerance range for 交集 and 反交集.
void EnableToleranceCombos(forms::Form& f, int index);

// The digits of a number file, in order: the bytes "0" to "9" of the file (no GBK byte of another
// character is one), or "" when it cannot be read.
std::string numberFileDigits(const std::string& path);

}  // namespace tools
