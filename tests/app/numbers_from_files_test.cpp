// Numbers read from files (settings entries, a downloaded settings file, the draw page) that are
// not finite or fit no integer: every reader takes them as the entry's missing value.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/startup.h"
#include "data/draw_page.h"
#include "data/history_file.h"
#include "data/settings.h"
#include "numbers/issue_numbers.h"
#include "platform/vb.h"

namespace {

// A session whose settings hold only the record length entry, with the value returned as text so
// it fits the shared Case table.
std::string recordLength(const std::string& entry) {
    data::Session s;
    s.settings[data::kRecordLength] = entry;
    return std::to_string(data::RecordLength(s));
}

// Joins each pending draw as "issue=number " and returns an empty string when none are found.
std::string pendingDraws(const std::string& page, const std::string& last, int kind) {
    std::string out;
    for (const auto& d : data::FindPendingDraws(page, last, kind)) out += d.issue + "=" + d.number + " ";
    return out;
}

// Each read runs inside the loop under SCOPED_TRACE, so a throw or mismatch names its case. The
// missing value is 1 for a start count and 0 for record length, number text and digit count.
TEST(NumbersFromFiles, OutOfRangeOrNonFiniteReadAsTheMissingValue) {
    struct Case {
        const char* what;
        std::function<std::string()> read;
        std::string want;
    };
    // More hexadecimal digits than any integer type holds.
    const std::string longHex = "&HFFFFFFFFFFFFFFFFF";
    for (const Case& c : std::vector<Case>{
             {"start count 1D999 (Val reads D as an exponent)", [] { return app::nextStartCount("1D999"); }, "1"},
             {"start count of a long hexadecimal", [&] { return app::nextStartCount(longHex); }, "1"},
             {"the text of an infinite value", [] { return platform::NumberText(-HUGE_VAL); }, "0"},
             {"record length -1D300", [] { return recordLength("-1D300"); }, "0"},
             {"record length 1D300", [] { return recordLength("1D300"); }, "0"},
             {"record length -1D999", [] { return recordLength("-1D999"); }, "0"},
             {"record length of a long hexadecimal", [&] { return recordLength(longHex); }, "0"},
             {"digit count of a long hexadecimal",
              [&] {
                  // A settings table holding only the year-digit entry, read back through
                  // EntryNumber and shown as number text.
                  data::SettingsTable t;
                  t[data::kYearDigits] = longHex;
                  return platform::NumberText(data::EntryNumber(t, data::kYearDigits));
              },
              "0"},
             {"3D: a year too large for an integer turns into year 1",
              [] { return numbers::AdvanceIssue("2e20358", 2, data::kD3, 358); }, "1001"},
             {"SSC: the draw page's last issue 2e200800300",
              [] { return pendingDraws("00000801001 123#", "2e200800300", data::kSSC); }, "00000801001=123 "},
             {"SSL: the same issue", [] { return pendingDraws("0000080101 456#", "2e20080030", data::kSSL); },
              "0000080101=456 "},
         }) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.read(), c.want);
    }
}

}  // namespace
