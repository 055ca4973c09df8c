#include "app/history_page.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "app/program.h"
#include "data/draw_entry.h"
#include "data/history_file.h"
#include "data/later_steps.h"
#include "forms/form.h"
#include "forms/host.h"
#include "numbers/digits.h"
#include "platform/files.h"
#include "platform/gbk.h"
#include "numbers/undo.h"
#include "platform/vb.h"

namespace app {

namespace {

namespace fs = std::filesystem;

const std::string kGroup6 = "组6";
const std::string kTriple = "豹子除外";
const std::string kGroup3 = "组三组三";
const std::string kHit = "正确";
const char* const kDoneMessage = "数据检测完成,请点击  [智能生成今期大底]";
const char* const kHeaders[] = {"序号", "期号", "开奖号", "大底成绩", "类型"};

void setEnabled(forms::Form& f, const char* name, int from, int to, bool enabled) {
    for (int i = from; i <= to; ++i)
        if (forms::Control* c = f.find(name, i)) c->setEnabled(enabled);
}

// Ends the grid's batch and gives the update buttons back even when a row's back-test throws.
class RebuildGuard {
public:
    RebuildGuard(forms::Form& f, forms::Grid& g) : f_(f), g_(g) {}
    ~RebuildGuard() {
        if (batch_) g_.endUpdate();
        if (!done_) setEnabled(f_, "Command3", 1, 3, true);
    }
    RebuildGuard(const RebuildGuard&) = delete;
    RebuildGuard& operator=(const RebuildGuard&) = delete;
    void beginBatch() {
        g_.beginUpdate();
        batch_ = true;
    }
    void endBatch() {
        g_.endUpdate();
        batch_ = false;
    }
    void done() { done_ = true; }

private:
    forms::Form& f_;
    forms::Grid& g_;
    bool batch_ = false;
    bool done_ = false;
};

// Runs the base prediction on the grid's current row; false when none is registered.
bool backtestCurrentRow(Program& prog) {
    if (!prog.session.hooks.backtestHistoryRow) return false;
    prog.session.hooks.backtestHistoryRow();
    return true;
}

// The daily draw times of SSL, from the hidden list of the main window.
std::vector<std::string> drawTimes(const forms::Form& f) {
    forms::Control* c = f.find("L45is57t1");
    if (c && c->kind() == forms::Kind::ListBox) return static_cast<forms::ListBox*>(c)->items();
    if (c && c->kind() == forms::Kind::ComboBox) return static_cast<forms::ComboBox*>(c)->items();
    return {};
}

// Column 0 of an SSL row: the row number and the draw time of its issue, trimmed.
std::string sslRowLabel(int r, std::string_view issue, const std::vector<std::string>& times) {
    std::string_view tail = issue.size() >= 2 ? issue.substr(issue.size() - 2) : issue;
    long long n = static_cast<long long>(platform::Val(std::string(tail)));
    std::string time;
    if (n >= 1 && n <= static_cast<long long>(times.size())) time = times[static_cast<std::size_t>(n - 1)];
    return platform::Trim(std::to_string(r) + " 时间:" + time);
}

// What the steps of a rebuild share.
struct Rebuild {
    explicit Rebuild(Program& p)
        : prog(p),
          f(p.form1),
          s(p.session),
          grid(f.get<forms::Grid>("msf")),
          guard(f, grid),
          L(historyRecordLength(s.lotteryKind)),
          newPath(s.dataFolder / "NEW.TXT"),
          da1Path(s.dataFolder / "DA1.TXT"),
          marker(platform::toGbk(resultCacheMarker(s.versionText))) {}

    Program& prog;
    forms::Form& f;
    data::Session& s;
    forms::Grid& grid;
    RebuildGuard guard;
    const int L;  // the record length of the game
    const fs::path newPath, da1Path;
    const std::string marker;  // GBK
    int rows = 0;              // the grid's rows, the header row included
    // Without a base prediction the rows it would compute have no known result; the caches then
    // stay as they are, so that no unknown result is stored as a miss.
    bool resultsKnown = true;
    std::string newText;  // NEW.TXT as built; its marker, records of rows 1 to rows - 1 and line end are DA1.TXT
    std::size_t recordsAt = 0, recordsEnd = 0;
};

// Clears the grid and writes its headers and, for each record of the history text, the row's
// number (with the draw time for SSL), issue, drawn number and type.
void fillRows(Rebuild& c) {
    const auto issueLen = static_cast<std::size_t>(historyIssueLength(c.s.lotteryKind));
    const std::string& history = c.s.historyText;
    c.rows = static_cast<int>(platform::RoundHalfEvenInt(static_cast<double>(history.size()) / c.L + 1));

    c.guard.beginBatch();
    c.grid.clear();
    for (int col = 0; col < 5; ++col) c.grid.setText(0, col, kHeaders[col]);
    data::SetLaterStepsEnabled(c.f, false);
    c.grid.setRows(c.rows);

    const bool ssl = c.s.lotteryKind == data::kSSL;
    const std::vector<std::string> times = ssl ? drawTimes(c.f) : std::vector<std::string>{};
    const auto step = static_cast<std::size_t>(c.L);
    int r = 1;
    for (std::size_t pos = 0; pos < history.size() && r < c.rows; pos += step, ++r) {
        std::string_view rec = std::string_view(history).substr(pos, step);
        std::string_view issue = rec.substr(0, issueLen);
        std::string_view number = rec.size() > 3 ? rec.substr(rec.size() - 3) : rec;
        c.grid.setText(r, 0, ssl ? sslRowLabel(r, issue, times) : std::to_string(r));
        c.grid.setText(r, 1, std::string(issue));
        c.grid.setText(r, 2, std::string(number));
        c.grid.setText(r, 4, drawType(number));
    }
}

// Rows of a 组六 or 组三 draw that no cache knows go to the base prediction: to its parallel pass
// when it has one, else one row at a time through its back-test of the current row. Without a
// base prediction those rows' results stay unknown.
void computeMissingRows(Rebuild& c, const std::vector<int>& missing) {
    if (missing.empty()) return;
    if (c.s.hooks.baseHitRows) {
        for (int r : c.s.hooks.baseHitRows(missing)) c.grid.setText(r, 3, kHit);
        return;
    }
    for (int r : missing) {
        c.grid.setRow(r);
        if (!backtestCurrentRow(c.prog)) c.resultsKnown = false;
    }
}

// Column 3 of every row: the type of a triple, or the result the caches hold for the row's issue
// and number (NEW.TXT behind its marker, then DA1.TXT, created empty when missing), or the base
// prediction's result for a row found in neither.
void lookUpResults(Rebuild& c) {
    std::optional<std::string> da1 = platform::readFile(c.da1Path);
    if (!da1 && !platform::fileExists(c.da1Path)) platform::writeFileAtomic(c.da1Path, "");
    CacheFiles cache = splitCacheFiles(platform::readFileOrEmpty(c.newPath), da1.value_or(""), c.marker);
    if (cache.news) c.prog.resultCacheNews = *cache.news;
    const ResultCacheLookup lookup(std::move(cache.lookupText), c.L);

    std::vector<int> missing;
    std::string key, ahead;
    const bool farTable = lookup.outgrowsCaches();
    constexpr int kAhead = 16;  // rows between asking for a key's place in the lookup and reading it
    for (int r = 1; r < c.rows; ++r) {
        if (farTable && r + kAhead < c.rows) {
            ahead.assign(c.grid.text(r + kAhead, 1)).append(c.grid.text(r + kAhead, 2));
            lookup.prefetch(ahead);
        }
        const std::string_view type = c.grid.text(r, 4);
        if (type == kGroup3 || type == kGroup6) {
            key.assign(c.grid.text(r, 1)).append(c.grid.text(r, 2));
            if (std::optional<bool> hit = lookup.find(key))
                c.grid.setText(r, 3, *hit ? kHit : std::string());
            else
                missing.push_back(r);
        } else {
            c.grid.setText(r, 3, type);
        }
    }
    computeMissingRows(c, missing);
    c.guard.endBatch();
}

// NEW.TXT: its news part, the marker, the record of every row and the closing line. The text is
// built once in a buffer of its final size (the records of a large history are megabytes).
void rewriteNewTxt(Rebuild& c) {
    const std::string endLine = platform::toGbk(kResultCacheEndLine);
    std::string& text = c.newText;
    text.reserve(c.prog.resultCacheNews.size() + c.marker.size() +
                 static_cast<std::size_t>(c.rows) * static_cast<std::size_t>(c.L + 3) + endLine.size() + 4);
    text.append(c.prog.resultCacheNews).append(c.marker);
    c.recordsAt = text.size();
    for (int r = 1; r < c.rows; ++r) {
        text.append(c.grid.text(r, 1)).append(c.grid.text(r, 2));
        text.push_back(c.grid.text(r, 3) == kHit ? 'A' : 'B');
        text.append("::");
    }
    c.recordsEnd = text.size();
    text.append("\r\n").append(endLine).append("\r\n");
    if (c.resultsKnown) platform::writeFileAtomic(c.newPath, text);
}

// The result panel shows the base of the newest issue; an empty history has no row for it.
void showNewestRow(Rebuild& c) {
    if (c.rows > 1) {
        c.grid.setRow(c.rows - 1);
        c.grid.setTopRow(c.rows - 1);
        backtestCurrentRow(c.prog);
    }
    numbers::SetUndoCounter(c.f, c.s.undo, 1);
}

// DA1.TXT: the marker and the same records.
void rewriteDa1Txt(Rebuild& c) {
    // NEW.TXT's text holds exactly that behind its news part.
    const std::size_t from = c.recordsAt - c.marker.size();
    if (c.resultsKnown)
        platform::writeFileAtomic(c.da1Path, std::string_view(c.newText).substr(from, c.recordsEnd + 2 - from));
    c.newText = std::string();
}

}  // namespace

const char* const kResultCacheEndLine = "记录7.5开始从这里开始";

int historyRecordLength(int lotteryKind) {
    switch (lotteryKind) {
        case data::kSSL: return 13;
        case data::kSSC: return 14;
        default: return 10;
    }
}

int historyIssueLength(int lotteryKind) { return historyRecordLength(lotteryKind) - 3; }

const std::string& drawType(std::string_view n) {
    if (numbers::IsGroup6(std::string(n))) return kGroup6;
    if (n.size() >= 3 && n[0] == n[1] && n[1] == n[2]) return kTriple;
    return kGroup3;
}

std::string resultCacheMarker(const std::string& versionText) { return versionText + "开始从这里开始"; }

std::string_view leadingGbkChars(std::string_view s, std::size_t maxChars) {
    std::size_t i = 0, chars = 0;
    while (i < s.size() && chars < maxChars) {
        auto lead = static_cast<unsigned char>(s[i]);
        if (lead >= 0x81 && lead <= 0xFE && i + 1 < s.size()) {
            auto trail = static_cast<unsigned char>(s[i + 1]);
            i += (trail >= 0x40 && trail <= 0xFE && trail != 0x7F) ? 2 : 1;
        } else {
            ++i;
        }
        ++chars;
    }
    return s.substr(0, i);
}

CacheFiles splitCacheFiles(const std::string& newTxt, const std::string& da1Txt, const std::string& marker) {
    CacheFiles out;
    std::size_t p = newTxt.find(marker);
    if (p == std::string::npos) return out;
    out.news = newTxt.substr(0, p);
    std::string_view behind = std::string_view(newTxt).substr(p + marker.size());
    out.lookupText.reserve(behind.size() + da1Txt.size());
    out.lookupText.append(leadingGbkChars(behind, kNewCacheLimitChars));
    out.lookupText.append(da1Txt);
    return out;
}

void ReloadHistoryList(Program& prog) {
    data::Session& s = prog.session;
    if (!s.historyReloadPending) return;
    forms::ListBox& list = data::HistoryList(prog.form1);
    list.clear();
    std::optional<fs::path> path = data::HistoryFilePath(s);
    s.historyText = path ? data::ReadHistoryText(s.lotteryKind, *path) : std::string();
    // Reading the file opens it for byte access, which leaves an empty file where none was.
    if (path && !platform::fileExists(*path)) platform::writeFileAtomic(*path, "");

    // The records go into the sorted list in one step, not one insertion at a time.
    std::vector<std::string> records = data::SplitRecords(s.historyText, data::RecordLength(s));
    prog.host.yield();
    std::stable_sort(records.begin(), records.end());
    const auto n = static_cast<long long>(records.size());
    list.setItems(std::move(records));
    data::HistoryCountLabel(prog.form1).setCaption(data::HistoryCountText(n));
    s.historyReloadPending = false;
    s.historyLoaded = true;
}

void RebuildHistoryGrid(Program& prog) {
    Rebuild c(prog);
    setEnabled(c.f, "Command3", 1, 3, false);
    c.s.historyLoaded = false;
    // The order is the program's: the later steps open once NEW.TXT holds the result of every
    // row, and DA1.TXT is written after the back-test of the newest row.
    fillRows(c);
    lookUpResults(c);
    rewriteNewTxt(c);
    data::SetLaterStepsEnabled(c.f, true);
    showNewestRow(c);
    rewriteDa1Txt(c);
    prog.host.message(kDoneMessage, forms::Buttons::OK, forms::Icon::Information);
    setEnabled(c.f, "Command3", 1, 3, true);
    c.guard.done();
}

void bindHistoryPage(Program& prog) {
    prog.session.hooks.reloadHistoryList = [&prog] { ReloadHistoryList(prog); };
    prog.session.hooks.rebuildHistoryGrid = [&prog] { RebuildHistoryGrid(prog); };
}

}  // namespace app
