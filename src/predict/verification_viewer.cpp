#include "predict/verification_viewer.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "app/form1.h"
#include "app/program.h"
#include "data/draw_page.h"
#include "data/settings.h"
#include "platform/files.h"
#include "platform/gbk.h"
#include "platform/vb.h"

namespace predict {

using forms::Colour;
using forms::Grid;
using forms::rgb;

namespace {

constexpr int kColumns = 15;
constexpr std::size_t kShortestFile = 15;  // bytes
constexpr Colour kHitBack = rgb(0, 175, 0);
constexpr Colour kBestBack = rgb(0, 175, 255);
constexpr Colour kWhiteText = rgb(255, 255, 255);
constexpr const char* kPrompt = "请问读取最近多少期的验证数据,输入 0 则代表读取全部数据";

// The load's controls: the left bar and the buttons that would start a second load or the
// analysis report. Disabled for the life of the guard, enabled again however the load ends.
class LoadGuard {
public:
    explicit LoadGuard(forms::Form& f) : f_(f) { setEnabled(false); }
    ~LoadGuard() { setEnabled(true); }
    LoadGuard(const LoadGuard&) = delete;
    LoadGuard& operator=(const LoadGuard&) = delete;

private:
    void setEnabled(bool on) {
        app::navBar(f_).setEnabled(on);
        f_.control("Command561", 1).setEnabled(on);
        f_.control("Command784", 0).setEnabled(on);
        f_.control("Command784", 1).setEnabled(on);
    }
    forms::Form& f_;
};

// Bytes of the UTF-8 character that starts with lead.
std::size_t charBytes(unsigned char lead) {
    if (lead < 0xC0) return 1;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    return 4;
}

// The next n characters of line from pos (fewer at its end); pos moves past them, taken counts them.
std::string_view takeChars(std::string_view line, std::size_t& pos, int n, int* taken = nullptr) {
    const std::size_t start = pos;
    int k = 0;
    for (; k < n && pos < line.size(); ++k) pos += charBytes(static_cast<unsigned char>(line[pos]));
    if (pos > line.size()) pos = line.size();
    if (taken) *taken = k;
    return line.substr(start, pos - start);
}

// Holds the grid's notifications back until the end of the guard, so the view repaints once.
struct GridBatch {
    explicit GridBatch(Grid& g) : grid(g) { grid.beginUpdate(); }
    ~GridBatch() { grid.endUpdate(); }
    GridBatch(const GridBatch&) = delete;
    GridBatch& operator=(const GridBatch&) = delete;
    Grid& grid;
};

// The file's bytes, or nothing when the load must end without a word: no plain file name in the
// settings, no file, a file that cannot be read or one shorter than 15 bytes.
std::optional<std::string> readVerificationFile(const data::Session& s) {
    const auto path = data::DataFilePath(s, data::kVerificationFileName);
    if (!path) return std::nullopt;
    auto bytes = platform::readFile(*path);
    if (!bytes || bytes->size() < kShortestFile) return std::nullopt;
    return bytes;
}

// How many of the most recent records to show: the leading number of the answer, 0 on Cancel.
double askRecentIssues(forms::Host& host) {
    const auto answer = host.inputBox(kPrompt, "", "0");
    return answer ? platform::Val(*answer) : 0;
}

// The length a well-formed issue has: the settings' year and issue digits added up, or the game's
// issue length when both are missing (otherwise every row would count as malformed).
double wellFormedIssueLength(const data::Session& s) {
    const double sum =
        data::EntryNumber(s.settings, data::kYearDigits) + data::EntryNumber(s.settings, data::kIssueDigits);
    return sum == 0 ? data::IssueLength(s.lotteryKind) : sum;
}

// The record lines of the decoded file, without its header line. A line ends at CR LF, CR or LF;
// the text after the last line end is a line when it is not empty.
std::vector<std::string_view> recordLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t pos = 0;
    bool header = true;
    while (pos < text.size()) {
        std::size_t end = pos;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
        if (!header) lines.push_back(text.substr(pos, end - pos));
        header = false;
        pos = end;
        if (pos < text.size() && text[pos] == '\r') ++pos;
        if (pos < text.size() && text[pos] == '\n') ++pos;
    }
    return lines;
}

// The records whose issue field has the well-formed length, then the most recent `recent` of
// them (all when recent is not positive; a fraction counts as the next whole number).
std::vector<std::size_t> recordsToShow(const std::vector<std::string_view>& lines, int issueLength, double wellFormed,
                                       double recent) {
    std::vector<std::size_t> kept;
    kept.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::size_t pos = 0;
        int chars = 0;
        takeChars(lines[i], pos, issueLength, &chars);
        if (chars == wellFormed) kept.push_back(i);
    }
    if (recent > 0 && std::ceil(recent) < static_cast<double>(kept.size()))
        kept.erase(kept.begin(), kept.end() - static_cast<std::ptrdiff_t>(std::ceil(recent)));
    return kept;
}

void resetGrid(Grid& grid, int lotteryKind) {
    grid.clear();
    grid.setCols(kColumns);
    grid.setColWidth(0, lotteryKind == data::kSSL ? 1000 : lotteryKind == data::kSSC ? 1100 : 800);
    grid.setColWidth(1, 600);
    grid.setColWidth(2, 500);
    for (int c = 3; c <= 12; ++c) grid.setColWidth(c, 600);
    grid.setColWidth(13, 0);
    grid.setColWidth(14, 0);
    grid.setText(0, 0, "期号");
    grid.setText(0, 1, "开奖号");
    grid.setText(0, 2, "大底");
    for (int k = 1; k <= 10; ++k) grid.setText(0, 2 + k, "过滤" + std::to_string(k));
    grid.setText(0, 13, "最佳结果");
    grid.setText(0, 14, "错误个数");
    grid.setRows(1);
}

void setWhiteBold(Grid& grid, int r, int c) {
    grid.setCellForeColor(r, c, kWhiteText);
    grid.setCellBold(r, c, true);
}

// A filter field is a hit unless it is empty or holds "*" (a miss) or "注".
void colourRow(Grid& grid, int r) {
    for (int c = 3; c <= 12; ++c) {
        const std::string& t = grid.text(r, c);
        if (t.empty() || t.find('*') != std::string::npos || t.find("注") != std::string::npos) continue;
        grid.setCellBackColor(r, c, kHitBack);
        setWhiteBold(grid, r, c);
    }
    grid.setCellBackColor(r, 13, kBestBack);
    setWhiteBold(grid, r, 13);
    if (!grid.text(r, 14).empty()) setWhiteBold(grid, r, 14);
}

void fillGrid(Grid& grid, const std::vector<std::string_view>& lines, const std::vector<std::size_t>& shown,
              int issueLength) {
    grid.setRows(static_cast<int>(shown.size()) + 1);
    for (std::size_t k = 0; k < shown.size(); ++k) {
        const int r = static_cast<int>(k) + 1;
        const auto fields = VerificationFields(lines[shown[k]], issueLength);
        for (int c = 0; c < kColumns; ++c) grid.setText(r, c, fields[static_cast<std::size_t>(c)]);
        colourRow(grid, r);
    }
}

}  // namespace

std::array<std::string, 15> VerificationFields(std::string_view line, int issueLength) {
    std::array<std::string, 15> fields;
    std::size_t pos = 0;
    fields[0] = takeChars(line, pos, issueLength);
    fields[1] = takeChars(line, pos, 3);
    for (std::size_t j = 2; j < fields.size(); ++j) fields[j] = takeChars(line, pos, 2);
    return fields;
}

void LoadVerificationData(app::Program& prog) {
    forms::Form& f = prog.form1;
    const data::Session& s = prog.session;
    LoadGuard guard(f);
    const auto bytes = readVerificationFile(s);
    if (!bytes) return;
    const double recent = askRecentIssues(prog.host);

    const int issueLength = data::IssueLength(s.lotteryKind);
    // A GBK trail byte is never CR or LF, so decoding the whole file at once cuts no line.
    const std::string text = platform::fromGbk(*bytes);
    const std::vector<std::string_view> lines = recordLines(text);
    const std::vector<std::size_t> shown = recordsToShow(lines, issueLength, wellFormedIssueLength(s), recent);

    Grid& grid = app::verificationGrid(f);
    {
        GridBatch batch(grid);
        resetGrid(grid, s.lotteryKind);
        fillGrid(grid, lines, shown, issueLength);
    }

    prog.host.message("读取完成", forms::Buttons::OK, forms::Icon::Information);
}

void bindVerificationViewer(app::Program& prog) {
    prog.form1.on("Command561", forms::Event::Click, [&prog](forms::EventArgs& e) {
        if (e.index == 1) LoadVerificationData(prog);
    });
}

}  // namespace predict
