/*
 * Checks how draw results are taken from a downloaded page. FindPendingDraws walks the issue
 * numbers that follow the last stored one and takes the digits found after each. ParseDrawPage
 * reads a GBK file and writes those draws into the W21F5MSFV grid with index 1 of a form. The
 * table cases set out the rules for issue order per game, for misses and for what counts as a
 * number. The grid test covers row counts, clearing of old rows and the empty-page limit.
 */
#include "data/draw_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data_fixture.h"
#include "forms/form.h"
#include "platform/gbk.h"

using namespace data;

namespace {

// Flattens the draws to "issue=number " with a trailing blank after each, so no draws give the
// empty string and each case compares a single string.
std::string rows(const std::vector<PendingDraw>& draws) {
    std::string out;
    for (const auto& d : draws) out += d.issue + "=" + d.number + " ";
    return out;
}

}  // namespace

TEST(FindPendingDraws, WalksTheIssuesAfterTheLastKnownOne) {
    struct Case {
        const char* what;
        std::string page;
        const char* last;
        int kind;
        const char* want;
    };
    // Two draws between unrelated text. Three cases reuse it with different last issues, and an
    // empty last issue gives no draws at all.
    const std::string two = "开奖公告 2007051:892# 2007052:951# 其他";
    // Each case gives the page, the last known issue, the game and the expected rows. For 3D and
    // P3 a year has 358 draws, so 2020357 goes on to 2020358 and then 2021001. A missing issue
    // such as 2007052 is one miss and the walk goes on. Two digits after a colon or blank end the
    // walk rather than being skipped.
    for (const Case& c : std::vector<Case>{
             {"two draws", two, "2007050", kD3, "2007051=892 2007052=951 "},
             {"nothing after the last", two, "2007052", kD3, ""},
             {"no history: nothing to walk from", two, "", kD3, ""},
             {"the year turns after draw 358", "2020358 123# 2021001 456# 2021002 789#", "2020357", kP3,
              "2020358=123 2021001=456 2021002=789 "},
             {"a 359th draw of a year is never tried", "2020358 123# 2020359 000# 2021001 456#", "2020357", kD3,
              "2020358=123 2021001=456 "},
             {"a gap costs one miss", "2007051:892# 2007053:111#", "2007050", kD3, "2007051=892 2007053=111 "},
             {"only the first place of an issue counts", "2007051:892# 2007051:000#", "2007050", kD3, "2007051=892 "},
             {"text between issue and digits", "2007051 开奖号码 892#", "2007050", kD3, "2007051=892 "},
             {"no # takes the window of 20 characters", "2007051 892", "2007050", kD3, ""},
             {"a colon before two digits ends the walk", "2007051:892# 2007052:89# 2007053:111#", "2007050", kD3,
              "2007051=892 "},
             {"a blank before two digits ends the walk", "2007051:892# 2007052 89# 2007053:111#", "2007050", kD3,
              "2007051=892 "},
             {"three characters that are not digits end it", "2007051:892# 2007052:8a9# 2007053:111#", "2007050", kD3,
              "2007051=892 "},
             {"full-width digits are not digits", "2007051:８９２#", "2007050", kD3, ""},
             {"more than 20 characters before # end it", "2007051:892# 2007052 ..................... 951#", "2007050",
              kD3, "2007051=892 "},
             {"an issue inside a longer digit run is no issue", "12007051:892# 20070511:000#", "2007050", kD3, ""},
             {"an issue right before digits is no issue", "200705189#", "2007050", kD3, ""},
             {"SSL: the day turns after draw 23", "2020010523 111# 2020010601 222#", "2020010522", kSSL,
              "2020010523=111 2020010601=222 "},
             {"SSC: three digits of the draw", "20200225023 456# 20200225024 789#", "20200225022", kSSC,
              "20200225023=456 20200225024=789 "},
         }) {
        EXPECT_EQ(rows(FindPendingDraws(c.page, c.last, c.kind)), c.want) << c.what;
    }
}

TEST(FindPendingDraws, EndsAfterTheThousandthMissOfTheWholeWalk) {
    // After 2007051: 307 misses to the end of 2007, 358 in 2008 and 299 in 2009 before 2009300
    // (964); 36 more up to 2009336 make exactly 1000, which still goes on to 2009337; 2009338 is
    // the 1001st miss and ends the walk before 2009339.
    std::string page = "2007051:111# 2009300:222# 2009337:333# 2009339:444#";
    // 2009339 is on the page but left out, because the miss count runs over the whole walk and is
    // not reset by each draw found.
    EXPECT_EQ(rows(FindPendingDraws(page, "2007050", kD3)), "2007051=111 2009300=222 2009337=333 ");
}

TEST(ParseDrawPage, FillsThePendingGridFromAGbkFile) {
    data_test::DataFolder d;
    forms::Form form("Form1");
    // Three grids share the name W21F5MSFV with indices 1 to 3, and only index 1 is expected to
    // change.
    for (int i = 1; i <= 3; ++i) {
        auto& g = form.add<forms::Grid>("W21F5MSFV", i);
        g.setFixedRows(0);
        g.setFixedCols(0);
        g.setRows(1);
    }
    auto& grid = form.get<forms::Grid>("W21F5MSFV", 1);
    // Five rows with text in row 3 check that the parse resizes the grid and drops old rows
    // instead of only overwriting the top ones.
    grid.setRows(5);
    grid.setText(3, 0, "stale");

    d.write("te5", platform::toGbk("福彩3D 第2007051期:892# 第2007052期:951#"));
    ParseDrawPage(form, d.file("te5"), "2007050", kD3);
    // Two draws give three rows: one per draw plus an empty last row.
    ASSERT_EQ(grid.rows(), 3);
    EXPECT_EQ(grid.text(0, 0), "2007051");
    EXPECT_EQ(grid.text(0, 1), "892");
    EXPECT_EQ(grid.text(1, 0), "2007052");
    EXPECT_EQ(grid.text(1, 1), "951");
    EXPECT_EQ(grid.text(2, 0), "");
    EXPECT_EQ(grid.text(2, 1), "");

    // 20 bytes or less count as an empty page.
    d.write("te5", "2007051:892#");
    // These 12 bytes are under that limit, so the grid is cut back to one empty row. A missing
    // file below gives the same single row.
    ParseDrawPage(form, d.file("te5"), "2007050", kD3);
    EXPECT_EQ(grid.rows(), 1);
    EXPECT_EQ(grid.text(0, 0), "");
    ParseDrawPage(form, d.file("missing"), "2007050", kD3);
    EXPECT_EQ(grid.rows(), 1);
}
