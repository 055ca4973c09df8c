// The filter page: the tolerance switch and range above the filter tabs FilterTabs (XTab2), and the
// condition frames on its five tabs. Every condition frame is a Frame4 of its own, so its keep/delete
// options form one group; each frame carries its tolerance box Check1 and its apply button.
#include "app/form1.h"
#include "app/form1_build_support.h"

namespace app::build {

using namespace forms;

namespace {

// Columns of a one-line condition frame (frame 5130 wide, 480 high).
constexpr double kValueEnd = 2440;
// Columns of a one-line row: the keep option at 2460, the delete option 660 further at 3120, the
// tolerance box at 3780 and the apply button at 4460, which ends at 5060, inside the 5130-wide
// frame; value boxes stop at kValueEnd, 20 twips before the keep option.
constexpr double kKeepX = 2460, kDropX = 3120, kTolX = 3780, kApplyX = 4460;
constexpr double kOptionWidth = 650, kApplyWidth = 600;
// Row k of a tab lies at kFirstRow + k * kRowStep, e.g. row 10 at 420 + 5400 = 5820; with 480-high
// frames and a 540 step, neighbouring frames keep a 60-twip gap.
constexpr double kFrameLeft = 60, kFrameWidth = 5130, kRowHeight = 480, kRowStep = 540;
constexpr double kFirstRow = 420;

// Two Option7 entries of one frame; selected must equal first or second, since tail looks it up by
// that index and sets it on.
struct Pair {
    int first, second;  // Option7 indexes, in the order shown
    const char* firstCaption;
    const char* secondCaption;
    int selected;  // the one selected at start
};

// Everything right of a row's value: its option pair, its Check1 box, and the button array and
// index of its apply button.
struct Tail {
    Pair options;
    int tolerance;           // Check1 index
    bool toleranceShown;     // the tolerance boxes of the tolerance run; the others stay hidden
    const char* applyArray;  // "Command22" or "Command23"
    int apply;
};

// Captions are always 保留 then 删除; the drop option is selected unless keepSelected, e.g.
// keepDrop(0, 1, true) selects Option7(0) and keepDrop(2, 3) selects Option7(3).
constexpr Pair keepDrop(int keep, int drop, bool keepSelected = false) {
    return {keep, drop, "保留", "删除", keepSelected ? keep : drop};
}

// Puts the filter tabs' controls onto the tab strip; its Labels counter numbers every FilterLabel
// in the order the builders below call label, so adding or moving a label call renumbers all later
// ones.
class FilterBuilder {
public:
    FilterBuilder(Form& f, TabStrip& tabs) : f_(f), tabs_(tabs), label_(f, "FilterLabel") {}

    // Every condition frame is a Frame4 of the given index on tab tab of the filter tabs.
    Frame& frame(int index, int tab, Rect r, const std::string& caption = {}) {
        return put<Frame>(f_, {&tabs_, tab}, "Frame4", index, r, caption);
    }
    // A standard one-line frame on row row of its tab.
    Frame& rowFrame(int index, int tab, int row) {
        return frame(index, tab, {kFrameLeft, kFirstRow + row * kRowStep, kFrameWidth, kRowHeight});
    }
    Label& label(Frame& fr, Rect r, const std::string& caption) { return label_({&fr}, r, caption); }

    // The options, tolerance box and apply button of a condition, on the line at top y.
    void tail(Frame& fr, double y, const Tail& t) {
        In in{&fr};
        put<OptionButton>(f_, in, "Option7", t.options.first, {kKeepX, y + 30, kOptionWidth, 255},
                          t.options.firstCaption);
        put<OptionButton>(f_, in, "Option7", t.options.second, {kDropX, y + 30, kOptionWidth, 255},
                          t.options.secondCaption);
        // Selected only after both options exist, so the selected index names a control already
        // put into this frame.
        f_.get<OptionButton>("Option7", t.options.selected).setValue(true);
        tolerance(fr, {kTolX, y + 30, 660, 255}, t.tolerance, t.toleranceShown);
        // The apply button starts 10 twips above the row line and is 330 high, so it spans the
        // 255-high options set 30 below that line.
        put<CommandButton>(f_, in, t.applyArray, t.apply, {kApplyX, y - 10, kApplyWidth, 330}, "确定");
    }
    void tolerance(Frame& fr, Rect r, int index, bool shown) {
        put<CheckBox>(f_, {&fr}, "Check1", index, r, "容错").setVisible(shown);
    }
    // readOnly locks the box; these boxes are 285 high and their width is given by the caller.
    TextBox& valueBox(Frame& fr, int index, double x, double y, double width, bool readOnly) {
        auto& box = put<TextBox>(f_, {&fr}, "Text5", index, {x, y, width, 285});
        box.setLocked(readOnly);
        return box;
    }
    // Items are moved in; with the default an empty list is set.
    ComboBox& combo(Frame& fr, int index, Rect r, std::vector<std::string> items = {}) {
        auto& c = put<ComboBox>(f_, {&fr}, "Combo7", index, r);
        c.setItems(std::move(items));
        return c;
    }
    // A one-line condition: label, value box, options, tolerance box, apply button.
    void valueRow(int frameIndex, int tab, int row, const char* caption, double labelWidth, int box, bool readOnly,
                  const Tail& t) {
        // The value box starts 20 twips after the label and runs to kValueEnd: with labelWidth
        // 900, x = 980 and the box is 1460 wide.
        auto& fr = rowFrame(frameIndex, tab, row);
        label(fr, {60, 150, labelWidth, 255}, caption);
        double x = 60 + labelWidth + 20;
        valueBox(fr, box, x, 110, kValueEnd - x, readOnly);
        tail(fr, 120, t);
    }
    // A one-line count condition: label, range combo and "个", options, tolerance box, apply button.
    void countRow(int frameIndex, int tab, int row, const char* caption, int comboIndex, const Tail& t) {
        // The range combo spans 980 to 1980 and its 个 label starts at 2000, so this row has no
        // value box.
        auto& fr = rowFrame(frameIndex, tab, row);
        label(fr, {60, 150, 900, 255}, caption);
        combo(fr, comboIndex, {980, 100, 1000, 300});
        label(fr, {2000, 150, 300, 255}, "个");
        tail(fr, 120, t);
    }
    // A frame of a list condition: its entry line (built by the caller), the list, the "容错:" range,
    // and the add, remove, apply and clear buttons.
    Frame& listFrame(int frameIndex, int tab, double top, const char* caption, int list, int rangeLow, int buttons[4],
                     int toleranceIndex) {
        // A list frame is 2000 high; rangeLow and rangeLow + 1 are both Combo7 entries offering 0
        // to 30, so callers must leave both indexes free.
        auto& fr = frame(frameIndex, tab, {kFrameLeft, top, kFrameWidth, 2000}, caption);
        In in{&fr};
        put<ListBox>(f_, in, "List5", list, {60, 660, 2580, 1260});
        label(fr, {2720, 700, 560, 255}, "容错:");
        combo(fr, rangeLow, {3280, 660, 760, 300}, numberItems(0, 30));
        label(fr, {4060, 700, 240, 255}, "--");
        combo(fr, rangeLow + 1, {4300, 660, 760, 300}, numberItems(0, 30));
        const char* captions[] = {"添加", "删除", "确定", "清空"};
        // buttons holds Command22 indexes in the order add, remove, apply, clear; they step 590
        // apart, the last at 4490.
        for (int i = 0; i < 4; ++i)
            put<CommandButton>(f_, in, "Command22", buttons[i], {2720 + i * 590.0, 1560, 560, 360}, captions[i]);
        // The list frames' tolerance boxes are always put hidden.
        tolerance(fr, {4420, 1010, 620, 255}, toleranceIndex, false);
        return fr;
    }
    // Three Option7 scope choices in the frame; the both choice is the one selected at start.
    void scopeOptions(Frame& fr, int only6, int only3, int both) {
        In in{&fr};
        put<OptionButton>(f_, in, "Option7", only6, {2720, 1020, 1200, 255}, "只过滤组6");
        put<OptionButton>(f_, in, "Option7", only3, {2720, 1290, 1200, 255}, "只过滤组3");
        put<OptionButton>(f_, in, "Option7", both, {3940, 1290, 1160, 255}, "过滤组3组6").setValue(true);
    }

    Form& f_;
    TabStrip& tabs_;
    Labels label_;
};

// Shared by two combos, Combo7(3) on tab 2 and Combo7(12) on tab 3.
const std::vector<std::string> kPairKinds = {"两码合差=", "两码合=", "两码差=", "两码积尾=", "两码合积=", "两码差积="};

// The automatic tab puts its controls straight onto tab 0, only Option5(1) goes into a frame; the
// ten Check2 boxes sit five per line, 1000 apart and 330 between lines, e.g. k = 7 at (2120,
// 2130), all hidden, as are the least/most ranges.
void buildAutoTab(FilterBuilder& b) {
    Form& f = b.f_;
    In in{&b.tabs_, kAutoFilterTab};
    auto& mode = put<Frame>(f, in, "AutoModeFrame", -1, {kFrameLeft, kFirstRow, kFrameWidth, 600}, "过滤模式");
    put<OptionButton>(f, {&mode}, "Option5", 1, {120, 270, 1800, 255}, "不容错模式").setValue(true);
    put<CheckBox>(f, in, "Check3", -1, {2200, 700, 1400, 255}, "强制错误");
    put<CommandButton>(f, in, "Command20", 1, {kFrameLeft, 1140, 2500, 420}, "容错说明");
    put<CommandButton>(f, in, "Command20", 2, {2690, 1140, 2500, 420}, "下载超强杀号教程");
    for (int k = 0; k < 10; ++k)
        put<CheckBox>(f, in, "Check2", k, {120 + (k % 5) * 1000.0, 1800 + (k / 5) * 330.0, 800, 255}, "容错")
            .setVisible(false);
    put<Label>(f, in, "Label665", 1, {120, 2600, 700, 255}, "最少错").setVisible(false);
    auto& least = put<ComboBox>(f, in, "Combo1", -1, {840, 2560, 640, 300});
    least.setItems(numberItems(0, 9));
    least.setVisible(false);
    put<Label>(f, in, "Label665", 0, {1500, 2600, 1100, 255}, "个   最多错").setVisible(false);
    auto& most = put<ComboBox>(f, in, "Combo2", -1, {2620, 2560, 640, 300});
    most.setItems(numberItems(0, 10));
    most.setVisible(false);
    put<Label>(f, in, "Label665", 2, {3280, 2600, 300, 255}, "个").setVisible(false);
}

// Tab 1 "手动过滤1": the digit-value and digit-count conditions and their neighbours.
void buildManualTab1(FilterBuilder& b) {
    const int t = kManualTab1;
    // Frame index and row number agree here, but the Option7, Check1, Text5 and Command22 indexes
    // do not follow row order (最大号 uses Check1 5, 最小号 Check1 4), so code finding a condition must
    // go by these indexes.
    b.valueRow(0, t, 0, "胆码=", 900, 11, true, {keepDrop(0, 1, true), 0, true, "Command22", 0});
    b.valueRow(1, t, 1, "和值=", 900, 1, false, {keepDrop(2, 3), 1, true, "Command22", 1});
    b.valueRow(2, t, 2, "合值=", 900, 2, false, {keepDrop(4, 5), 2, true, "Command22", 2});
    b.valueRow(3, t, 3, "跨度=", 900, 3, false, {keepDrop(6, 7), 3, true, "Command22", 3});
    b.valueRow(4, t, 4, "最大号=", 900, 5, false, {keepDrop(14, 15), 5, true, "Command22", 7});
    b.valueRow(5, t, 5, "最小号=", 900, 6, false, {keepDrop(16, 17), 4, true, "Command22", 8});
    b.countRow(6, t, 6, "大数个数=", 6, {keepDrop(22, 23), 6, true, "Command22", 4});
    b.countRow(7, t, 7, "偶数个数=", 7, {keepDrop(24, 25), 7, true, "Command22", 5});
    b.countRow(8, t, 8, "质数个数=", 8, {keepDrop(26, 27), 8, true, "Command22", 11});

    // The last-draw and recent-draw rows build their own line: a label and a combo instead of a
    // value box, with hidden tolerance boxes.
    auto& last = b.rowFrame(9, t, 9);
    b.label(last, {60, 150, 1700, 255}, "上期号码会在今期出:");
    b.combo(last, 5, {1780, 100, 660, 300});
    b.tail(last, 120, {keepDrop(18, 19), 11, false, "Command22", 16});

    auto& recent = b.rowFrame(10, t, 10);
    b.label(recent, {60, 150, 400, 255}, "最近");
    b.combo(recent, 4, {480, 100, 760, 300});
    b.label(recent, {1260, 150, 1160, 255}, "期开奖号码");
    b.tail(recent, 120, {keepDrop(21, 20), 14, false, "Command22", 14});

    // A two-line frame, 960 high; the 0 and 1 routes share the first line (x 60 and 1900, y 300),
    // the 2 route sits at (60, 600).
    auto& routes = b.frame(11, t, {kFrameLeft, kFirstRow + 11 * kRowStep, kFrameWidth, 960}, "012路过滤(支持容错选择)");
    const char* routeLabels[] = {"0路号码出:", "1路号码出:", "2路号码出:"};
    for (int i = 0; i < 3; ++i) {
        // Each route combo sits 1120 right of its label, 40 above the label's top.
        double x = i == 1 ? 1900 : 60, y = i == 2 ? 600 : 300;
        b.label(routes, {x, y + 40, 1100, 255}, routeLabels[i]);
        b.combo(routes, i, {x + 1120, y, 640, 300});
    }
    b.tolerance(routes, {kTolX, 640, 660, 255}, 17, false);
    put<CommandButton>(b.f_, {&routes}, "Command22", 10, {kApplyX, 580, kApplyWidth, 330}, "确定");
}

// Tab 2 "手动过滤2": pairs, the sum-tail/span codes, single numbers, route patterns and banker groups.
void buildManualTab2(FilterBuilder& b) {
    const int t = kManualTab2;
    b.valueRow(12, t, 0, "二码=", 900, 4, false, {keepDrop(12, 13), 9, true, "Command22", 6});

    // y tracks the next frame top: 820-high frames advance 880, one-line frames 540, keeping the
    // 60-twip gap.
    double y = kFirstRow + kRowStep;
    auto& junk = b.frame(13, t, {kFrameLeft, y, kFrameWidth, 820});
    b.label(junk, {60, 150, 1000, 255}, "杀垃圾复式:");
    b.valueBox(junk, 7, 1080, 110, kValueEnd - 1080, true);
    b.combo(junk, 19, {kKeepX, 100, 1980, 300}, {"合值跨度和尾", "合值跨度差", "合跨乘积尾"});
    // Options and buttons of the tall frames go on their second line, at 460.
    b.tail(junk, 460, {keepDrop(37, 36), 13, true, "Command22", 9});

    y += 880;
    auto& single = b.frame(14, t, {kFrameLeft, y, kFrameWidth, kRowHeight});
    b.label(single, {60, 150, 1000, 255}, "单注号码=");
    b.valueBox(single, 9, 1080, 110, kValueEnd - 1080, false);
    // Here the options read 删除 then 添加, Option7(10) first and selected.
    b.tail(single, 120, {{10, 11, "删除", "添加", 10}, 12, true, "Command22", 15});

    y += kRowStep;
    auto& routes = b.frame(15, t, {kFrameLeft, y, kFrameWidth, 820});
    b.label(routes, {60, 150, 1300, 255}, "组选012路过滤");
    b.valueBox(routes, 8, 1380, 110, kValueEnd - 1380, true);
    b.combo(routes, 3, {kKeepX, 100, 1980, 300}, kPairKinds);
    b.tail(routes, 460, {keepDrop(8, 9), 15, false, "Command22", 13});

    y += 880;
    auto& sums = b.frame(16, t, {kFrameLeft, y, kFrameWidth, kRowHeight});
    b.combo(sums, 20, {60, 100, 1000, 300}, {"奇数和", "偶数和", "大数和", "小数和", "质数和", "合数和"});
    b.valueBox(sums, 15, 1080, 110, kValueEnd - 1080, true);
    b.tail(sums, 120, {keepDrop(38, 39), 16, false, "Command22", 17});

    y += kRowStep;
    auto& groups = b.frame(17, t, {kFrameLeft, y, kFrameWidth, 1920}, "多组胆码容错");
    In in{&groups};
    // The banker-group list, read elsewhere as bankerGroupList.
    put<ListBox>(b.f_, in, "List2", -1, {60, 300, 2400, 1500});
    // The scratch box of the picker's answer: 105 twips wide, as designed.
    put<TextBox>(b.f_, in, "Text5", 100, {2480, 300, 105, 285});
    b.label(groups, {2640, 340, 900, 255}, "正确范围:");
    b.combo(groups, 9, {3540, 300, 680, 300});
    b.label(groups, {4230, 340, 160, 255}, "--");
    b.combo(groups, 10, {4400, 300, 680, 300});
    const std::pair<int, const char*> buttons[] = {{12, "添加"}, {18, "删除"}, {20, "清空"}};
    for (int i = 0; i < 3; ++i)
        put<CommandButton>(b.f_, in, "Command22", buttons[i].first, {2640 + i * 820.0, 760, 780, 360},
                           buttons[i].second);
    put<CommandButton>(b.f_, in, "Command22", 19, {2640, 1260, 1600, 360}, "确定");
    b.tolerance(groups, {4400, 1310, 620, 255}, 18, true);
}

// Tab 3 "手动过滤3": decompositions, pair-sum/difference lines and junk compounds.
void buildManualTab3(FilterBuilder& b) {
    const int t = kManualTab3;
    // 2000-high list frames plus the 60-twip gap.
    const double step = 2060;
    {
        int buttons[4] = {22, 25, 26, 27};
        // List5(0), the range combos 13 and 14, and the hidden Check1(24); the entry line is put
        // by the caller afterwards.
        auto& fr = b.listFrame(18, t, kFirstRow, "分解式容错", 0, 13, buttons, 24);
        b.label(fr, {60, 340, 760, 255}, "分解式=");
        b.valueBox(fr, 12, 840, 300, 1700, false);
        b.label(fr, {2560, 340, 240, 255}, "--");
        b.valueBox(fr, 0, 2820, 300, 2240, false);
        b.scopeOptions(fr, 28, 29, 32);
    }
    {
        int buttons[4] = {23, 28, 29, 30};
        auto& fr = b.listFrame(19, t, kFirstRow + step, "不定位二码合差容错", 1, 15, buttons, 25);
        b.combo(fr, 12, {60, 300, 1300, 300}, kPairKinds);
        b.valueBox(fr, 13, 1380, 300, 1740, false);
        // Options put directly rather than by tail, since the list frame already holds the apply
        // button; Option7(30), delete, is selected.
        put<OptionButton>(b.f_, {&fr}, "Option7", 31, {3180, 330, kOptionWidth, 255}, "保留");
        put<OptionButton>(b.f_, {&fr}, "Option7", 30, {3840, 330, kOptionWidth, 255}, "删除").setValue(true);
        // Label14 is the label read as pairTableLabel; its text names the table currently chosen.
        put<CommandButton>(b.f_, {&fr}, "Command2154687", 21, {2720, 980, 1300, 300}, "选择合差表");
        put<Label>(b.f_, {&fr}, "Label14", -1, {2720, 1290, 2340, 255}, "当前合差表: 绝对值表");
    }
    {
        int buttons[4] = {24, 31, 32, 33};
        auto& fr = b.listFrame(20, t, kFirstRow + 2 * step, "杀垃圾复式容错", 2, 17, buttons, 26);
        b.label(fr, {60, 340, 600, 255}, "复式=");
        b.valueBox(fr, 14, 680, 300, 2200, false);
        // Scope indexes run the other way here: only 组6 is 35, only 组3 34, both 33.
        b.scopeOptions(fr, 35, 34, 33);
    }
}

// Tab 4 "手动过滤4": unplaced pairs and the five feature frames of Command23.
void buildManualTab4(FilterBuilder& b) {
    const int t = kManualTab4;
    int buttons[4] = {34, 35, 36, 37};
    // The list frame takes the top 2000 twips; the five feature rows start 2060 below kFirstRow,
    // under it.
    auto& fr = b.listFrame(22, t, kFirstRow, "不定位二码多级容错", 3, 22, buttons, 27);
    b.label(fr, {60, 340, 600, 255}, "二码=");
    b.valueBox(fr, 10, 680, 300, 2440, true);
    put<OptionButton>(b.f_, {&fr}, "Option7", 41, {3180, 330, kOptionWidth, 255}, "保留");
    put<OptionButton>(b.f_, {&fr}, "Option7", 40, {3840, 330, kOptionWidth, 255}, "删除").setValue(true);

    // Command23(38 + k) with Text5(16 + k); some frames choose their feature in a kind list.
    struct Feature {
        // A frame chooses its feature in a kind combo when kindCombo is 0 or more, otherwise it
        // shows the fixed caption.
        int kindCombo;  // -1: a fixed label
        std::vector<std::string> kinds;
        const char* caption;
        Pair options;
    };
    const Feature features[] = {
        {21, {"合值距离", "跨度距离"}, nullptr, keepDrop(42, 43)}, {-1, {}, "两码积尾=", keepDrop(44, 45)},
        {24, {"积尾合", "三码积合"}, nullptr, keepDrop(47, 46)},   {-1, {}, "均值=", keepDrop(49, 48)},
        {25, {"大小积合", "大小和合"}, nullptr, keepDrop(50, 51)},
    };
    for (int k = 0; k < 5; ++k) {
        const Feature& ft = features[k];
        // Frames 23 to 27, one per row: k = 4 lies at 420 + 2060 + 2160 = 4640.
        auto& row = b.frame(23 + k, t, {kFrameLeft, kFirstRow + 2060 + k * kRowStep, kFrameWidth, kRowHeight});
        if (ft.kindCombo >= 0)
            b.combo(row, ft.kindCombo, {60, 100, 1160, 300}, ft.kinds);
        else
            b.label(row, {60, 150, 1160, 255}, ft.caption);
        // Feature k uses Text5(16 + k), Check1(19 + k) and Command23(38 + k), e.g. k = 0 uses 16,
        // 19 and 38.
        b.valueBox(row, 16 + k, 1240, 110, kValueEnd - 1240, false);
        b.tail(row, 120, {ft.options, 19 + k, false, "Command23", 38 + k});
    }
}

}  // namespace

void buildFilterPage(Form& f, Control& page) {
    // The switch, range and button go onto the page itself, so they stay shown whichever filter
    // tab is chosen.
    In in{&page};
    // The tolerance switch and range stay in place whichever filter tab is shown.
    put<CheckBox>(f, in, "Check1", 10, {1740, 170, 1400, 255}, "使用容错范围");
    // The two range combos get no items here.
    put<ComboBox>(f, in, "Combo8", 0, {3160, 130, 640, 300});
    put<Label>(f, in, "Label665", 4, {3810, 170, 220, 255}, "--");
    put<ComboBox>(f, in, "Combo8", 1, {4030, 130, 640, 300});
    put<CommandButton>(f, in, "Command4568", 0, {4690, 110, 560, 330}, "容错");

    auto& tabs = put<TabStrip>(f, in, "XTab2", -1, {0, 480, 5000, 8000});
    tabs.setTabs({"自动过滤", "手动过滤1", "手动过滤2", "手动过滤3", "手动过滤4"});
    // A separator on the tab strip itself, on none of its tabs.
    auto& line = put<Line>(f, {&tabs}, "Line1", -1, {60, 390, 5150, 15});
    // The line's ends are set besides its rectangle: 60 to 5210 across, at 390 down.
    line.x1 = 60;
    line.y1 = line.y2 = 390;
    line.x2 = 5210;

    // The builder needs the tab strip, so it is made after XTab2 exists.
    FilterBuilder b(f, tabs);
    buildAutoTab(b);
    buildManualTab1(b);
    buildManualTab2(b);
    buildManualTab3(b);
    buildManualTab4(b);
    // Command22(0) is made by buildManualTab1, so its picture can only be set after that call.
    f.get<CommandButton>("Command22", 0).setPicture(kButtonPicture);
}

}  // namespace app::build
