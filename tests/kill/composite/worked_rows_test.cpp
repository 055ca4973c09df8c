// The worked rows of the composite methods: a history of two draws, row 2 judged with the kills made
// from row 1; and the kills made from a given draw, read from the prediction row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "composite_fixture.h"

using namespace composite_test;
using composite::BacktestComposite3DSslSsc;
using composite::BacktestCompositeP3;

namespace {

// Short names for the two entry functions, used in the case tables.
constexpr Entry P3 = BacktestCompositeP3;
constexpr Entry D3 = BacktestComposite3DSslSsc;

// One judged row: the entry and index, the previous draw whose kills are used, the judged draw,
// the expected columns 2 to 7 and the green column digits.
struct JudgedRow {
    const char* what;
    Entry entry;
    int index;
    const char* previous;
    const char* judged;
    std::vector<std::string> cells;  // columns 2 to 7
    const char* green;               // green columns of the row
};

}  // namespace

// Two draws give four rows: the header, row 1 judged from zeros, row 2 judged with the kills made
// from row 1, and the prediction row. Row 2 carries the issue 2010002 and the judged number, and
// column 8 stays empty.
TEST(CompositeWorkedRows, KillsCountsAndMarksOfAJudgedRow) {
    // Worked, span distance 123 -> 509: spans 2 and 9 give target 7, and of kills 6, 9, 7, 8, 8
    // only the 7 in column 4 is wrong, so 2, 3, 5 and 6 are green with count 1. Max+min 123 ->
    // 154: target 5 + 1 = 6, and both 6 kills are wrong but count once. Pair differences 123 ->
    // 458: differences 1, 4, 3 hit two characters each of 354 and 043 and none of 829, so only
    // column 6 is green.
    const JudgedRow cases[] = {
        // Mean.
        {"3D mean: 8 from 307 against the mean 5 of 582", D3, 23, "307", "582", {"8", "", "", "", "", ""}, "2"},
        {"P3 mean: 4 from 123 against the mean 4 of 345", P3, 23, "123", "345", {"4", "", "", "", "", ""}, ""},
        // Five kills, P3.
        {"P3 span distance 123 -> 509", P3, 28, "123", "509", {"6", "9", "7", "8", "8", "1"}, "2356"},
        {"P3 span distance 907 -> 123", P3, 28, "907", "123", {"3", "7", "7", "8", "7", "1"}, "25"},
        {"P3 sum-tail distance 123 -> 384", P3, 31, "123", "384", {"5", "2", "9", "6", "4", "0"}, "23456"},
        {"P3 sum-tail distance 123 -> 019", P3, 31, "123", "019", {"5", "2", "9", "6", "4", "1"}, "2346"},
        {"P3 pair-product tail sum 123 -> 458", P3, 27, "123", "458", {"2", "8", "4", "5", "2", "1"}, "345"},
        {"P3 pair-product tail sum 123 -> 907", P3, 27, "123", "907", {"2", "8", "4", "5", "2", "0"}, "23456"},
        {"P3 max+min tail 123 -> 458", P3, 19, "123", "458", {"2", "8", "6", "6", "1", "1"}, "3456"},
        {"P3 max+min tail 123 -> 154, two equal wrong kills count once",
         P3,
         19,
         "123",
         "154",
         {"2", "8", "6", "6", "1", "1"},
         "236"},
        {"P3 max*min tail 384 -> 509", P3, 24, "384", "509", {"6", "5", "3", "2", "1", "0"}, "23456"},
        {"P3 max*min tail 384 -> 123", P3, 24, "384", "123", {"6", "5", "3", "2", "1", "1"}, "2356"},
        {"P3 triple product tail 907 -> 123", P3, 32, "907", "123", {"0", "7", "6", "1", "1", "1"}, "2356"},
        {"P3 triple product tail 907 -> 509", P3, 32, "907", "509", {"0", "7", "6", "1", "1", "1"}, "3456"},
        // Three sets, P3.
        {"P3 pair product tails 123 -> 456", P3, 29, "123", "456", {"952", "", "926", "", "371", ""}, "246"},
        {"P3 pair sum/difference 123 -> 456", P3, 30, "123", "456", {"5701", "2", "3106", "2", "5641", "1"}, ""},
        {"P3 pair difference/product 123 -> 456", P3, 25, "123", "456", {"4920", "3", "0369", "1", "3450", "2"}, ""},
        {"P3 pair sum tails 123 -> 458", P3, 3, "123", "458", {"438", "1", "059", "1", "758", ""}, "6"},
        {"P3 pair differences 123 -> 458", P3, 13, "123", "458", {"354", "2", "043", "2", "829", ""}, "6"},
        {"P3 pair sum/product 123 -> 458", P3, 26, "123", "458", {"4920", "3", "1478", "", "6071", "1"}, "4"},
        {"P3 pair sum tails 123 -> 456", P3, 3, "123", "456", {"438", "", "059", "2", "758", ""}, "26"},
        {"P3 pair differences 123 -> 456", P3, 13, "123", "456", {"354", "", "043", "", "829", "1"}, "24"},
        {"P3 pair sum/product 123 -> 456", P3, 26, "123", "456", {"4920", "3", "1478", "2", "6071", "2"}, ""},
        {"P3 after 000 every set is 0: 123 holds them all", P3, 26, "000", "123", {"0", "", "0", "", "0", ""}, "246"},
        {"P3 judged 505 shows the difference 0 once", P3, 13, "000", "505", {"0", "1", "0", "1", "0", "1"}, ""},
        {"P3 judged 505: a set with 0 and 5 counts 2",
         P3,
         30,
         "123",
         "505",
         {"5701", "2", "3106", "1", "5641", "1"},
         ""},
        {"P3 judged 777: the feature 444 counts a 4 once",
         P3,
         3,
         "123",
         "777",
         {"438", "1", "059", "", "758", ""},
         "46"},
        // Three sets, 3D.
        {"3D pair difference/product 123 -> 468", D3, 25, "123", "468", {"7409", "1", "9238", "2", "6713", ""}, "6"},
        {"3D pair sum/product 123 -> 468", D3, 26, "123", "468", {"1457", "1", "3958", "1", "5264", "2"}, ""},
        {"3D pair product tails 123 -> 468", D3, 29, "123", "468", {"095", "", "586", "1", "837", "1"}, "2"},
        {"3D pair sum/difference 123 -> 456", D3, 30, "123", "456", {"5746", "", "3852", "1", "276", "1"}, "2"},
        {"3D pair sum tails 123 -> 456", D3, 3, "123", "456", {"826", "", "268", "", "387", ""}, "246"},
        {"3D pair differences 123 -> 456", D3, 13, "123", "456", {"415", "1", "276", "1", "428", "1"}, ""},
        // Five kills, 3D.
        {"3D span distance 307 -> 582", D3, 28, "307", "582", {"8", "7", "7", "4", "4", "0"}, "23456"},
        {"3D sum-tail distance 307 -> 582", D3, 31, "307", "582", {"9", "4", "2", "7", "5", "1"}, "2345"},
        {"3D pair-product tail sum 123 -> 226", D3, 27, "123", "226", {"3", "8", "5", "4", "8", "1"}, "245"},
        {"3D max+min tail 123 -> 226", D3, 19, "123", "226", {"5", "2", "7", "8", "4", "1"}, "2346"},
        {"3D max*min tail 123 -> 226", D3, 24, "123", "226", {"5", "3", "7", "8", "9", "0"}, "23456"},
        {"3D triple product tail 123 -> 226", D3, 32, "123", "226", {"7", "4", "6", "9", "3", "1"}, "2456"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // 3D mean 307 -> 582: the kill 8 differs from the mean 5, so column 2 is green; P3 mean
        // 123 -> 345 kills 4, equal to the mean 4, so nothing is green.
        forms::Grid history = Draws({c.previous, c.judged});
        forms::Grid result = Result();
        c.entry(history, result, c.index);
        ASSERT_EQ(result.rows(), 4);
        EXPECT_EQ(result.text(2, 0), "2010002");
        EXPECT_EQ(result.text(2, 1), c.judged);
        // KillCells gives columns 2 to 7 with kills and counts together; GreenColumns lists the
        // green ones as digits.
        EXPECT_EQ(KillCells(result, 2), c.cells);
        EXPECT_EQ(GreenColumns(result, 2), c.green);
        EXPECT_EQ(result.text(2, 8), "");
    }
}

namespace {

// One prediction case: the entry, the index and a single previous draw, with the kills expected
// from it. An empty string skips that column, so a case can check one set or kill alone.
struct Kills {
    const char* what;
    Entry entry;
    int index;
    const char* previous;
    std::vector<std::string> kills;  // columns 2, 3, ... (three sets: 2, 4, 6)
};

}  // namespace

// One draw gives the header, row 1 judged from zeros and the prediction row 2, which holds the
// kills made from that draw.
TEST(CompositeWorkedRows, KillsMadeFromAPreviousDraw) {
    // Worked: P3 mean 999 gives (0.492·9 + 565·9 + 0.62·9) × 457 = 2328418.656; adding 374·9 and
    // 533 makes 2332317.656, whose distinct digits 2, 3, 1, 7, 6, 5 end in 5. The first P3 triple
    // product formula with 907 gives 576.135076, cut to 576.13507, whose distinct 5, 7, 6, 1, 3, 0
    // end in 0.
    const Kills cases[] = {
        {"P3 mean 000", P3, 23, "000", {"3"}},
        {"P3 mean 123", P3, 23, "123", {"4"}},
        {"P3 mean 507", P3, 23, "507", {"8"}},
        {"P3 mean 384: 15 digits of 2069476.892", P3, 23, "384", {"8"}},
        {"P3 mean 999", P3, 23, "999", {"5"}},
        {"3D mean 307", D3, 23, "307", {"8"}},
        {"3D mean 582", D3, 23, "582", {"1"}},
        {"3D mean 123", D3, 23, "123", {"6"}},
        {"P3 span distance 000", P3, 28, "000", {"0", "0", "0", "0", "0"}},
        {"P3 span distance 123: K2 cut, not rounded", P3, 28, "123", {"6", "9", "7", "8", "8"}},
        {"P3 span distance 384", P3, 28, "384", {"4", "8", "5", "9", "8"}},
        {"P3 span distance 907", P3, 28, "907", {"3", "7", "7", "8", "7"}},
        {"P3 span distance 100", P3, 28, "100", {"7", "9", "8", "5", "8"}},
        {"P3 sum-tail distance 384", P3, 31, "384", {"9", "7", "3", "1", "9"}},
        {"P3 sum-tail distance 907", P3, 31, "907", {"7", "8", "5", "4", "7"}},
        {"P3 sum-tail distance 100", P3, 31, "100", {"5", "3", "0", "3", "9"}},
        {"P3 pair-product tail sum 384", P3, 27, "384", {"6", "6", "9", "5", "3"}},
        {"P3 pair-product tail sum 907", P3, 27, "907", {"8", "9", "4", "7", "8"}},
        {"P3 pair-product tail sum 100", P3, 27, "100", {"4", "9", "2", "7", "4"}},
        {"P3 pair-product tail sum 321: the order of a, b, c matters", P3, 27, "321", {"8", "4", "2", "2", "3"}},
        {"P3 max+min tail 384", P3, 19, "384", {"1", "3", "9", "3", "0"}},
        {"P3 max+min tail 907", P3, 19, "907", {"2", "8", "1", "1", "5"}},
        {"P3 max+min tail 100", P3, 19, "100", {"4", "2", "3", "7", "2"}},
        {"P3 max*min tail 123", P3, 24, "123", {"4", "5", "6", "6", "5"}},
        {"P3 max*min tail 907", P3, 24, "907", {"4", "5", "9", "0", "4"}},
        {"P3 max*min tail 100", P3, 24, "100", {"9", "5", "6", "6", "5"}},
        {"P3 max*min tail 361: 3173.00025", P3, 24, "361", {"", "5"}},
        {"P3 triple product tail 123", P3, 32, "123", {"6", "2", "8", "6", "7"}},
        {"P3 triple product tail 384", P3, 32, "384", {"1", "3", "2", "5", "7"}},
        {"P3 triple product tail 907: 576.13507", P3, 32, "907", {"0", "7", "6", "1", "1"}},
        {"P3 triple product tail 100", P3, 32, "100", {"6", "5", "1", "5", "7"}},
        {"P3 triple product tail 839: 1258.00081", P3, 32, "839", {"0"}},
        {"P3 short set 84", P3, 25, "210", {"", "", "84"}},
        {"P3 short set 92", P3, 30, "600", {"", "", "92"}},
        {"P3 999: 4011691.572 and 369061.893", P3, 25, "999", {"", "", "", "", "9572"}},
        {"P3 999 pair product tails set 2", P3, 29, "999", {"", "", "018"}},
        {"P3 003: 9.915555 cut to 9.91555", P3, 30, "003", {"915"}},
        {"P3 100: 229.2 and .049005", P3, 3, "100", {"29", "", "049"}},
        {"P3 048: 3737744", P3, 26, "048", {"374"}},
        {"P3 030: .665676", P3, 26, "030", {"", "", "657"}},
        {"P3 001: the double nearest to 464.707", P3, 29, "001", {"", "", "", "", "670"}},
        {"3D 100: .54605", D3, 26, "100", {"5460"}},
        {"3D 030: .644004", D3, 25, "030", {"", "", "", "", "64"}},
        {"3D 070: .205296", D3, 29, "070", {"", "", "059"}},
        {"3D 010: .470987", D3, 29, "010", {"", "", "", "", "098"}},
        {"3D 011: 715.166668 cut first", D3, 25, "011", {"", "", "", "", "7156"}},
        {"3D 100: 332111", D3, 25, "100", {"321"}},
        {"3D 200: .34844", D3, 30, "200", {"", "", "348"}},
        {"3D 140: .98088", D3, 3, "140", {"980"}},
        {"3D 507: 109109.91", D3, 30, "507", {"109"}},
        {"3D 123: 791.139192 cut first", D3, 27, "123", {"3"}},
        {"3D 123: 94.995 as written", D3, 19, "123", {"5"}},
        {"3D 700: .611065", D3, 32, "700", {"", "", "", "0"}},
    };
    // Worked: 3173.00025 has distinct characters 3, 1, 7, 0, 2, 5, so keep 1 leaves 5. .665676 is
    // cut to .66567, whose distinct 6, 5, 7 all fit keep 4 as 657.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forms::Grid history = Draws({c.previous});
        forms::Grid result = Result();
        c.entry(history, result, c.index);
        ASSERT_EQ(result.rows(), 3);
        // Kill k is read from column 2 + k. For set layouts the sets sit in columns 2, 4 and 6, so
        // their cases use the even positions of the vector with blanks between.
        for (std::size_t k = 0; k < c.kills.size(); ++k) {
            // Blank expected texts are skipped, not compared, so a blank asserts nothing about
            // that cell.
            if (c.kills[k].empty()) continue;
            EXPECT_EQ(result.text(2, 2 + static_cast<int>(k)), c.kills[k]) << "column " << 2 + k;
        }
    }
}
