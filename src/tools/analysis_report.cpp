/*
 * Builds the filter-combination report from the verification grid. The "*" marks of each filter
 * cell are counted once into a flat table. Every combination of the chosen size is then walked
 * recursively. For each combination, a label line and a line of shares are written: the share of
 * data rows in which exactly 0 to size of its filters were marked. FilterCombinationReport trims
 * the grid, builds the text, writes it as GBK into a new scratch file and opens it.
 */
#include "tools/analysis_report.h"

#include <cstdint>
#include <vector>

#include "app/form1.h"
#include "app/program.h"
#include "data/settings.h"
#include "platform/gbk.h"
#include "platform/vb.h"
#include "tools/scratch_files.h"

namespace tools {

namespace {

const char* const kCrLf = "\r\n";
constexpr int kFilters = 10;
constexpr int kFirstFilterColumn = 3;

// The "*" marks of each filter cell of each data row: failure counts are sums of these, since a
// one-character mark never spans two joined cells.
std::vector<std::uint32_t> starCounts(const forms::Grid& grid) {
    // Row 0 is the header, so a grid of zero or one rows yields no data rows and an empty table.
    const int dataRows = grid.rows() > 1 ? grid.rows() - 1 : 0;
    // The table is row-major: the mark count of data row r and filter i sits at index (r - 1) * 10
    // + i.
    std::vector<std::uint32_t> stars(static_cast<std::size_t>(dataRows) * kFilters, 0);
    for (int r = 1; r <= dataRows; ++r)
        for (int i = 0; i < kFilters; ++i) {
            std::uint32_t n = 0;
            for (char ch : grid.text(r, kFirstFilterColumn + i)) n += ch == '*';
            stars[static_cast<std::size_t>(r - 1) * kFilters + static_cast<std::size_t>(i)] = n;
        }
    return stars;
}

void replaceAll(std::string& s, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement is never scanned again.
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

// Writes the label and value line of one combination.
void appendCombination(std::string& out, const std::vector<int>& combo, const std::vector<std::uint32_t>& stars,
                       int dataRows) {
    const std::size_t size = combo.size();
    // tally[k] counts the rows whose summed marks over the combination equal k, for k from 0 to
    // size.
    std::vector<long> tally(size + 1, 0);
    for (int r = 0; r < dataRows; ++r) {
        const std::uint32_t* row = &stars[static_cast<std::size_t>(r) * kFilters];
        std::uint32_t k = 0;
        for (int i : combo) k += row[i];
        // A skipped row still counts in dataRows, the divisor below, so the shares of a
        // combination can add up to less than 100.
        if (k <= size) ++tally[k];  // a larger count is never shown, but counts among the issues
    }
    std::string values;
    if (dataRows > 0) {
        for (std::size_t k = 0; k <= size; ++k) {
            // With 3 data rows and tally[1] = 2, the share is 66.666..., and it is written as
            // 66.6.
            const double p = static_cast<double>(tally[k]) / dataRows * 100;
            values += reportPercentText(p) + "      ";
        }
        replaceAll(values, " .", "0.");
    }
    out += "组合";
    for (int i : combo) out += std::to_string(i + 1) + ",";
    // For the combination {0, 2}, the label reads "组合1,3,:   ".
    out += std::string(":   ") + kCrLf + values + kCrLf;
}

// Every combination of size filter indexes, in lexicographic order.
void appendCombinations(std::string& out, std::vector<int>& combo, int from, int size,
                        const std::vector<std::uint32_t>& stars, int dataRows) {
    if (static_cast<int>(combo.size()) == size) {
        appendCombination(out, combo, stars, dataRows);
        return;
    }
    // Each index starts after the previous one, which gives ascending combinations. Size 2 yields
    // the 45 pairs (1,2), (1,3) through (9,10).
    for (int i = from; i < kFilters; ++i) {
        combo.push_back(i);
        appendCombinations(out, combo, i + 1, size, stars, dataRows);
        combo.pop_back();
    }
}

}  // namespace

int trimVerificationGrid(forms::Grid& grid) {
    int kept = 0;
    while (kept < grid.rows() && !grid.text(kept, 0).empty()) ++kept;
    if (kept != grid.rows()) grid.setRows(kept);
    return kept;
}

std::string reportPercentText(double p) {
    const std::string t = platform::NumberText(p);
    const bool negative = !t.empty() && t[0] == '-';
    const std::string digits = negative ? t.substr(1) : t;
    std::string general = negative ? "-" : "";
    if (!digits.empty() && digits[0] == '.') general += '0';
    general += digits;
    return general.substr(0, 4);
}

std::string filterCombinationReportText(const forms::Grid& grid, int size) {
    // For a grid with no rows, n is -1. The title shows it as it is, while the combinations get 0
    // data rows.
    const int n = grid.rows() - 1;
    std::string out = "统计" + std::to_string(n) + (size == 2 ? "期2码组合" : "期") + kCrLf;
    const std::vector<std::uint32_t> stars = starCounts(grid);
    std::vector<int> combo;
    appendCombinations(out, combo, 0, size, stars, n > 0 ? n : 0);
    return out;
}

void FilterCombinationReport(app::Program& prog) {
    forms::Form& f = prog.form1;
    forms::Grid& grid = app::verificationGrid(f);
    trimVerificationGrid(grid);
    const int entry = f.get<forms::ComboBox>("Combo7", 11).listIndex();
    // Entries 0 to 7 give sizes 2 to 9. With no entry chosen, nothing is written, but the grid has
    // already been trimmed.
    if (entry < 0 || entry > 7) return;

    const std::string text = filterCombinationReportText(grid, entry + 2);
    const int listed = app::toolboxFileList(f).listCount();
    auto path = writeNewScratchFile(prog.session, listed * 100, platform::toGbk(text));
    // A failed write is reported, and nothing is opened.
    if (!path) {
        data::ReportSaveFailure(prog.host);
        return;
    }
    prog.host.openWithDesktop(path->string());
}

}  // namespace tools
