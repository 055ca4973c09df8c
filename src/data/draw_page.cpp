/*
 * Builds the pending draws from the draw page. DownloadDrawPage makes the address from a server
 * base and the deciphered page path, takes the newest known issue from the last history record and
 * fetches the page into te5 with the busy state set. ParseDrawPage then reads te5 as GBK and
 * passes the text to FindPendingDraws. That function indexes every digit run of issue length on
 * the page and walks issue numbers forward from the last known one, reading three digits behind
 * each. The rows go into W21F5MSFV(1), and a local destructor undoes the busy state on every way
 * out of DownloadDrawPage.
 */
#include "data/draw_page.h"

#include <unordered_map>

#include "data/draw_entry.h"
#include "data/settings.h"
#include "numbers/issue_numbers.h"
#include "numbers/text_cipher.h"
#include "platform/files.h"
#include "platform/gbk.h"

namespace data {

namespace {

// Both limits count over the whole walk: misses are never reset by a found issue, so 1001 misses
// in all end it, consecutive or not.
constexpr int kMaxIssues = 9999;
constexpr int kMaxMisses = 1000;
constexpr int kFieldWindow = 20;  // characters after an issue that may hold its draw
constexpr int kPerYear = 358;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The first place of every digit run of the given length that has no digit on either side:
// the run's text -> the byte offset just behind it.
std::unordered_map<std::string, std::size_t> issuePlaces(const std::string& page, std::size_t length) {
    std::unordered_map<std::string, std::size_t> places;
    std::size_t i = 0, n = page.size();
    while (i < n) {
        if (!isDigit(page[i])) {
            ++i;
            continue;
        }
        std::size_t start = i;
        while (i < n && isDigit(page[i])) ++i;
        if (i - start == length) places.emplace(page.substr(start, length), i);
    }
    return places;
}

// The next UTF-8 character of s from byte p (an invalid byte counts as one character).
std::string nextChar(const std::string& s, std::size_t& p) {
    auto c = static_cast<unsigned char>(s[p]);
    // The length comes from the lead byte: 0xxxxxxx gives 1, 110xxxxx 2, 1110xxxx 3 and 11110xxx
    // 4. A stray continuation byte or other invalid byte gives 1.
    std::size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    // A sequence cut off at the end of the text counts as one byte, so p always moves on and never
    // passes the size.
    if (p + len > s.size()) len = 1;
    std::string ch = s.substr(p, len);
    p += len;
    return ch;
}

// The field of a found issue: within the characters behind it, the last three walked before
// the first "#", or all of them when no "#" comes.
std::vector<std::string> drawField(const std::string& page, std::size_t from) {
    std::vector<std::string> walked;
    std::size_t p = from;
    // The window is counted in characters, not bytes, and it ends early at the end of the text.
    for (int k = 0; k < kFieldWindow && p < page.size(); ++k) {
        std::string ch = nextChar(page, p);
        if (ch == "#") {
            // Example: behind the issue come " ", "1", "2", "3" and then "#". Four characters were
            // walked, and the last three, "1", "2" and "3", are kept.
            if (walked.size() > 3) walked.erase(walked.begin(), walked.end() - 3);
            return walked;
        }
        walked.push_back(std::move(ch));
    }
    // With no "#" in the window, a field of exactly three characters arises only when the text
    // ends three characters after the issue.
    return walked;
}

forms::Grid* grid(const forms::Form& f, int index) {
    forms::Control* c = f.find("W21F5MSFV", index);
    // Null when the control is missing or is not a grid.
    return c && c->kind() == forms::Kind::Grid ? static_cast<forms::Grid*>(c) : nullptr;
}

}  // namespace

int IssueLength(int lotteryKind) {
    switch (lotteryKind) {
        case kSSL: return 10;
        case kSSC: return 11;
        // Any other kind, 3D among them, takes 7.
        default: return 7;
    }
}

std::vector<PendingDraw> FindPendingDraws(const std::string& page, const std::string& last, int lotteryKind) {
    std::vector<PendingDraw> found;
    if (last.empty()) return found;  // no newest draw to walk from
    const auto places = issuePlaces(page, static_cast<std::size_t>(IssueLength(lotteryKind)));
    std::string issue = last;
    int misses = 0;
    for (int i = 0; i < kMaxIssues; ++i) {
        // Each step advances from the previous issue, found or not, so an issue missing from the
        // page is stepped over.
        issue = numbers::AdvanceIssue(issue, 2, lotteryKind, kPerYear);
        auto it = places.find(issue);
        if (it == places.end()) {
            if (++misses > kMaxMisses) break;
            continue;
        }
        std::vector<std::string> field = drawField(page, it->second);
        // A full-width digit takes three bytes in UTF-8, so it fails the one-byte test.
        bool draw = field.size() == 3;
        for (const auto& ch : field) draw = draw && ch.size() == 1 && isDigit(ch[0]);
        // The first found issue with a bad field ends the walk; the draws found before it are
        // kept.
        if (!draw) break;
        found.push_back({issue, field[0] + field[1] + field[2]});
    }
    return found;
}

void EmptyGrid(forms::Grid& g) {
    g.clear();
    g.setRows(1);
}

void ParseDrawPage(forms::Form& form1, const std::filesystem::path& pageFile, const std::string& last,
                   int lotteryKind) {
    std::string page;
    // A file of 20 bytes or less leaves the page empty. The walk then only misses and finds no
    // draws, yet the grid below is still emptied.
    if (platform::fileLength(pageFile) > 20) page = platform::fromGbk(platform::readFileOrEmpty(pageFile));
    forms::Grid* g = grid(form1, 1);
    // Without that grid nothing is changed.
    if (!g) return;
    EmptyGrid(*g);
    // The issue and the number need two columns.
    if (g->cols() < 2) g->setCols(2);
    std::vector<PendingDraw> draws = FindPendingDraws(page, last, lotteryKind);
    g->beginUpdate();
    for (std::size_t r = 0; r < draws.size(); ++r) {
        int row = static_cast<int>(r);
        g->setText(row, 0, draws[r].issue);
        g->setText(row, 1, draws[r].number);
        // The rows stay one ahead of the filled ones: with two draws, rows 0 and 1 are filled and
        // the count becomes 3, an empty last row.
        g->setRows(row + 2);
    }
    g->endUpdate();
}

void DownloadDrawPage(DownloadService& downloads, int serverIndex) {
    forms::Form& f = downloads.form1();
    Session& s = downloads.session();

    // Any other server index gives an empty base, so the address is the page path alone. Index 2
    // reads entry kServerBaseUrl1 + 1.
    std::string base = serverIndex >= 1 && serverIndex <= 3 ? s.settings[kServerBaseUrl1 - 1 + serverIndex] : "";
    // Deciphers with false, the reverse of the true direction with which ShippedSettings stored
    // the path under the same key.
    std::string address = base + numbers::BlowfishText(s.settings[kDrawPagePath], DrawPageKey(s.settings), false);
    for (int i = 1; i <= 3; ++i)
        if (forms::Grid* g = grid(f, i)) EmptyGrid(*g);

    std::string last;
    if (f.has("MEUPDATALIST1")) {
        const auto& list = HistoryList(f);
        // The newest known issue is the issue-length prefix of the last list item. An empty list
        // leaves last empty, and then no draws are found.
        if (list.listCount() > 0)
            last = list.item(list.listCount() - 1).substr(0, static_cast<std::size_t>(IssueLength(s.lotteryKind)));
    }

    auto* bar = f.find("XPPRT1");
    auto* timer = f.find("Timer3");
    const std::filesystem::path te5 = s.dataFolder / kDrawPageWorkFile;
    // Whatever happens below, the busy state ends, the window comes back and te5 goes.
    struct BusyState {
        forms::Form& f;
        Session& s;
        forms::Control* bar;
        forms::Control* timer;
        std::filesystem::path te5;
        // Removal reports through an error_code, so a te5 that cannot be removed raises no
        // exception from the destructor.
        ~BusyState() {
            s.downloadBusy = false;
            if (bar) static_cast<forms::ProgressBar*>(bar)->setValue(100);
            f.setEnabled(true);
            if (timer) timer->setEnabled(false);
            std::error_code ec;
            std::filesystem::remove(te5, ec);
        }
    } busy{f, s, bar && bar->kind() == forms::Kind::ProgressBar ? bar : nullptr, timer, te5};

    s.downloadBusy = true;
    if (busy.bar) static_cast<forms::ProgressBar*>(busy.bar)->setValue(1);
    if (timer) timer->setEnabled(true);
    // te5 exists, empty, before the download starts.
    platform::writeFileAtomic(te5, std::string());
    f.setEnabled(false);
    // The address is also sent as the referer. The result is not checked: the page file is parsed
    // either way.
    downloads.DownloadUrlToFile(address, address, s.dataFolder, kDrawPageWorkFile, kPageCap);
    ParseDrawPage(f, te5, last, s.lotteryKind);
}

}  // namespace data
