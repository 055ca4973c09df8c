#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "numbers/number_lists.h"
#include "scripted_host.h"

using namespace numbers;

TEST(NumberLists, GroupDifference) {
    struct Case {
        const char* a;
        const char* b;
        bool spaced;
        const char* want;
    };
    for (auto c : std::vector<Case>{
             {"321 456 654 789", "123 999", true, "456 456 789 "},
             {"321 456 654 789", "123 999", false, "456456789"},
             {"321,654", "", true, "123 456 "},  // b empty: a in group form
             {"", "123", true, ""},
             {"321 54", "456", true, "123 "},     // short piece sorted, found inside 456
             {"321 7", "456", true, "123 7 "},    // short piece not inside any of b's pieces
             {"321 64", "456", true, "123 46 "},  // sorted 46 is no substring of 456
             {"321 5", "78 9 5", true, "123 "},   // b's own short piece is searched too
             {"456", "4 56", true, ""},           // b read by its digits: 456
             {"111 112", "121", false, "111"},
         }) {
        EXPECT_EQ(GroupDifference(c.a, c.b, c.spaced), c.want) << c.a << " - " << c.b;
    }
}

TEST(NumberLists, ContainsGroup) {
    struct Case {
        const char* list;
        const char* number;
        bool want;
    };
    for (auto c : std::vector<Case>{
             {"123 456", "654", true},
             {"123 456", "465", true},
             {"123 456", "789", false},
             {"", "123", false},
             {"123 456", "6 5-4", true},  // the number's digits only
             {"123 456", "45", true},     // a short number counts when inside a sorted piece
             {"123 456", "46", false},
             {"123 456", "", false},
             {"1234", "4", true},     // the list's short piece is searched too
             {"12 34", "123", true},  // the list is read by its digits: 123, short 4
         }) {
        EXPECT_EQ(ContainsGroup(c.list, c.number), c.want) << c.list << " / " << c.number;
    }
}

TEST(NumberLists, SplitGroupClasses) {
    struct Case {
        const char* list;
        ClassSplitResult want;
    };
    for (auto c : std::vector<Case>{
             {"123 112 000 456", {"123 456 ", "2", "112 000 ", "2"}},
             {"", {"", "0", "", "0"}},
             // A short last piece goes where IsGroup6 sends it: two digits that differ count
             // as three different digits, a single digit does not.
             {"123,12", {"123 12 ", "2", "", "0"}},
             {"123 1", {"123 ", "1", "1 ", "1"}},
             {"11", {"", "0", "11 ", "1"}},
         }) {
        ClassSplitResult r = SplitGroupClasses(c.list);
        EXPECT_EQ(r.group6, c.want.group6) << c.list;
        EXPECT_EQ(r.group6Count, c.want.group6Count) << c.list;
        EXPECT_EQ(r.others, c.want.others) << c.list;
        EXPECT_EQ(r.othersCount, c.want.othersCount) << c.list;
    }
}

TEST(NumberLists, GroupToDirect) {
    struct Case {
        const char* list;
        const char* want;
    };
    for (auto c : std::vector<Case>{
             {"123 112", "112\r\n121\r\n123\r\n132\r\n211\r\n213\r\n231\r\n312\r\n321\r\n"},
             {"555", "555\r\n"},
             {"", ""},
             {"555 12", "555\r\n"},                                      // a short piece adds nothing
             {"321 213", "123\r\n132\r\n213\r\n231\r\n312\r\n321\r\n"},  // each once
         }) {
        EXPECT_EQ(GroupToDirect(c.list), c.want) << c.list;
    }
}

TEST(NumberLists, FormatNumberListOnePerLine) {
    EXPECT_EQ(FormatNumberList("1, 2;3 x45", true), "123\r\n45\r\n");
    EXPECT_EQ(FormatNumberList("123 123", true), "123\r\n123\r\n");
    EXPECT_EQ(FormatNumberList("", true), "");
}

TEST(NumberLists, FormatNumberListBySum) {
    const std::string bar(53, '=');
    const std::string text = FormatNumberList("999 000", false);
    const std::string block0 = "和值= ( 0) 的号码共有  1 注" + bar + "\r\n000 \r\n\r\n";
    const std::string block1 = "和值= ( 1) 的号码共有  0 注" + bar + "\r\n\r\n\r\n";
    const std::string block27 = "和值= ( 27) 的号码共有  1 注" + bar + "\r\n999 \r\n\r\n";
    EXPECT_EQ(text.substr(0, block0.size() + block1.size()), block0 + block1);
    ASSERT_GE(text.size(), block27.size());
    EXPECT_EQ(text.substr(text.size() - block27.size()), block27);
    std::size_t headers = 0;
    for (auto at = text.find("和值= ("); at != std::string::npos; at = text.find("和值= (", at + 1)) ++headers;
    EXPECT_EQ(headers, 28u);

    // Duplicates kept in list order; a short piece counts with the sum of its digits.
    const std::string mixed = FormatNumberList("180 45 ", false);
    EXPECT_NE(mixed.find("和值= ( 9) 的号码共有  2 注" + bar + "\r\n180 45 \r\n\r\n"), std::string::npos);
}

TEST(NumberLists, WeightedSumMatches) {
    const std::string ending5 =
        "015 025 035 045 125 135 145 235 245 345 "
        "005 055 115 155 225 255 335 355 445 455 555 ";
    struct Case {
        const char* list;
        const char* key;
        int limit;
        bool sortKey;
        std::optional<std::string> want;
    };
    for (const auto& c : std::vector<Case>{
             {"001", "205", 3, true, "015 025 035 "},
             {"001", "205", 100, true, ending5},
             {"001001", "205", 100, true, ending5},  // each number once
             {"001", "205", 0, true, "015 "},        // a limit of 0 stops after the first
             {"001", "205", -5, true, "015 "},
             {"100", "205", 2, false, "234 235 "},  // W = 2: first digit 2
             {"100", "205", 2, true, "012 013 "},   // key 025: W = 0
             {"", "205", 5, true, ""},
             {"00", "205", 5, true, ""},              // a short piece is no piece
             {"001", "2x5", 5, false, std::nullopt},  // a key that is not three digits fails
             {"001", "25", 5, true, std::nullopt},
         }) {
        EXPECT_EQ(WeightedSumMatches(c.list, c.key, c.limit, c.sortKey), c.want) << c.list << " key " << c.key;
    }
}

TEST(NumberLists, WeightedSumMatchesYieldsAfterEachPiece) {
    testing_support::ScriptedHost host;
    auto r = WeightedSumMatches("111222333", "123", 1000, true, &host);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(host.yields, 3);
    // With weights 111 every group number of digit sum 6 matches, once each.
    EXPECT_EQ(*r, "015 024 123 006 033 114 222 ");
}
