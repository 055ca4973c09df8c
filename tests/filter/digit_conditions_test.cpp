// The digit-value conditions (banker digits, sum, sum tail, span, largest and smallest digit) and the
// digit-count conditions, over the whole universe and over small lists.
#include <functional>

#include "filter_fixture.h"

using namespace filter_test;

namespace {

using Number = const std::string&;
using Predicate = std::function<bool(Number)>;

// Each digit is read by subtracting the character '0', so "291" gives 2 + 9 + 1 = 12; the number
// is taken to have at least three characters.
int sumOf(Number n) { return digitAt(n, 0) + digitAt(n, 1) + digitAt(n, 2); }
// The result does not depend on digit order: "291" and "129" both give 9 here and 1 from minOf.
int maxOf(Number n) { return std::max({digitAt(n, 0), digitAt(n, 1), digitAt(n, 2)}); }
int minOf(Number n) { return std::min({digitAt(n, 0), digitAt(n, 1), digitAt(n, 2)}); }
// Counts the positions of n whose character appears anywhere in digits, so a repeated digit counts
// each time: "556" against "56789" gives 3, and "114" against "12357" gives 2.
int countIn(Number n, const std::string& digits) {
    int c = 0;
    for (char d : n) c += digits.find(d) != std::string::npos;
    return c;
}

// Each condition's frame: its control and its "保留"/"删除" pair.
struct Frame {
    // The index of the condition's apply button Command22, which the tests pass to apply() after
    // filling the frame.
    int index;
    int control;  // the value box Text5(n), or for a count condition the range combo Combo7(n)
    // Chooses whether fill() writes the value to the combo Combo7(control) or to the text box
    // Text5(control).
    bool combo;
    // Indices into the Option7 array for the frame's keep and drop options.
    int keep, drop;
};
// Fields in order are index, control, combo, keep, drop; only the last three frames use a range
// combo.
const Frame kBanker{0, 11, false, 0, 1}, kSum{1, 1, false, 2, 3}, kSumTail{2, 2, false, 4, 5}, kSpan{3, 3, false, 6, 7},
    kMax{7, 5, false, 14, 15}, kMin{8, 6, false, 16, 17}, kBig{4, 6, true, 22, 23}, kEven{5, 7, true, 24, 25},
    kPrime{11, 8, true, 26, 27};

struct DigitConditions : FilterPage {
    // Writes the value and picks one option, but does not run the condition; each test follows it
    // with apply(frame.index).
    void fill(const Frame& fr, const std::string& value, bool keep) {
        if (fr.combo)
            combo(fr.control).setText(value);
        else
            box(fr.control).setText(value);
        option(keep ? fr.keep : fr.drop).setValue(true);
    }
};

// Each case fills one frame from the full universe and checks both lists, both count captions, the
// undo counter and the option pair after a single apply.
TEST_F(DigitConditions, EachConditionOverTheWholeUniverse) {
    struct Case {
        const char* what;
        Frame frame;
        const char* value;
        bool keep;
        // True for a three-digit number that should remain; it filters the universe text to build
        // the expected 组六 and 组三 lists.
        Predicate stays;
    };
    const Case cases[] = {
        {"a typed one-digit sum is searched as 05, 15, 25: no hit", kSum, "5,", true, [](Number) { return false; }},
        {"05 hits the sum 5 only", kSum, "05,", true, [](Number n) { return sumOf(n) == 5; }},
        {"sums deleted", kSum, "05,10,27,", false,
         [](Number n) { return sumOf(n) != 5 && sumOf(n) != 10 && sumOf(n) != 27; }},
        {"sum tails 1 and 0 from a typed 10", kSumTail, "10,", true, [](Number n) { return sumOf(n) % 10 <= 1; }},
        {"sum tails 1 and 0 from the picker", kSumTail, "1,0,", true, [](Number n) { return sumOf(n) % 10 <= 1; }},
        {"a value without digits hits nothing: 删除 keeps all", kSumTail, "abc", false, [](Number) { return true; }},
        {"span 0 kept: no triple in the universe", kSpan, "0,", true, [](Number) { return false; }},
        {"spans 8 and 9 deleted", kSpan, "8,9,", false, [](Number n) { return maxOf(n) - minOf(n) < 8; }},
        {"largest digit", kMax, "9,", true, [](Number n) { return maxOf(n) == 9; }},
        {"smallest digit", kMin, "1,", true, [](Number n) { return minOf(n) == 1; }},
        {"smallest digits deleted", kMin, "0,1,2,", false, [](Number n) { return minOf(n) > 2; }},
        {"banker digit kept", kBanker, "1,", true, [](Number n) { return holds(n, '1'); }},
        {"banker digits deleted", kBanker, "1,2,", false, [](Number n) { return !holds(n, '1') && !holds(n, '2'); }},
        {"banker range 0 to 0", kBanker, "0,3,6,最少出0个,最多出0个", true,
         [](Number n) { return countIn(n, "036") == 0; }},
        {"banker range 0 to 0 with 删除 chosen keeps the same", kBanker, "0,3,6,最少出0个,最多出0个", false,
         [](Number n) { return countIn(n, "036") == 0; }},
        {"banker range 3 to 3", kBanker, "0,3,6,最少出3个,最多出3个", true, [](Number n) { return n == "036"; }},
        {"banker range 2 to 3 counts distinct listed digits", kBanker, "1,2,3,最少出2个,最多出3个", true,
         [](Number n) { return holds(n, '1') + holds(n, '2') + holds(n, '3') >= 2; }},
        {"banker range with a > b hits nothing", kBanker, "1,最少出2个,最多出1个", true, [](Number) { return false; }},
        {"a hit range without 最多 has no upper bound", kBanker, "1,2,最少出1个", true,
         [](Number n) { return holds(n, '1') || holds(n, '2'); }},
        {"a lone 最 reads 0 to no bound: every number", kBanker, "5,最", false, [](Number) { return true; }},
        {"big digits 3-3", kBig, "3-3", true, [](Number n) { return countIn(n, "56789") == 3; }},
        {"even digits 0-0 kept: odd digits only", kEven, "0-0", true,
         [](Number n) { return countIn(n, "02468") == 0; }},
        {"even digits 0-0 deleted", kEven, "0-0", false, [](Number n) { return countIn(n, "02468") > 0; }},
        {"prime digits count 1 as prime", kPrime, "2-2", true, [](Number n) { return countIn(n, "12357") == 2; }},
        {"an empty range text acts as 0-0", kBig, "", true, [](Number n) { return countIn(n, "56789") == 0; }},
        {"a range text 2 acts as 2-2", kBig, "2", true, [](Number n) { return countIn(n, "56789") == 2; }},
        {"10-2 reads 1 to 2", kEven, "10-2", true,
         [](Number n) { return countIn(n, "02468") >= 1 && countIn(n, "02468") <= 2; }},
        {"2-1 kept: nothing", kPrime, "2-1", true, [](Number) { return false; }},
        {"2- deleted: everything", kPrime, "2-", false, [](Number) { return true; }},
        {"0-3 is every count", kBig, "3-0", false, [](Number) { return true; }},
    };
    // The check below expects the undo counter to read 1 after the first case and one more after
    // each later case, so each apply records exactly one undo step.
    int steps = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The lists are reset to the whole universe before every case, so no case filters the
        // result of the one before.
        setUniverse();
        fill(c.frame, c.value, c.keep);
        apply(c.frame.index);
        // The same predicate serves both lists; universeWhere keeps the universe's order and puts
        // a blank after each number, as the page's lists do.
        const std::string want6 = universeWhere(app::allGroup6Text(), c.stays);
        const std::string want3 = universeWhere(app::allGroup3Text(), c.stays);
        EXPECT_EQ(six(), want6);
        EXPECT_EQ(three(), want3);
        // The expected captions come from the library's caption builders, fed the number of
        // three-digit entries in the expected list.
        EXPECT_EQ(caption6(), filter::Group6CountCaption(static_cast<int>(numbersOf(want6).size())));
        EXPECT_EQ(caption3(), filter::Group3CountCaption(static_cast<int>(numbersOf(want3).size())));
        EXPECT_EQ(undoCounter(), ++steps);
        // The frame shows the person's choice again, also after a run with a hit range.
        EXPECT_TRUE(option(c.keep ? c.frame.keep : c.frame.drop).value());
        EXPECT_FALSE(option(c.keep ? c.frame.drop : c.frame.keep).value());
    }
    // No case opens a message box, not even those that hit nothing or everything.
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(DigitConditions, SmallListsShowTheWorkedExamples) {
    struct Case {
        const char* what;
        Frame frame;
        const char* value;
        bool keep;
        const char *six, *three;          // the lists before
        const char *wantSix, *wantThree;  // after
    };
    // Kept numbers come out in ascending digit order: "291 129" with largest digit 9 gives "129
    // 129". With "1,1" the listed 1 counts twice, so any number holding a 1 reaches the count 2.
    // In the last case both "123" entries have sum tail 6, and the two-digit rest "15" is dropped.
    const Case cases[] = {
        {"span 0 keeps the triples of the 组三 list", kSpan, "0,", true, "123 ", "111 112 ", "", "111 "},
        {"largest and smallest digit ignore the order", kMax, "9,", true, "291 129 345 ", "", "129 129 ", ""},
        {"smallest digit of 291", kMin, "1,", true, "291 345 ", "", "129 ", ""},
        {"banker 1 keeps 112, drops 234", kBanker, "1,", true, "234 ", "112 ", "", "112 "},
        {"banker 1,2 counts 2 in 112", kBanker, "1,2,最少出2个,最多出2个", true, "", "112 113 ", "", "112 "},
        {"banker 1,1 counts 2 for every number with a 1", kBanker, "1,1,最少出2个,最多出2个", true, "123 456 ", "119 ",
         "123 ", "119 "},
        {"banker digits typed without commas", kBanker, "036,最少出2个,最多出3个", true, "036 013 124 ", "", "013 036 ",
         ""},
        {"556 has three big digits", kBig, "3-3", true, "579 ", "556 559 144 ", "579 ", "556 559 "},
        {"114 has the prime count 2", kPrime, "2-2", true, "", "114 ", "", "114 "},
        {"duplicates stay, a short rest is dropped", kSumTail, "6,", true, "123 123 15", "", "123 123 ", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both lists are replaced outright, so each case starts from exactly its own "before"
        // texts.
        setLists(c.six, c.three);
        fill(c.frame, c.value, c.keep);
        apply(c.frame.index);
        EXPECT_EQ(six(), c.wantSix);
        EXPECT_EQ(three(), c.wantThree);
    }
}

// The silent results hold the list text and the count as a decimal string.
TEST_F(DigitConditions, EveryBankerRunLeavesItsResultInTheSilentResults) {
    setLists("123 456 ", "112 ");
    fill(kBanker, "4,", true);
    apply(0);
    EXPECT_EQ(state->run.silentGroup6List, "456 ");
    EXPECT_EQ(state->run.silentGroup3List, "");
    EXPECT_EQ(state->run.silentGroup6Count, "1");
    EXPECT_EQ(state->run.silentGroup3Count, "0");
    // Other entries leave them.
    fill(kSum, "06,", true);
    setLists("123 ", "");
    apply(1);
    EXPECT_EQ(state->run.silentGroup6List, "456 ");
}

TEST_F(DigitConditions, HitRangeRunKeepsTheValueTextAndRestoresTheOptions) {
    setUniverse();
    fill(kBanker, "1,2,3,最少出1个,最多出2个", false);
    apply(0);
    // Box 11 is the banker frame's value box, and option 1 is its drop option.
    EXPECT_EQ(box(11).text(), "1,2,3,最少出1个,最多出2个");
    EXPECT_TRUE(option(1).value());
    EXPECT_FALSE(option(0).value());
    // Even with 删除 chosen, the hit-range run leaves exactly the numbers holding one or two of 1, 2
    // and 3.
    EXPECT_EQ(six(), universeWhere(app::allGroup6Text(), [](Number n) {
                  int c = holds(n, '1') + holds(n, '2') + holds(n, '3');
                  return c >= 1 && c <= 2;
              }));
}

}  // namespace
