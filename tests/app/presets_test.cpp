/*
 * Tests ApplyMainWindowPresets on the main window with the tolerance handlers bound. It refills
 * the combo boxes with fixed lists and start texts, replacing whatever they showed. It also puts
 * the filter page back into single-condition mode and sets enabled and visible states. Finally it
 * gives buttons one shared picture, colours grids and controls, and builds the forum label from
 * the setting at index 12. The tests compare each result against tables and lists of the expected
 * values.
 */
#include "app/presets.h"
#include "app_fixture.h"
#include "filter/tolerance.h"

using namespace forms;
using app_test::ProgramTest;

namespace {

struct MainWindowPresets : ProgramTest {
    // The tolerance handlers are bound so that clicking Check1(10) really switches tolerance mode
    // on, which the presets must then undo.
    MainWindowPresets() { filter::bindToleranceHandlers(prog); }
    void apply() { app::ApplyMainWindowPresets(prog); }
};

TEST_F(MainWindowPresets, ComboItemsAndShownTexts) {
    // What a user left in two boxes is replaced by the start values.
    get<ComboBox>("Combo7", 19).setText("合值跨度和");
    get<ComboBox>("Combo7", 4).setText("7");
    apply();
    struct Row {
        const char* name;
        int index;
        int count;  // -1: the designed list, not checked here
        const char* first;
        const char* last;
        const char* shown;
    };
    // Each row gives the box, its index (-1 for a control that is not in an array), the item
    // count, the first and last items and the shown text. For example, Combo7(4) holds 1 to 100
    // and shows 20, while Combo8(0) holds 0 to 100, which is 101 items.
    const Row table[] = {
        {"Combo7", 5, 8, "0-0", "2-3", "0-1"},
        {"Combo7", 0, 8, "0-0", "2-3", "0-1"},
        {"Combo7", 1, 8, "0-0", "2-3", "0-1"},
        {"Combo7", 2, 8, "0-0", "2-3", "0-1"},
        {"Combo7", 6, 9, "0-0", "3-3", "0-1"},
        {"Combo7", 7, 9, "0-0", "3-3", "0-1"},
        {"Combo7", 8, 9, "0-0", "3-3", "0-1"},
        {"Combo8", 0, 101, "0", "100", "0"},
        {"Combo8", 1, 101, "0", "100", "0"},
        {"Combo8", 4, 101, "0", "100", "0"},
        {"Combo8", 5, 101, "0", "100", "0"},
        {"Combo7", 9, 51, "0", "50", "0"},
        {"Combo7", 10, 51, "0", "50", "1"},
        {"Combo7", 4, 100, "1", "100", "20"},
        {"Combo7", 13, 31, "0", "30", "0"},
        {"Combo7", 14, 31, "0", "30", "0"},
        {"Combo7", 15, 31, "0", "30", "0"},
        {"Combo7", 16, 31, "0", "30", "0"},
        {"Combo7", 17, 31, "0", "30", "0"},
        {"Combo7", 18, 31, "0", "30", "0"},
        {"Combo7", 22, 31, "0", "30", "0"},
        {"Combo7", 23, 31, "0", "30", "0"},
        {"Combo7", 26, 31, "0", "30", "0"},
        {"Combo7", 27, 31, "0", "30", "0"},
        {"Combo7", 3, -1, "两码合差=", nullptr, "两码合差="},
        {"Combo7", 12, 6, "两码合差=", "两码差积=", "两码合差="},
        {"Combo7", 19, 3, "合值跨度和尾", "合跨乘积尾", "合值跨度和尾"},
        {"Combo7", 20, 6, "奇数和", "合数和", "奇数和"},
        {"Combo7", 21, -1, "合值距离", nullptr, "合值距离"},
        {"Combo7", 24, -1, "积尾合", nullptr, "积尾合"},
        {"Combo7", 25, -1, "大小积合", nullptr, "大小积合"},
        {"Combo1", -1, 10, "0", "9", "1"},
        {"Combo2", -1, 11, "0", "10", "3"},
        {"Combo8", 2, 7, "0", "6", "0"},
        {"Combo8", 3, 7, "0", "6", "0"},
        {"Combo7", 11, 8, "显示2个过滤的所有组合周期", "显示9个过滤的所有组合周期", "显示2个过滤的所有组合周期"},
        {"Csdfomfsdbo7", 0, 2, "组选", "直选", "组选"},
        {"Csdfomfsdbo7", 1, 4, "交集处理 (把几个文件中都有出现过的号提取出来)", "反交集处理 (把交集的结果取反)",
         "交集处理 (把几个文件中都有出现过的号提取出来)"},
        {"Csdfomfsdbo7", 2, 51, "0", "50", "0"},
        {"Csdfomfsdbo7", 3, 51, "0", "50", "0"},
    };
    for (const Row& r : table) {
        auto& c = get<ComboBox>(r.name, r.index);
        // The trace names the control's key, so a failing expectation shows which box it came
        // from.
        SCOPED_TRACE(c.key());
        // A count of -1 skips the count check, and a null last item skips the last-item check.
        if (r.count >= 0) {
            EXPECT_EQ(c.listCount(), r.count);
        }
        EXPECT_EQ(c.item(0), r.first);
        if (r.last) {
            EXPECT_EQ(c.item(c.listCount() - 1), r.last);
        }
        EXPECT_EQ(c.text(), r.shown);
    }
}

TEST_F(MainWindowPresets, FilterPageStartsInSingleConditionMode) {
    // Even when tolerance mode was on, the step leaves it.
    f.click("Check1", 10);
    get<CheckBox>("Check1", 17).setValue(1);
    ASSERT_TRUE(at("Command4568", 0).visible());
    apply();
    // Presets clear both the tolerance box and Check1(17), and they hide every other Check1 box
    // and the tolerance controls.
    EXPECT_EQ(app::useToleranceRangeBox(f).value(), 0);
    EXPECT_EQ(get<CheckBox>("Check1", 17).value(), 0);
    for (int i : f.indexes("Check1")) {
        if (i == 10) continue;
        EXPECT_FALSE(at("Check1", i).visible()) << i;
    }
    for (auto [name, index] :
         {std::pair{"Command4568", 0}, {"Combo8", 0}, {"Combo8", 1}, {"Label665", 4}, {"Line1", -1}})
        EXPECT_FALSE(at(name, index).visible()) << name << index;
    // Every index of the two apply-button arrays ends up enabled.
    for (const char* apply : {"Command22", "Command23"})
        for (int i : f.indexes(apply)) EXPECT_TRUE(at(apply, i).enabled()) << apply << i;
    EXPECT_FALSE(at("Check3").visible());
}

TEST_F(MainWindowPresets, StatesPicturesAndColours) {
    apply();
    // Every Option8 button is enabled except index 33.
    for (int i : f.indexes("Option8")) EXPECT_EQ(at("Option8", i).enabled(), i != 33) << i;
    EXPECT_TRUE(at("Command107", 2).visible());
    auto& hint = get<Label>("Label4", 2);
    EXPECT_TRUE(hint.visible());
    EXPECT_EQ(hint.caption(),
              "如果你想还不熟悉软件操作或者想节省时间,可以点上面的 [一键出号] 这个按键,就可以自动出号了!");
    EXPECT_FALSE(at("Picture2").visible());

    // The first Command22 picture is the reference. Every Command22 and the listed buttons must
    // carry the same non-empty picture.
    const std::string shared = at("Command22", 0).picture();
    ASSERT_FALSE(shared.empty());
    for (int i : f.indexes("Command22")) EXPECT_EQ(at("Command22", i).picture(), shared) << i;
    for (auto [name, index] :
         {std::pair{"Command4568", 0}, {"Command561", 0}, {"Command561", 1}, {"Command784", 0}, {"Command784", 3}})
        EXPECT_EQ(at(name, index).picture(), shared) << name << index;

    EXPECT_EQ(get<Grid>("MSFV5").backColorBkg(), rgb(198, 215, 247));
    // Columns 0 to 14 of MSFV5 are all set to alignment 0.
    for (int c = 0; c <= 14; ++c) EXPECT_EQ(get<Grid>("MSFV5").colAlignment(c), 0);
    EXPECT_EQ(get<Grid>("msf").backColorBkg(), rgb(198, 215, 247));
    EXPECT_EQ(get<Grid>("MSFGG2").backColorBkg(), rgb(192, 212, 240));
    // MSFGG2 is left with no columns.
    EXPECT_EQ(get<Grid>("MSFGG2").cols(), 0);
    EXPECT_EQ(at("Option1").backColor(), rgb(192, 212, 240));
    EXPECT_EQ(at("Option2").backColor(), rgb(192, 212, 240));
    EXPECT_EQ(at("XPPRT1").foreColor(), rgb(40, 210, 43));
    EXPECT_EQ(at("XPPRT2").foreColor(), rgb(228, 134, 74));
    EXPECT_EQ(at("XPPRT3").foreColor(), rgb(228, 134, 74));
    for (const char* frame : {"Frame1", "Frame2", "Frame3"}) EXPECT_EQ(at(frame).backColor(), rgb(255, 255, 192));
}

TEST_F(MainWindowPresets, ForumLabelTakesTheForumAddress) {
    // The caption is "论坛:" followed by the address and "BBS". An empty address gives "论坛:BBS".
    const std::pair<std::string, std::string> cases[] = {
        {"https://bbs.example.org/", "论坛:https://bbs.example.org/BBS"},
        {"", "论坛:BBS"},
    };
    for (const auto& [url, caption] : cases) {
        // Each apply rebuilds the caption from the current setting, so a second run replaces the
        // first caption.
        prog.session.settings[12] = url;
        apply();
        EXPECT_EQ(get<Label>("Label6", 3).caption(), caption);
    }
}

}  // namespace
