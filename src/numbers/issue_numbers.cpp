/*
 * Issue texts are handled as fixed-width digit fields. AdvanceIssue removes the dashes, then steps
 * the draw counter once per draw. For years it rolls over to draw 001 of the next year; for days
 * it moves the date with nextDay, which uses Gregorian month lengths. valueOf, padded and part
 * read and write the fields. IssuePlusOne is a plain decimal increment with carry and knows
 * nothing of calendars.
 */
#include "numbers/issue_numbers.h"

#include <algorithm>
#include <string_view>

#include "platform/vb.h"

namespace numbers {

namespace {

// The value of the digits of a part of an issue text (a non-number, or one too large for an
// integer such as "2e20", reads as 0). The parts are at most four characters long.
long valueOf(std::string_view s) { return static_cast<long>(platform::WholePart(platform::Val(std::string(s)))); }

// Zeros are added only up to width, and a longer value stays whole: padded(7, 3) gives "007",
// padded(1234, 3) gives "1234".
std::string padded(long v, std::size_t width) {
    std::string s = std::to_string(v);
    if (s.size() < width) s.insert(0, width - s.size(), '0');
    return s;
}

// 2024 and 2000 are leap years; 1900 is not.
bool leapYear(long y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(long y, long m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A month outside 1 to 12, such as one read as 0 from a short text, counts 31 days, so days is
    // never indexed out of range.
    if (m < 1 || m > 12) return 31;
    return m == 2 && leapYear(y) ? 29 : days[m - 1];
}

struct Date {
    long year, month, day;
};

Date nextDay(Date d) {
    // With day at its month's end, 20231231 becomes 20240101, and 20240228 becomes 20240229.
    if (++d.day > daysInMonth(d.year, d.month)) {
        d.day = 1;
        if (++d.month > 12) {
            d.month = 1;
            ++d.year;
        }
    }
    return d;
}

std::string dateText(const Date& d) { return padded(d.year, 4) + padded(d.month, 2) + padded(d.day, 2); }

std::string_view part(std::string_view s, std::size_t from, std::size_t len) {
    // A start at or past the end gives an empty field instead of letting substr throw; substr
    // itself shortens a field that runs past the end.
    return from < s.size() ? s.substr(from, len) : std::string_view();
}

}  // namespace

std::string AdvanceIssue(const std::string& issue, int n, int kind, int perYear) {
    std::string text = issue;
    text.erase(std::remove(text.begin(), text.end(), '-'), text.end());
    if (perYear < 300) perYear = 358;
    const long steps = n > 1 ? n - 1L : 0L;

    if (kind == 0 || kind == 1) {
        std::string year(part(text, 0, 4));
        // For "2010358" the year is "2010" and the draw "358"; a text under three characters is
        // the draw whole.
        std::string draw(text.size() >= 3 ? text.substr(text.size() - 3) : text);
        for (long i = 0; i < steps; ++i) {
            long next = valueOf(draw) + 1;
            // With perYear 358, draw 358 gives 359 > 358, so "2010358" becomes "2011001"; the year
            // is rewritten unpadded.
            if (next > perYear) {
                year = std::to_string(valueOf(year) + 1);
                draw = "001";
            } else {
                draw = padded(next, 3);
            }
        }
        return year + draw;
    }
    if (kind != 2 && kind != 5) return {};

    const long perDay = kind == 2 ? 23 : 120;
    const std::size_t width = kind == 2 ? 2 : 3;
    std::string date(part(text, 0, 8));
    std::string draw(part(text, 8, width));
    if (steps == 0) return date + draw;
    Date d{valueOf(part(date, 0, 4)), valueOf(part(date, 4, 2)), valueOf(part(date, 6, 2))};
    long current = valueOf(draw);
    // The date is only rebuilt after a day change, so otherwise its original eight characters are
    // kept.
    bool rolled = false;
    for (long i = 0; i < steps; ++i) {
        // For kind 2 with "2024022823" and n = 2, 23 + 1 > 23 moves to 20240229 and draw 1, giving
        // "2024022901".
        if (current + 1 > perDay) {
            d = nextDay(d);
            rolled = true;
            current = 1;
        } else {
            ++current;
        }
    }
    return (rolled ? dateText(d) : date) + padded(current, width);
}

std::string IssuePlusOne(const std::string& issue) {
    if (issue.empty() || issue.find_first_not_of("0123456789") != std::string::npos) return {};
    // Leading zeros are stripped, but the last character is always kept, so "000" becomes "0" and
    // then "1".
    std::string out = issue.substr(std::min(issue.find_first_not_of('0'), issue.size() - 1));
    for (std::size_t i = out.size(); i-- > 0;) {
        if (out[i] != '9') {
            ++out[i];
            return out;
        }
        out[i] = '0';
    }
    // Only an all-nines text reaches here, now all zeros: "999" gives "1000".
    return "1" + out;
}

}  // namespace numbers
