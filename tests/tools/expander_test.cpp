// The compound-bet expander in its direct and group modes.
#include <gtest/gtest.h>

#include "numbers/set_engine.h"
#include "tools/expander.h"
#include "tools_fixture.h"

namespace tools_test {
namespace {

// Checks the compound expander button Command33, which builds numbers from the ticked
// CheSDFSFWEFck3 boxes into the TSDFWEF2S64Fext6 box and reports a count on Label22 index 6.
// Direct mode reads three rows of ten boxes at index row*10 + digit; group mode reads ten boxes
// counted down from 59, so digit d is box 59 - d. Each test ticks boxes through the helpers, calls
// expand, then reads result and label.
struct Expander : ToolsTest {
    // Ticks exactly the given digits of a direct position row (0 百位, 1 十位, 2 个位).
    void tickPosition(int row, const std::vector<int>& digits) {
        // Clearing all ten boxes first leaves only the listed digits ticked, whatever an earlier
        // case set.
        for (int d = 0; d < 10; ++d) get<forms::CheckBox>("CheSDFSFWEFck3", row * 10 + d).setValue(0);
        for (int d : digits) get<forms::CheckBox>("CheSDFSFWEFck3", row * 10 + d).setValue(1);
    }
    void tickGroupDigits(const std::vector<int>& digits) {
        for (int d = 0; d < 10; ++d) get<forms::CheckBox>("CheSDFSFWEFck3", 59 - d).setValue(0);
        for (int d : digits) get<forms::CheckBox>("CheSDFSFWEFck3", 59 - d).setValue(1);
    }
    void expand() { click("Command33"); }
    const std::string& result() { return text("TSDFWEF2S64Fext6"); }
    const std::string& label() { return get<forms::Label>("Label22", 6).caption(); }
};

std::string spaced(const std::string& runOn) {
    std::string out;
    // Cuts a run of digits into space-terminated triples, the result box's format: "123456"
    // becomes "123 456 ".
    for (std::size_t i = 0; i < runOn.size(); i += 3) out += runOn.substr(i, 3) + ' ';
    return out;
}

TEST_F(Expander, DirectCompounds) {
    struct Case {
        const char* what;
        std::vector<std::vector<int>> rows;
        std::string numbers;  // empty: every number 000 to 999
        long count;
    };
    // A direct result is the product of the rows: {1,2}×{3}×{4,5} gives 2·1·2 = 4 numbers,
    // hundreds-major and ascending. An empty row makes the product 0 and leaves the box empty.
    const std::vector<Case> cases = {
        {"all ticked",
         {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
         spaced(numbers::DirectUniverse()),
         1000},
        {"the worked example", {{1, 2}, {3}, {4, 5}}, "134 135 234 235 ", 4},
        {"a position without a digit", {{1}, {}, {4}}, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int r = 0; r < 3; ++r) tickPosition(r, c.rows[static_cast<std::size_t>(r)]);
        expand();
        EXPECT_EQ(result(), c.numbers);
        EXPECT_EQ(label(), "生成的直选号码共:  " + std::to_string(c.count) + " 注");
        EXPECT_EQ(host.messages.back().text, "恭喜你,操作已完成");
        EXPECT_EQ(host.messages.back().icon, forms::Icon::Information);
    }
}

TEST_F(Expander, GroupCompoundsOverTheCandidateLists) {
    get<forms::OptionButton>("Option12").setValue(true);
    struct Case {
        const char* what;
        std::vector<int> digits;
        std::string group6, group3;  // candidate lists; empty: as designed
        std::string numbers;
    };
    // Group output keeps, in list order, the candidates whose digits all lie in the ticked set,
    // group-six list first: with 1, 2, 3 that is 123, then 112 to 233. Imported text is read as
    // digit triples with spaces ignored, so "1 1 2 33" yields 112; 321 stays as written and 456 is
    // left out.
    const std::vector<Case> cases = {
        {"the worked example", {1, 2, 3}, "", "", "123 112 113 122 133 223 233 "},
        {"a single digit: no triple in the lists", {7}, "", "", ""},
        {"two digits", {4, 8}, "", "", "448 488 "},
        {"imported candidates as they stand", {1, 2, 3}, "321 123 456\r\n", "1 1 2 33", "321 123 112 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty field in a case restores the list as designed.
        app::candidateGroup6List(f).setText(c.group6.empty() ? app::allGroup6Text() : c.group6);
        app::candidateGroup3List(f).setText(c.group3.empty() ? app::allGroup3Text() : c.group3);
        tickGroupDigits(c.digits);
        expand();
        EXPECT_EQ(result(), c.numbers);
        EXPECT_EQ(label(), "生成的组选号码共:  " + std::to_string(c.numbers.size() / 4) + " 注");
    }
    // All ten digits: the 210 candidates in list order.
    app::candidateGroup6List(f).setText(app::allGroup6Text());
    app::candidateGroup3List(f).setText(app::allGroup3Text());
    tickGroupDigits({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    expand();
    EXPECT_EQ(result(), spaced(numbers::GroupUniverse()));
}

TEST_F(Expander, NeitherOptionSelectedRunsGroupModeAndAGreyedBoxCountsAsTicked) {
    get<forms::OptionButton>("Option11").setValue(false);
    tickGroupDigits({1, 2});
    // Value 2 counts as ticked, so digit 3 joins 1 and 2, and the result equals the 1, 2, 3
    // example.
    get<forms::CheckBox>("CheSDFSFWEFck3", 59 - 3).setValue(2);  // greyed
    setText("TSDFWEF2S64Fext6", -1, "old");
    expand();
    EXPECT_EQ(result(), "123 112 113 122 133 223 233 ") << "replaced, never appended";
}

}  // namespace
}  // namespace tools_test
