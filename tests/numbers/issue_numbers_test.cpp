/*
 * Tests the issue-number arithmetic of numbers. AdvanceIssue moves an issue text forward by n−1
 * issues under the calendar of its kind, and IssuePlusOne adds one to a text made only of digits.
 * Each case is written out in a table and checked in a loop.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "numbers/issue_numbers.h"

using numbers::AdvanceIssue;
using numbers::IssuePlusOne;

TEST(AdvanceIssue, CalendarRules) {
    struct Case {
        const char* issue;
        int n;
        int kind;
        int perYear;
        const char* want;
    };
    // Moving by n−1 issues, n of 1 or less changes nothing except that a "-" is removed. Kinds 0
    // and 1 roll over to issue 001 after perYear, and a perYear below 300 counts as 358. Kind 2
    // rolls over to the next calendar day after draw 23, and kind 5 after draw 120, with Gregorian
    // leap days. Kinds 3 and 4 give an empty text. Example: "2020357" with n 4 moves three issues,
    // to 2020358, 2021001 and then 2021002.
    for (auto c : std::vector<Case>{
             {"2020357", 2, 0, 358, "2020358"},
             {"2020358", 2, 1, 358, "2021001"},
             {"2020099", 2, 0, 358, "2020100"},
             {"2020009", 2, 1, 358, "2020010"},
             {"2020358", 2, 0, 100, "2021001"},  // below 300 stands for 358
             {"2020358", 2, 0, 299, "2021001"},
             {"2020300", 2, 0, 300, "2021001"},  // 300 is a limit itself
             {"2020358", 2, 1, 365, "2020359"},
             {"2020365", 2, 0, 365, "2021001"},
             {"2020-358", 2, 0, 358, "2021001"},
             {"2020-358", 1, 1, 358, "2020358"},  // no step, the "-" removed
             {"2020358", 0, 0, 358, "2020358"},
             {"2020358", -3, 0, 358, "2020358"},
             {"2020357", 4, 0, 358, "2021002"},
             {"2020357", 362, 0, 358, "2022002"},  // two roll-overs
             {"2020012205", 2, 2, 358, "2020012206"},
             {"2020010522", 2, 2, 358, "2020010523"},
             {"2020010523", 2, 2, 358, "2020010601"},
             {"2020013123", 2, 2, 358, "2020020101"},
             {"2020022823", 2, 2, 358, "2020022901"},
             {"2019022823", 2, 2, 358, "2019030101"},
             {"2100022823", 2, 2, 358, "2100030101"},  // no leap day in a century year
             {"2000022823", 2, 2, 358, "2000022901"},  // but in one divisible by 400
             {"2019123123", 2, 2, 358, "2020010101"},
             {"2020-01-05-23", 2, 2, 358, "2020010601"},
             {"2020010523", 25, 2, 358, "2020010701"},  // roll-over, 23 draws of 6 January, roll-over
             {"20200105119", 2, 5, 358, "20200105120"},
             {"20200105120", 2, 5, 358, "20200106001"},
             {"20200105009", 2, 5, 358, "20200105010"},
             {"20201231120", 2, 5, 358, "20210101001"},
             {"20200105120", 1, 5, 358, "20200105120"},
             {"2020358", 2, 3, 358, ""},
             {"2020358", 2, 4, 358, ""},
         }) {
        EXPECT_EQ(AdvanceIssue(c.issue, c.n, c.kind, c.perYear), c.want)
            << c.issue << " n " << c.n << " kind " << c.kind << " perYear " << c.perYear;
    }
}

TEST(AdvanceIssue, ShortTextsDoNotBreak) {
    // Texts too short to hold a year must not throw; the result is not checked.
    for (const char* issue : {"", "1", "20", "-"})
        for (int kind : {0, 2, 5}) EXPECT_NO_THROW(AdvanceIssue(issue, 3, kind, 358)) << issue;
}

TEST(IssuePlusOne, PlainIncrementOfDigitsOnly) {
    struct Case {
        const char* what;
        const char* issue;
        const char* want;
    };
    // Any number of digits is carried as text, leading zeros are dropped, and any character other
    // than a digit, including a blank or a sign, gives an empty result.
    const Case cases[] = {
        {"no change of year", "2010358", "2010359"},
        {"SSL issue", "2010010123", "2010010124"},
        {"SSC issue, whatever the draws of a day", "20100101120", "20100101121"},
        {"a carry runs to a new first digit", "9999999", "10000000"},
        {"twenty digits do not overflow", "99999999999999999999", "100000000000000000000"},
        {"leading zeros are dropped as by a number", "0099", "100"},
        {"zero", "0", "1"},
        {"empty", "", ""},
        {"header text", "期号", ""},
        {"a blank is not a digit", " 2010358", ""},
        {"a sign is not a digit", "-5", ""},
        {"a trailing letter", "2010358a", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(IssuePlusOne(c.issue), c.want);
    }
}
