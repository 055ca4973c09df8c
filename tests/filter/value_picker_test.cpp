// The value picker TO852 and the clicks on the condition value boxes, driven through the scripted
// host's script for the picker.
#include "filter/value_picker.h"
#include "filter_fixture.h"

using namespace filter_test;
using forms::Form;
using forms::Icon;

namespace {

// Answers the modal dialog TO852 through the host's script and records what the dialog showed.
struct ValuePicker : FilterPage {
    // What the dialog offered and allowed at its last opening.
    std::vector<std::string> offered;
    // Enabled flag of the dialog's Check1, which turns the range combos on and off.
    bool rangeEnabled = false;
    // Visibility of Frame3, which the cases below expect only for the pair boxes 4 and 10.
    bool quickShown = false;

    forms::ListBox& list(Form& dlg) { return dlg.get<forms::ListBox>("List1"); }
    // Selects every item equal to the text. A text that is not offered selects nothing, without
    // failing.
    void tick(Form& dlg, const std::string& item) {
        auto& l = list(dlg);
        for (int i = 0; i < l.listCount(); ++i)
            if (l.item(i) == item) l.setSelected(i, true);
    }
    void look(Form& dlg) {
        offered = list(dlg).items();
        rangeEnabled = dlg.get<forms::CheckBox>("Check1").enabled();
        quickShown = dlg.get<forms::Frame>("Frame3").visible();
    }
    // Check1 is clicked, which toggles it, and then the combos take list indexes a and b. Index 3
    // reads as 3 in the answer, as in "最少出3个".
    void useRange(Form& dlg, int a, int b) {
        dlg.click("Check1");
        dlg.get<forms::ComboBox>("Combo1").setListIndex(a);
        dlg.get<forms::ComboBox>("Combo2").setListIndex(b);
    }
    // Returns the selected items in list order, not in the order they were ticked.
    std::vector<std::string> ticked(Form& dlg) {
        std::vector<std::string> out;
        for (int i = 0; i < list(dlg).listCount(); ++i)
            if (list(dlg).selected(i)) out.push_back(list(dlg).item(i));
        return out;
    }
    // Clicks value box n; the picker ticks the items and confirms.
    void answer(int n, std::vector<std::string> items, int a = -1, int b = -1) {
        // The script is registered before the click and runs while the dialog that click opens is
        // shown. Command1 confirms, and a below 0 means no range.
        host.onModal("TO852", [this, items, a, b](Form& dlg) {
            look(dlg);
            for (const auto& i : items) tick(dlg, i);
            if (a >= 0) useRange(dlg, a, b);
            dlg.click("Command1");
        });
        f.click("Text5", n);
    }
};

TEST_F(ValuePicker, EachBoxOffersTheValuesOfItsCondition) {
    struct Case {
        int box;
        std::size_t count;
        const char *first, *last;
        bool range, quick;
    };
    const Case cases[] = {
        {1, 28, "00", "27", false, false}, {2, 10, "0", "9", false, false},     {3, 10, "0", "9", false, false},
        {4, 55, "01", "99", true, true},   {5, 10, "0", "9", false, false},     {6, 10, "0", "9", false, false},
        {7, 10, "00", "09", false, false}, {8, 10, "000", "222", false, false}, {10, 55, "01", "99", true, true},
        {11, 10, "0", "9", true, false},   {13, 10, "0", "9", true, false},     {15, 24, "00", "27", false, false},
        {16, 10, "0", "9", false, false},  {20, 10, "0", "9", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        // Command2 closes without answering, so only what was offered is recorded.
        host.onModal("TO852", [this](Form& dlg) {
            look(dlg);
            dlg.click("Command2");
        });
        f.click("Text5", c.box);
        ASSERT_EQ(offered.size(), c.count);
        EXPECT_EQ(offered.front(), c.first);
        EXPECT_EQ(offered.back(), c.last);
        EXPECT_EQ(rangeEnabled, c.range);
        EXPECT_EQ(quickShown, c.quick);
    }
    // In the pair codes, "89" at index 44 is directly followed by "00".
    EXPECT_EQ(filter::PairCodes()[44], "89");
    EXPECT_EQ(filter::PairCodes()[45], "00");
}

TEST(PickerValues, KindListOfBox15) {
    struct Case {
        const char* kind;
        std::size_t count;
        std::vector<std::string> some, none;
    };
    const Case cases[] = {
        {"奇数和", 24, {"21", "23", "25", "27"}, {"20", "22", "24", "26"}},
        {"偶数和", 13, {"00", "02", "24"}, {"01", "26"}},
        {"大数和", 24, {"00", "05", "10", "27"}, {"01", "04"}},
        {"小数和", 13, {"00", "12"}, {"13"}},
        {"质数和", 20, {"17", "19", "21"}, {"18", "20", "22"}},
        {"合数和", 22, {"00", "04", "06", "08", "09", "10", "12", "13", "27"}, {"01", "05", "07", "11"}},
        {"其他", 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Box 15's values depend on the kind text. Each known kind gives a fixed, sorted set, and
        // an unknown kind gives none.
        auto v = filter::PickerValues(15, c.kind);
        EXPECT_EQ(v.size(), c.count);
        EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
        for (const auto& s : c.some) EXPECT_NE(std::find(v.begin(), v.end(), s), v.end()) << s;
        for (const auto& s : c.none) EXPECT_EQ(std::find(v.begin(), v.end(), s), v.end()) << s;
    }
    // No other box mode offers kind values, negative modes included.
    for (int mode : {0, 9, 12, 14, 16, -1}) EXPECT_TRUE(filter::PickerValues(mode, "奇数和").empty()) << mode;
}

TEST_F(ValuePicker, AnswersInListOrderWithTheRange) {
    struct Case {
        const char* what;
        int box;
        std::vector<std::string> ticks;
        int a, b;
        const char* shown;
    };
    // Answers are joined in list order with a comma after each. A range is added as the hit-range
    // wording on boxes 11 and 10, as "容错a-b" on box 13, and not at all without one. In box 10,
    // "00" comes after "12" in the pair list, hence "12,00,".
    const Case cases[] = {
        {"list order, not ticking order", 2, {"9", "1"}, -1, -1, "1,9,"},
        {"a range equal to the count", 11, {"1", "2", "3"}, 3, 3, "1,2,3,最少出3个,最多出3个"},
        {"a = 0 is accepted", 11, {"1", "2", "3"}, 0, 1, "1,2,3,最少出0个,最多出1个"},
        {"box 11 gets the hit range", 11, {"1", "2", "3"}, 1, 2, "1,2,3,最少出1个,最多出2个"},
        {"box 13 keeps the picker range", 13, {"1", "2", "3"}, 1, 2, "1,2,3,容错1-2"},
        {"box 4 without a range shows the answer", 4, {"34", "12"}, -1, -1, "12,34,"},
        {"box 10 gets the hit range", 10, {"12", "00"}, 0, 2, "12,00,最少出0个,最多出2个"},
        {"box 1 keeps its leading zeros", 1, {"05", "27"}, -1, -1, "05,27,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        answer(c.box, c.ticks, c.a, c.b);
        EXPECT_EQ(box(c.box).text(), c.shown);
        EXPECT_EQ(box(c.box).toolTip(), c.shown);
        // The picker records how many items were ticked.
        EXPECT_EQ(state->picker.count, static_cast<int>(c.ticks.size()));
    }
    // A successful answer shows no message.
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(ValuePicker, RefusalsKeepTheDialogOpen) {
    struct Case {
        const char* what;
        std::vector<std::string> ticks;
        int a, b;
        const char* message;
    };
    // The checks run in this order: nothing ticked, then a above the count (checked before b),
    // then b above the count, then b below a.
    const Case cases[] = {
        {"nothing ticked", {}, -1, -1, "请选择数据"},
        {"a above the count, before b is looked at", {"1", "2", "3"}, 4, 0, "容错数不能大于选择数"},
        {"b above the count", {"1", "2", "3"}, 1, 4, "容错数不能大于选择数"},
        {"b below a", {"1", "2", "3"}, 2, 1, "最小错不能大于最大错"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Messages from earlier cases are cleared so each case sees only its own.
        host.messages.clear();
        box(11).setText("5,");
        // The tooltip differs from the text, so the test can see that the cancel keeps both.
        box(11).setToolTip("tip");
        bool stillOpen = false;
        std::vector<std::string> ticksAfter;
        host.onModal("TO852", [&](Form& dlg) {
            for (const auto& i : c.ticks) tick(dlg, i);
            if (c.a >= 0) useRange(dlg, c.a, c.b);
            dlg.click("Command1");
            // After a refused OK the dialog is still loaded and keeps its ticks.
            stillOpen = dlg.loaded();
            ticksAfter = ticked(dlg);
            EXPECT_TRUE(dlg.pressEscape());  // 取消
        });
        f.click("Text5", 11);
        EXPECT_TRUE(stillOpen);
        EXPECT_EQ(ticksAfter, c.ticks);
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text, c.message);
        EXPECT_EQ(host.messages[0].icon, Icon::Critical);
        // Cancelled afterwards: the box keeps its text and tooltip.
        EXPECT_EQ(box(11).text(), "5,");
        EXPECT_EQ(box(11).toolTip(), "tip");
        // The cancel leaves no result and a count of 0.
        EXPECT_EQ(state->picker.result, "");
        EXPECT_EQ(state->picker.count, 0);
    }
}

TEST_F(ValuePicker, RangeTickedAndUntickedAgainAddsNoRange) {
    host.onModal("TO852", [this](Form& dlg) {
        tick(dlg, "4");
        useRange(dlg, 1, 1);
        EXPECT_TRUE(dlg.get<forms::ComboBox>("Combo1").enabled());
        // Clicking Check1 again unticks the range. The combos are disabled but keep "1".
        dlg.click("Check1");
        EXPECT_FALSE(dlg.get<forms::ComboBox>("Combo1").enabled());
        EXPECT_EQ(dlg.get<forms::ComboBox>("Combo1").text(), "1");
        dlg.click("Command1");
    });
    f.click("Text5", 11);
    // With the range unticked, the answer has no range wording.
    EXPECT_EQ(box(11).text(), "4,");
}

TEST_F(ValuePicker, BulkButtonsAndQuickSelection) {
    struct Case {
        const char* what;
        std::vector<const char*> buttons;  // clicked in order after ticking "01"
        const char* typed;                 // for the quick selection, or null
        std::vector<std::string> want;
    };
    // Quick selection reads adjacent characters as pairs in group form and replaces every tick.
    // "213" gives 21 and 13, written as 12 and 13, and an empty text unticks "01" too.
    const Case cases[] = {
        {"全选 then 反选", {"Command4", "Command6"}, nullptr, {}},
        {"反选 inverts", {"Command6"}, nullptr, {}},
        {"清空", {"Command5"}, nullptr, {}},
        {"quick selection by adjacent characters", {}, "21,36,56", {"12", "36", "56"}},
        {"213 ticks 12 and 13", {}, "213", {"12", "13"}},
        {"00 ticks only 00", {}, "00", {"00"}},
        {"an empty box unticks everything", {}, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.messages.clear();
        std::vector<std::string> got;
        std::size_t offeredCount = 0;
        host.onModal("TO852", [&](Form& dlg) {
            // "01" is ticked first, so each case also shows what happens to an existing tick.
            tick(dlg, "01");
            for (const char* b : c.buttons) dlg.click(b);
            if (c.typed) {
                dlg.get<forms::TextBox>("Text1").setText(c.typed);
                dlg.click("Command3");
            }
            got = ticked(dlg);
            offeredCount = list(dlg).listCount();
            dlg.click("Command2");
        });
        f.click("Text5", 4);
        std::vector<std::string> want = c.want;
        // The inverse of "01" alone is every pair code except the first, which is "01".
        if (std::string(c.what) == "反选 inverts") {
            want = filter::PairCodes();
            want.erase(want.begin());
        }
        EXPECT_EQ(got, want);
        // Box 4 offers all 55 pair codes.
        EXPECT_EQ(offeredCount, 55u);
        if (c.typed) {
            // Quick selection shows an information message on every use, even when it ticks
            // nothing.
            ASSERT_EQ(host.messages.size(), 1u);
            EXPECT_EQ(host.messages[0].text, "已选择成功,请点击确定");
            EXPECT_EQ(host.messages[0].icon, Icon::Information);
        } else {
            EXPECT_TRUE(host.messages.empty());
        }
    }
}

TEST_F(ValuePicker, CloseBoxAnswersLikeCancelButKeepsTheCount) {
    answer(2, {"3", "4"});
    // The first answer leaves "3,4," as the result and 2 as the count.
    ASSERT_EQ(state->picker.result, "3,4,");
    // The next opening starts afresh and is closed with the close box.
    bool freshTicks = true;
    host.onModal("TO852", [&](Form& dlg) {
        freshTicks = ticked(dlg).empty() && !dlg.get<forms::CheckBox>("Check1").value();
        tick(dlg, "5");
        // Unloading stands for the close box, not for Command2.
        dlg.unload();
    });
    f.click("Text5", 2);
    EXPECT_TRUE(freshTicks);
    // The close box clears the result but leaves the count from the previous answer, and the box
    // keeps its text.
    EXPECT_EQ(state->picker.result, "");
    EXPECT_EQ(state->picker.count, 2);
    EXPECT_EQ(box(2).text(), "3,4,");
}

TEST_F(ValuePicker, KindOutsideTheSixOffersNothingAndRefusesOk) {
    // Combo 20 holds the kind for box 15; "别的" is not one of the six kinds.
    combo(20).setText("别的");
    host.onModal("TO852", [this](Form& dlg) {
        look(dlg);
        // OK is refused with nothing offered, and then Command2 closes the dialog.
        dlg.click("Command1");
        dlg.click("Command2");
    });
    f.click("Text5", 15);
    EXPECT_TRUE(offered.empty());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "请选择数据");
}

TEST_F(ValuePicker, PlacedOverTheMainWindow) {
    // The main window sits at left 1000, top 2000, with width 15000 and height 11000.
    f.move(1000, 2000, 15000, 11000);
    double left = 0, top = 0, width = 0;
    host.onModal("TO852", [&](Form& dlg) {
        left = dlg.left();
        top = dlg.top();
        width = dlg.width();
        EXPECT_EQ(dlg.get<forms::Frame>("jcFrames1").caption(), "请选择数据      ");
        EXPECT_EQ(dlg.get<forms::Frame>("Frame1").width(), dlg.width() - 100);
        dlg.click("Command2");
    });
    f.click("Text5", 3);
    // The dialog is centred across the window's width: one 5000 wide would sit at 1000 + 5000 =
    // 6000. Its top is 1500 below the window's top.
    EXPECT_EQ(left, 1000 + (15000 - width) / 2);
    EXPECT_EQ(top, 3500);
}

TEST_F(ValuePicker, BoxZeroTakesTheDigitsBoxTwelveLacks) {
    struct Case {
        const char* what;
        const char* box12;
        const char* want;
    };
    // Box 0 gets the digits absent from box 12, in ascending order, so "1,3 5" leaves 0246789.
    // When box 12 has no digit at all, box 0 is left alone.
    const Case cases[] = {
        {"0 to 3", "0123", "456789"},      {"separators are no digits", "1,3 5", "0246789"},
        {"every digit", "9876543210", ""}, {"blank keeps box 0", "   ", "kept"},
        {"empty keeps box 0", "", "kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        box(0).setText("kept");
        box(12).setText(c.box12);
        f.click("Text5", 0);
        EXPECT_EQ(box(0).text(), c.want);
        // When box 0 is filled, its whole text is selected; with every digit in box 12, that is an
        // empty selection.
        if (std::string(c.want) != "kept") {
            EXPECT_EQ(box(0).selStart(), 0);
            EXPECT_EQ(box(0).selLength(), static_cast<int>(std::string(c.want).size()));
        }
    }
}

TEST_F(ValuePicker, BoxesWithoutAPickerDoNothing) {
    // None of these boxes has a picker, so a click must change nothing and open no dialog.
    for (int n : {12, 14, 21, 22, 100}) {
        SCOPED_TRACE(n);
        box(n).setText("same");
        f.click("Text5", n);  // the scripted host fails on any dialog
        EXPECT_EQ(box(n).text(), "same");
    }
    EXPECT_TRUE(host.shownForms.empty());
}

TEST_F(ValuePicker, KeepOptionsOfTheBankerFrameLeaveAHitRangeUnchanged) {
    for (const char* text : {"1,2,3,最少出1个,最多出2个", "5,6,"}) {
        SCOPED_TRACE(text);
        box(11).setText(text);
        // Clicking Option7(1) and then Option7(0) leaves a text in hit-range wording, or one
        // without any range, exactly as it was.
        f.click("Option7", 1);
        f.click("Option7", 0);
        EXPECT_EQ(box(11).text(), text);
    }
}

}  // namespace
