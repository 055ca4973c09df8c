#include "tools/analysis.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "app/colour_ranges.h"
#include "app/form1.h"
#include "app/program.h"
#include "numbers/file_dialogs.h"
#include "numbers/grid_export.h"
#include "platform/vb.h"
#include "tools/analysis_report.h"

namespace tools {

using namespace forms;

namespace {

// The main window stays disabled while one command runs, however the command ends.
class DisabledWhileRunning {
public:
    explicit DisabledWhileRunning(Form& f) : f_(f) { f_.setEnabled(false); }
    ~DisabledWhileRunning() { f_.setEnabled(true); }
    DisabledWhileRunning(const DisabledWhileRunning&) = delete;
    DisabledWhileRunning& operator=(const DisabledWhileRunning&) = delete;

private:
    Form& f_;
};

struct ColourRange {
    double low = 0, high = 0;
    std::optional<Colour> colour;  // none: the value is no colour, and the cell keeps light yellow
};

std::vector<ColourRange> colourRanges(const app::ColourRangeTable& table) {
    // The count is a text like any other cell; a count beyond the listed ranges reads empty ranges,
    // 0 to 0 in colour 0. Only the first of those can ever match, so the others are left out, and a
    // count past any list the dialog can hold is not walked to its end.
    constexpr int kMostRanges = 1 << 20;
    const double n = platform::Val(table.cell(0, 0));
    std::vector<ColourRange> out;
    bool emptyRangeSeen = false;
    for (int k = 1; k <= n && k <= kMostRanges; ++k) {
        const bool empty = table.cell(1, k).empty() && table.cell(2, k).empty() && table.cell(3, k).empty();
        if (empty && emptyRangeSeen) continue;
        emptyRangeSeen = emptyRangeSeen || empty;
        ColourRange r;
        r.low = platform::Val(table.cell(1, k));
        r.high = platform::Val(table.cell(2, k));
        const double colour = platform::RoundHalfEven(platform::Val(table.cell(3, k)));
        if (colour >= 0 && colour <= 0xFFFFFF) r.colour = static_cast<Colour>(colour);
        out.push_back(r);
    }
    return out;
}

bool endsWithNoCase(const std::string& s, const std::string& tail) {
    if (s.size() < tail.size()) return false;
    return std::equal(tail.begin(), tail.end(), s.end() - static_cast<std::ptrdiff_t>(tail.size()), [](char a, char b) {
        auto low = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return low(a) == low(b);
    });
}

}  // namespace

void ColourKillResultGrid(Grid& grid, const app::ColourRangeTable& table) {
    const std::vector<ColourRange> ranges = colourRanges(table);
    grid.beginUpdate();
    for (int r = 1; r < grid.rows(); ++r) {
        for (int c = 2; c < grid.cols(); ++c) {
            const double v = platform::Val(grid.text(r, c));
            Colour back = kUncolouredCell;
            for (const ColourRange& range : ranges) {
                if (range.low <= v && v <= range.high) {
                    if (range.colour) back = *range.colour;
                    break;
                }
            }
            grid.setCellBackColor(r, c, back);
            grid.setCellForeColor(r, c, kBlack);
        }
    }
    if (grid.rows() > 1 && grid.cols() > 2) {
        grid.setRow(grid.rows() - 1);
        grid.setCol(grid.cols() - 1);
    }
    grid.endUpdate();
}

std::string SpreadsheetFileName(const std::string& chosen) {
    std::string path = chosen;
    if (path.size() >= 4 && (path.ends_with(".TXT") || path.ends_with(".txt"))) path.resize(path.size() - 4);
    if (!endsWithNoCase(path, ".xlsx")) path += ".xlsx";
    return path;
}

void ExportGridToSpreadsheet(app::Program& prog, const Grid& grid) {
    const std::string answer =
        numbers::AskFileName(prog.host, false, "请选择保存文件名", numbers::DialogMode::Spreadsheet);
    if (platform::Trim(answer).empty()) return;
    numbers::ExportGridToExcel(prog.host, SpreadsheetFileName(answer), grid);
}

void RunAnalysisCommand(app::Program& prog, int index) {
    Form& f = prog.form1;
    DisabledWhileRunning disabled(f);
    switch (index) {
        case 0: app::advancedAnalysisFrame(f).setVisible(true); break;
        case 1: FilterCombinationReport(prog); break;
        case 3: ExportGridToSpreadsheet(prog, app::verificationGrid(f)); break;
        case 4: ExportGridToSpreadsheet(prog, app::killResultGrid(f)); break;
        case 5: app::showColourRangeDialog(prog); break;
        case 6: ColourKillResultGrid(app::killResultGrid(f), prog.colourRanges); break;
        default: break;  // 2 "生成号码" is never shown and does nothing
    }
}

}  // namespace tools
