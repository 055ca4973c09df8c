#include <gtest/gtest.h>

#include "app/navigation.h"
#include "scripted_host.h"

using namespace app;

namespace {

TEST(NextIssueTag, FollowsTheLastThreeCharactersOfTheNewestIssue) {
    struct Case {
        int kind;
        const char* last;
        const char* next;
    } cases[] = {
        {0, "2007057", "58"},       // 3D: no leading zeros
        {0, "2007005", "6"},
        {0, "2007358", "359"},      // no wrap at the turn of a year
        {1, "2004099", "100"},
        {2, "2007081523", "01"},    // SSL after draw 23
        {2, "2007081509", "10"},
        {2, "2007082005", "6"},     // a day ending in 0 leaves at most two digits
        {5, "20070815120", "001"},  // SSC after draw 120
        {5, "20070815005", "6"},
        {5, "20070815099", "100"},
        {0, "", "1"},               // an empty history
    };
    for (const auto& c : cases) EXPECT_EQ(nextIssueTag(c.kind, c.last), c.next) << c.kind << " " << c.last;
}

TEST(SoftwarePage, NeedsAllFourCharacters) {
    EXPECT_TRUE(isSoftwarePage("<p>彩票软件</p>"));
    EXPECT_TRUE(isSoftwarePage("件软票彩"));
    EXPECT_FALSE(isSoftwarePage("<p>彩票软</p>"));
    EXPECT_FALSE(isSoftwarePage(""));
}

TEST(WaitFor, EndsOnTheEventOrAfterTheTimeOut) {
    testing_support::ScriptedHost host;
    bool loaded = false;
    host.onYield([&] { loaded = host.yields >= 3; });
    EXPECT_TRUE(waitFor(host, [&] { return loaded; }, std::chrono::seconds(10)));
    EXPECT_EQ(host.yields, 3);

    host.onYield({});
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(waitFor(host, [] { return false; }, std::chrono::milliseconds(30)));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));

    host.quit(0);
    EXPECT_FALSE(waitFor(host, [] { return false; }, std::chrono::hours(1))) << "quitting ends a wait";
}

}  // namespace
