/*
 * Checks the filtered-out view on the main window. Clicking Option2 shows the imported base
 * numbers that the kept lists lack, and clicking Option1 brings the kept lists and count captions
 * back exactly as they were. The fixture writes the imported base straight into the session,
 * writes the two count captions, and reads the enabled flags of the eight controls the view locks.
 * Base numbers are matched against kept ones as whole numbers in group form, so digit order does
 * not matter. Lists replaced while the view is shown stay in place, and the view then stops
 * holding.
 */
#include "main_window_fixture.h"
#include "numbers/undo.h"

using namespace forms;

namespace {

struct ResultView : filter_test::MainWindow {
    // Sets only the session's base texts; the lists and captions on the page are left as they are.
    void importBase(const std::string& six, const std::string& three) {
        prog.session.importedBaseGroup6 = six;
        prog.session.importedBaseGroup3 = three;
    }
    void setCaptions(const std::string& six, const std::string& three) {
        app::group6CountLabel(f).setCaption(six);
        app::group3CountLabel(f).setCaption(three);
    }
    std::pair<std::string, std::string> captions() {
        return {app::group6CountLabel(f).caption(), app::group3CountLabel(f).caption()};
    }
    OptionButton& option(const char* name, int index = -1) { return f.get<OptionButton>(name, index); }

    // The controls the filtered-out view locks, and whether each is enabled.
    std::vector<bool> lockedControls() {
        std::vector<bool> out;
        for (auto [name, index] : {std::pair{"XTab2", -1},
                                   {"aFrames1", -1},
                                   {"Command19", -1},
                                   {"Check1", 10},
                                   {"Combo8", 0},
                                   {"Combo8", 1},
                                   {"Command4568", 0},
                                   {"Option6", 3}})
            out.push_back(at(name, index).enabled());
        return out;
    }
};

const std::vector<bool> kAllEnabled(8, true);
const std::vector<bool> kAllLocked(8, false);

TEST_F(ResultView, FilteredOutViewShowsWhatTheFiltersRemovedAndComesBackExactly) {
    importBase("012 013 014 015 ", "001 002 112 ");
    // Kept: 013 and 015 of the base, 789 added by the single-number condition, in list order.
    setLists("789 015 013 ", "220 002 ");
    setCaptions("本次预测组选6数据总共有3注", "本次预测组选3数据总共有2注");
    option("Option6", 3).setValue(true);
    // The counter is read before the round trip to show that entering and leaving the view adds no
    // undo step.
    const int undoBefore = prog.session.undo.counter;

    f.click("Option2");
    // 012 and 014 are the base numbers not kept. 789 is kept but not in the base, so it does not
    // show. Likewise 220 is absent from the 组三 view, while 002 is kept and hidden.
    EXPECT_EQ(list6(), "012 014 ");
    EXPECT_EQ(list3(), "001 112 ");
    // The 组六 caption follows the two numbers shown. The 组三 caption already read 2 and stays so.
    EXPECT_EQ(captions(),
              std::pair(std::string("本次预测组选6数据总共有2注"), std::string("本次预测组选3数据总共有2注")));
    // Entering the view moves the selection from Option6(3) to Option6(2), and leaving it does not
    // move it back.
    EXPECT_TRUE(option("Option6", 2).value());
    EXPECT_FALSE(option("Option6", 3).value());
    EXPECT_EQ(lockedControls(), kAllLocked);

    f.click("Option1");
    EXPECT_EQ(list6(), "789 015 013 ");
    EXPECT_EQ(list3(), "220 002 ");
    EXPECT_EQ(captions(),
              std::pair(std::string("本次预测组选6数据总共有3注"), std::string("本次预测组选3数据总共有2注")));
    EXPECT_TRUE(option("Option6", 2).value());
    EXPECT_FALSE(option("Option6", 3).value());
    EXPECT_EQ(lockedControls(), kAllEnabled);
    EXPECT_EQ(prog.session.undo.counter, undoBefore);
    EXPECT_EQ(app::undoButton(f).caption(), numbers::kUndoButtonStartCaption);
}

TEST_F(ResultView, ComplementMatchesWholeNumbersByGroupForm) {
    struct Case {
        const char* what;
        const char* base6;
        const char* base3;
        const char* kept6;
        const char* kept3;
        const char* out6;
        const char* out3;
    };
    // "no match across two numbers" shows that 234 is not found in the digits of 123 followed by
    // 456. "a base in any writing" shows that 321 and 654 come out as 123 and 456.
    const Case cases[] = {
        {"nothing removed yet", "012 345 ", "001 ", "012 345 ", "001 ", "", ""},
        {"before any import", "", "", "123 456 ", "112 ", "", ""},
        {"kept numbers in any digit order", "123 456 ", "112 ", "321,654", "211", "", ""},
        {"no match across two numbers", "234 ", "", "123 456 ", "", "234 ", ""},
        {"a base in any writing comes out in group form", "321 654", "", "", "", "123 456 ", ""},
        {"everything removed", "012 345 ", "001 ", "", "", "012 345 ", "001 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        importBase(c.base6, c.base3);
        setLists(c.kept6, c.kept3);
        f.click("Option2");
        EXPECT_EQ(list6(), c.out6);
        EXPECT_EQ(list3(), c.out3);
        f.click("Option1");
        // Leaving the view restores the kept text exactly as written, commas and digit order
        // included.
        EXPECT_EQ(list6(), c.kept6);
        EXPECT_EQ(list3(), c.kept3);
    }
}

TEST_F(ResultView, ListsReplacedMeanwhileStay) {
    struct Case {
        const char* what;
        std::function<void(ResultView&)> writer;
        const char* new6;
    };
    const Case cases[] = {
        // ImportCandidates: new lists and base, one undo step, then Option1 selected and both enabled.
        {"a base import",
         [](ResultView& t) {
             t.setLists("345 ", "003 ");
             t.setCaptions("本次预测组选6数据总共有1注", "本次预测组选3数据总共有1注");
             t.importBase("345 ", "003 ");
             t.option("Option1").setValue(true);
             t.at("Option1").setEnabled(true);
             t.at("Option2").setEnabled(true);
         },
         "345 "},
        // BacktestHistoryRow: a past issue's base, both options disabled, Option1 selected.
        {"a history row's back-test",
         [](ResultView& t) {
             t.setLists("678 ", "");
             t.setCaptions("本次预测组选6数据总共有1注", "本次预测组选3数据总共有0注");
             t.at("Option1").setEnabled(false);
             t.at("Option2").setEnabled(false);
             t.option("Option1").setValue(true);
             t.at("Option6", 3).setEnabled(false);
         },
         "678 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from Option1 selected and both view options enabled, because the
        // back-test writer leaves them disabled.
        option("Option1").setValue(true);
        at("Option1").setEnabled(true);
        at("Option2").setEnabled(true);
        importBase("012 013 ", "001 ");
        setLists("013 ", "");
        // The view is entered before the writer runs, so each writer replaces lists the view is
        // holding.
        f.click("Option2");
        ASSERT_EQ(list6(), "012 ");
        c.writer(*this);
        // After the writer the view no longer holds, the new list is not overwritten, and the
        // locked controls are usable again.
        EXPECT_FALSE(view->holding);
        EXPECT_EQ(list6(), c.new6);
        EXPECT_EQ(captions().first, "本次预测组选6数据总共有1注");
        EXPECT_TRUE(at("XTab2").enabled());
        EXPECT_TRUE(at("aFrames1").enabled());
        EXPECT_TRUE(at("Command19").enabled());
        EXPECT_TRUE(at("Command4568", 0).enabled());
    }
    // The back-test's own lock of Option6(3) comes after its selection and holds.
    EXPECT_FALSE(at("Option6", 3).enabled());
}

}  // namespace
