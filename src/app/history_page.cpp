#include "app/history_page.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "app/program.h"
#include "data/draw_entry.h"
#include "data/history_file.h"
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

bool isDigit(char c) { return c >= '0' && c <= '9'; }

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

ResultCacheLookup::ResultCacheLookup(std::string text, int keyLength)
    : text_(std::move(text)), keyLength_(keyLength) {
    if (keyLength_ < 1 || keyLength_ > 18) return;
    const auto len = static_cast<std::size_t>(keyLength_);
    std::uint64_t top = 1;  // 10^(L-1): keeps the last L digits of a run
    for (int i = 1; i < keyLength_; ++i) top *= 10;
    std::size_t capacity = 64;
    while (capacity < 2 * (text_.size() / (len + 3) + 1)) capacity *= 2;
    slots_.assign(capacity, 0);
    // Every window of L digits inside a run of digits is an occurrence; the first one wins.
    const std::size_t n = text_.size();
    std::size_t i = 0;
    while (i < n) {
        if (!isDigit(text_[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < n && isDigit(text_[i])) ++i;
        if (i - start < len) continue;
        std::uint64_t v = 0;
        for (std::size_t j = start; j < start + len; ++j) v = v * 10 + static_cast<std::uint64_t>(text_[j] - '0');
        for (std::size_t end = start + len;; ++end) {
            insertFirst(v, end < n && text_[end] == 'A');
            if (end == i) break;
            v = (v % top) * 10 + static_cast<std::uint64_t>(text_[end] - '0');
        }
    }
}

std::size_t ResultCacheLookup::slotOf(std::uint64_t value) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t s = static_cast<std::size_t>((value * 0x9E3779B97F4A7C15ull) >> 20) & mask;
    while (slots_[s] != 0 && (slots_[s] & ~kHitBit) != value + 1) s = (s + 1) & mask;
    return s;
}

void ResultCacheLookup::insertFirst(std::uint64_t value, bool hit) {
    std::size_t s = slotOf(value);
    if (slots_[s] != 0) return;  // seen before: the first occurrence stands
    slots_[s] = (value + 1) | (hit ? kHitBit : 0);
    if (++count_ * 2 > slots_.size()) grow();
}

void ResultCacheLookup::grow() {
    std::vector<std::uint64_t> old(slots_.size() * 2, 0);
    old.swap(slots_);
    for (std::uint64_t slot : old)
        if (slot != 0) slots_[slotOf((slot & ~kHitBit) - 1)] = slot;
}

std::optional<bool> ResultCacheLookup::find(std::string_view key) const {
    if (key.empty()) return std::nullopt;
    if (static_cast<int>(key.size()) == keyLength_ && !slots_.empty()) {
        std::uint64_t v = 0;
        bool digits = true;
        for (char c : key) {
            if (!isDigit(c)) {
                digits = false;
                break;
            }
            v = v * 10 + static_cast<std::uint64_t>(c - '0');
        }
        if (digits) {
            std::uint64_t slot = slots_[slotOf(v)];
            if (slot == 0) return std::nullopt;
            return (slot & kHitBit) != 0;
        }
    }
    // A key of another length (a short last record) is searched in the text itself.
    std::size_t q = text_.find(key);
    if (q == std::string::npos) return std::nullopt;
    std::size_t behind = q + key.size();
    return behind < text_.size() && text_[behind] == 'A';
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

namespace {

// Steps 2 to 5: the header and every record's number, issue, drawn number and type.
int fillRows(Program& prog, forms::Grid& grid) {
    forms::Form& f = prog.form1;
    const data::Session& s = prog.session;
    const int L = historyRecordLength(s.lotteryKind);
    const auto issueLen = static_cast<std::size_t>(historyIssueLength(s.lotteryKind));
    const std::string& history = s.historyText;
    const int rows = static_cast<int>(
        platform::RoundHalfEvenInt(static_cast<double>(history.size()) / L + 1));

    grid.clear();
    for (int c = 0; c < 5; ++c) grid.setText(0, c, kHeaders[c]);
    setEnabled(f, "Command1", 2, 13, false);
    grid.setRows(rows);

    const bool ssl = s.lotteryKind == data::kSSL;
    const std::vector<std::string> times = ssl ? drawTimes(f) : std::vector<std::string>{};
    int r = 1;
    for (std::size_t pos = 0; pos < history.size() && r < rows; pos += static_cast<std::size_t>(L), ++r) {
        std::string_view rec = std::string_view(history).substr(pos, static_cast<std::size_t>(L));
        std::string_view issue = rec.substr(0, issueLen);
        std::string_view number = rec.size() > 3 ? rec.substr(rec.size() - 3) : rec;
        grid.setText(r, 0, ssl ? sslRowLabel(r, issue, times) : std::to_string(r));
        grid.setText(r, 1, std::string(issue));
        grid.setText(r, 2, std::string(number));
        grid.setText(r, 4, drawType(number));
    }
    return rows;
}

// Step 6: NEW.TXT behind its marker, then DA1.TXT (created empty when missing).
ResultCacheLookup readCaches(Program& prog, const std::string& marker) {
    const data::Session& s = prog.session;
    const fs::path da1Path = s.dataFolder / "DA1.TXT";
    std::optional<std::string> da1 = platform::readFile(da1Path);
    if (!da1 && !platform::fileExists(da1Path)) platform::writeFileAtomic(da1Path, "");
    CacheFiles cache = splitCacheFiles(platform::readFileOrEmpty(s.dataFolder / "NEW.TXT"), da1.value_or(""), marker);
    if (cache.news) prog.resultCacheNews = *cache.news;
    return ResultCacheLookup(std::move(cache.lookupText), historyRecordLength(s.lotteryKind));
}

// Rows of a 组六 or 组三 draw that no cache knows go to the base prediction: to its parallel pass
// when it has one, else one row at a time through BacktestHistoryRow. False when no base
// prediction is registered: those rows' results stay unknown.
bool computeMissingRows(Program& prog, forms::Grid& grid, const std::vector<int>& missing) {
    const data::Hooks& hooks = prog.session.hooks;
    if (missing.empty()) return true;
    if (hooks.baseHitRows) {
        for (int r : hooks.baseHitRows(missing)) grid.setText(r, 3, kHit);
        return true;
    }
    bool known = true;
    for (int r : missing) {
        grid.setRow(r);
        if (!backtestCurrentRow(prog)) known = false;
    }
    return known;
}

// Step 7: column 3 of every row, from the caches or computed; a triple shows its type.
bool lookUpResults(Program& prog, forms::Grid& grid, int rows, const ResultCacheLookup& lookup) {
    std::vector<int> missing;
    std::string key;
    for (int r = 1; r < rows; ++r) {
        const std::string& type = grid.text(r, 4);
        if (type == kGroup3 || type == kGroup6) {
            key.assign(grid.text(r, 1)).append(grid.text(r, 2));
            if (std::optional<bool> hit = lookup.find(key)) grid.setText(r, 3, *hit ? kHit : std::string());
            else missing.push_back(r);
        } else {
            grid.setText(r, 3, type);
        }
    }
    return computeMissingRows(prog, grid, missing);
}

// Step 8: one record per row, "A" where the base held the draw.
std::string cacheRecords(const forms::Grid& grid, int rows, int L) {
    std::string records;
    records.reserve(static_cast<std::size_t>(rows) * static_cast<std::size_t>(L + 3));
    for (int r = 1; r < rows; ++r) {
        records.append(grid.text(r, 1)).append(grid.text(r, 2));
        records.push_back(grid.text(r, 3) == kHit ? 'A' : 'B');
        records.append("::");
    }
    return records;
}

// Steps 11 and 12: the result panel shows the base of the newest issue; an empty history has no
// row for it.
void showNewestRow(Program& prog, forms::Grid& grid, int rows) {
    if (rows > 1) {
        grid.setRow(rows - 1);
        grid.setTopRow(rows - 1);
        backtestCurrentRow(prog);
    }
    numbers::SetUndoCounter(prog.form1, prog.session.undo, 1);
}

}  // namespace

void RebuildHistoryGrid(Program& prog) {
    forms::Form& f = prog.form1;
    data::Session& s = prog.session;
    auto& grid = f.get<forms::Grid>("msf");
    RebuildGuard guard(f, grid);
    setEnabled(f, "Command3", 1, 3, false);
    s.historyLoaded = false;

    guard.beginBatch();
    const int rows = fillRows(prog, grid);
    const std::string marker = platform::toGbk(resultCacheMarker(s.versionText));
    const ResultCacheLookup lookup = readCaches(prog, marker);
    // Without a base prediction the rows it would compute have no known result; the caches then
    // stay as they are, so that no unknown result is stored as a miss.
    const bool resultsKnown = lookUpResults(prog, grid, rows, lookup);
    guard.endBatch();

    const std::string records = cacheRecords(grid, rows, historyRecordLength(s.lotteryKind));
    if (resultsKnown)
        platform::writeFileAtomic(s.dataFolder / "NEW.TXT", prog.resultCacheNews + marker + records + "\r\n" +
                                                               platform::toGbk(kResultCacheEndLine) + "\r\n");
    setEnabled(f, "Command1", 2, 13, true);
    showNewestRow(prog, grid, rows);
    if (resultsKnown) platform::writeFileAtomic(s.dataFolder / "DA1.TXT", marker + records + "\r\n");
    prog.host.message(kDoneMessage, forms::Buttons::OK, forms::Icon::Information);
    setEnabled(f, "Command3", 1, 3, true);
    guard.done();
}

void bindHistoryPage(Program& prog) {
    prog.session.hooks.reloadHistoryList = [&prog] { ReloadHistoryList(prog); };
    prog.session.hooks.rebuildHistoryGrid = [&prog] { RebuildHistoryGrid(prog); };
}

}  // namespace app
