/*
 * Helpers shared by the benchmarks: a host that declines every dialog, history text (made up for
 * SSC size or read from the shipped CSV files), a history grid filled from that text, and resident
 * memory figures from /proc. The history functions return flat strings of fixed-length records,
 * and fillHistoryGrid cuts them by recordLength. peakResidentKb reads the peak that
 * resetPeakResident restarts, so the two are called as a pair around the measured work.
 */
#include "support/bench_support.h"

#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>

#include "app/history_page.h"
#include "forms/form.h"
#include "forms/grid.h"

namespace benchsupport {

// Unloading at once makes any modal dialog return straight away.
void QuietHost::showModal(forms::Form& f) { f.unload(); }

// Each record is 14 digits: the 8-digit date, a 3-digit draw of the day and a 3-digit number. The
// reserve matches draws * 14.
std::string sscHistory(int draws) {
    std::string h;
    h.reserve(static_cast<std::size_t>(draws) * 14);
    std::mt19937 rng(7);
    int year = 2000, month = 1, day = 1, draw = 1;
    char buf[64];
    for (int i = 0; i < draws; ++i) {
        std::snprintf(buf, sizeof buf, "%04d%02d%02d%03d%03u", year, month, day, draw,
                      static_cast<unsigned>(rng() % 1000));
        h += buf;
        // Draw 121 rolls over to draw 1 of the next day, so i = 120 writes "20000102001" followed
        // by its number. Days roll at 28 and months at 12.
        if (++draw > 120) {
            draw = 1;
            if (++day > 28) {
                day = 1;
                if (++month > 12) {
                    month = 1;
                    ++year;
                }
            }
        }
    }
    return h;
}

namespace {

// The lines "issue,d1,d2,d3" of a shipped CSV, joined into records of issue and number.
std::string historyFromCsv(const char* name) {
    // If the file cannot be opened, every getline fails and the result is empty.
    std::ifstream in(std::string(FERNO_SOURCE_DIR) + "/install/" + name);
    std::string line, h;
    std::getline(in, line);  // the column names
    while (std::getline(in, line)) {
        std::string record;
        // Only digits are kept, so "2002001,1,2,3" becomes "2002001123". Lines that do not come
        // out at exactly 10 digits are dropped.
        for (char c : line)
            if (c >= '0' && c <= '9') record += c;
        if (record.size() == 10) h += record;
    }
    return h;
}

}  // namespace

std::string shipped3dHistory() { return historyFromCsv("fc3d-history.csv"); }
std::string shippedP3History() { return historyFromCsv("pl3-history.csv"); }

void fillHistoryGrid(forms::Grid& grid, const std::string& historyText, int recordLength) {
    // A trailing partial record is ignored. The extra row holds the header.
    const int records = static_cast<int>(historyText.size()) / recordLength;
    grid.beginUpdate();
    grid.setCols(5);
    grid.setRows(records + 1);
    grid.setText(0, 0, "序号");
    grid.setText(0, 1, "期号");
    grid.setText(0, 2, "开奖号");
    grid.setText(0, 3, "大底成绩");
    grid.setText(0, 4, "类型");
    for (int r = 0; r < records; ++r) {
        std::string_view record(historyText.data() + static_cast<std::size_t>(r) * recordLength, recordLength);
        std::string_view number = record.substr(recordLength - 3);
        grid.setText(r + 1, 0, std::to_string(r + 1));
        grid.setText(r + 1, 1, std::string(record.substr(0, recordLength - 3)));
        grid.setText(r + 1, 2, std::string(number));
        grid.setText(r + 1, 4, app::drawType(number));
    }
    grid.endUpdate();
}

namespace {

// A value in KiB of /proc/self/status, by its key ("VmRSS:").
long statusKb(const std::string& wanted) {
    // Reads whitespace-separated tokens; a matching key is followed by its value in KiB. If the
    // file is unreadable or the key is absent, the result is 0.
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == wanted) {
            status >> value;
            return value;
        }
        // Skips the rest of a non-matching line, so only the first token of each line is compared
        // as a key.
        status.ignore(1 << 20, '\n');
    }
    return 0;
}

}  // namespace

long residentKb() { return statusKb("VmRSS:"); }

// VmHWM is the peak resident size, which resetPeakResident restarts.
long peakResidentKb() { return statusKb("VmHWM:"); }

void resetPeakResident() {
    std::ofstream("/proc/self/clear_refs") << "5";  // 5: the peak resident size starts again
}

}  // namespace benchsupport
