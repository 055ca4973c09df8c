// The kill page (method buttons, result grid, prediction box) and the tools page (the four tabs of the
// number-file toolbox).
#include "app/form1.h"
#include "app/form1_build_support.h"

namespace app::build {

using namespace forms;

namespace {

// Builds the kill page and the four tabs of the tools page by creating controls through put. Each
// control is addressed by a control-array name and an index, and placed in twips relative to the
// container its In names: a page, one tab of a tab strip, or a frame. Nothing here wires events,
// and the index is what tells the controls of one array apart. Several arrays, such as Combo8,
// Text5, Command784, Label12, XTab4 and Command46, are shared with other pages or tabs, and the
// indices shown are each used once per name. A new control should take an index that no page has
// used yet.
constexpr Colour kMagenta = rgb(255, 0, 255);
constexpr Colour kBlue = rgb(0, 0, 255);

// The method buttons Option8 by index; magenta marks the methods whose tolerance box is enabled.
struct KillMethod {
    // The index used for the Option8 button. The table has no entries for 7, 8, 9 or 15, so the
    // array is not contiguous from 1 to 33.
    int index;
    const char* caption;
    bool magenta;
};
// Table order is layout order, not index order: the loop places each entry by its position here,
// so inserting an entry moves every later button. The 29 entries fill five columns and six rows,
// and the last row holds four buttons.
constexpr KillMethod kKillMethods[] = {
    {1, "1个胆码", true},          {2, "杀1个合值", false},     {3, "杀任意二码合", true},
    {4, "2个胆码", true},          {5, "3个胆码", true},        {6, "5个胆码", true},
    {10, "杀2个合值", false},      {11, "杀3个合值", false},    {12, "杀4个合值", false},
    {13, "杀任意二码差", true},    {14, "杀1个跨度", false},    {16, "杀2个跨度", false},
    {17, "杀3个跨度", false},      {18, "杀4个跨度", false},    {19, "杀大小和合", false},
    {20, "杀合值跨度积尾", false}, {21, "杀合值跨度差", false}, {22, "杀合值跨度和尾", false},
    {23, "杀均值", false},         {24, "杀大小积合", false},   {25, "杀两码差积", true},
    {26, "杀两码合积", true},      {27, "杀积尾合", false},     {28, "杀跨度距离", false},
    {29, "杀两码积尾", true},      {30, "杀两码合差", true},    {31, "杀合值距离", false},
    {32, "杀三码积合", false},     {33, "断组推荐", false},
};

}  // namespace

void buildKillPage(Form& f, Control& page) {
    In in{&page};
    // Position in the table, not the method index. It picks the column (slot % 5) and the row
    // (slot / 5).
    int slot = 0;
    for (const KillMethod& m : kKillMethods) {
        // Columns are 1800 twips apart and rows 330 apart. Slot 7 (index 11, "杀3个合值") lands in
        // column 2, row 1, at x = 120 + 2 * 1800 = 3720 and y = 360 + 330 = 690.
        auto& b = put<OptionButton>(f, in, "Option8", m.index,
                                    {120 + (slot % 5) * 1800.0, 360 + (slot / 5) * 330.0, 1740, 300}, m.caption);
        b.setForeColor(m.magenta ? kMagenta : kBlue);
        ++slot;
    }
    // The last button row starts at y = 360 + 5 * 330 = 2010 and ends at 2310, so this row at 2440
    // to 2460 sits just below it.
    put<CheckBox>(f, in, "Check4", -1, {120, 2460, 700, 270}, "容错");
    for (int i = 4; i <= 5; ++i) {
        // Index 4 goes to x = 840 and index 5 to x = 1560, beside the check box. Both start hidden
        // and get no items here. Combo8 indices 2 and 3 live on the one-click page.
        auto& range = put<ComboBox>(f, in, "Combo8", i, {840 + (i - 4) * 720.0, 2440, 700, 300});
        range.setStyle(2);
        range.setVisible(false);
    }
    Labels label(f, "KillLabel");
    label(in, {2400, 2480, 1000, 255}, "今期预测:");
    // Text5 index 21. The digit-group page uses 22 to 24 of the same array.
    put<TextBox>(f, in, "Text5", 21, {3400, 2440, 2400, 300});
    // Command784 indices 4 to 6 here, and 0 to 3 on the verification page.
    put<CommandButton>(f, in, "Command784", 4, {5900, 2420, 1000, 360}, "输出Excel");
    put<CommandButton>(f, in, "Command784", 5, {6960, 2420, 1200, 360}, "设置颜色条件");
    put<CommandButton>(f, in, "Command784", 6, {8220, 2420, 960, 360}, "显示颜色");
    put<Label>(f, in, "Label12", 2, {120, 2900, 9000, 255},
               "重要说明:显示为绿色的就是正确的,红色的表示是今期的预测号!!!")
        .setForeColor(rgb(255, 0, 0));
    // Only the column count is set here; the grid gets no rows or headers at build time. It starts
    // at 3240, below the red notice at 2900.
    auto& grid = put<Grid>(f, in, "VMSF", 0, {60, 3240, 9135, 5560});
    grid.setCols(9);
}

void buildToolsPage(Form& f, TabStrip& page) {
    Labels label(f, "ToolLabel");

    // Tab 0 "交集工具": the input files and the result of the set operation.
    In tab0{&page, 0};
    // Both frames of tab 0 sit under the tab captions: this one spans y 315 to 4170, and the
    // result frame spans 4200 to 8550.
    auto& files = put<Frame>(f, tab0, "jcFrames16", -1, {0, 315, 9000, 3855}, "交集文件    ");
    In fi{&files};
    label(fi, {120, 300, 3600, 255}, "文件输入列表");
    put<ListBox>(f, fi, "LiDFGDst1", -1, {120, 580, 3600, 2460});
    label(fi, {3840, 300, 5200, 255}, "文件内容(可复制号码到下面的框中)");
    // TexXCVXt14 index 0 shows a file's content. Indices 1 and 2 in the result frame hold the 组六
    // and 组三 results.
    multiLineBox(f, fi, "TexXCVXt14", 0, {3840, 580, 5300, 2460});
    put<Label>(f, fi, "Label22", 18, {120, 3100, 3600, 255}, "..");
    put<Label>(f, fi, "Label22", 9, {3840, 3100, 2400, 255});
    const char* fileButtons[] = {"添加文件", "移除文件", "清空文件"};
    for (int i = 0; i < 3; ++i)
        put<CommandButton>(f, fi, "Command46", i, {120 + i * 1220.0, 3400, 1140, 360}, fileButtons[i]);
    put<CommandButton>(f, fi, "Command46", 3, {3840, 3400, 3600, 360}, "将上面显示的内容存另存为一个文件");

    auto& result = put<Frame>(f, tab0, "jdsfsdcgFrames17", -1, {0, 4200, 9000, 4350}, "输出结果     ");
    In re{&result};
    put<Label>(f, re, "Label22", 60, {120, 300, 4300, 255}, "运算后组六型号码还有   注");
    multiLineBox(f, re, "TexXCVXt14", 1, {120, 600, 4300, 1700});
    put<Label>(f, re, "Label22", 61, {120, 2380, 4300, 255}, "运算后组三型号码还有   注");
    multiLineBox(f, re, "TexXCVXt14", 2, {120, 2680, 4300, 1500});

    // Nested in the result frame, to the right of the result boxes, which end at x = 4420.
    auto& kind = put<Frame>(f, re, "SetTypeFrame", -1, {4560, 240, 4600, 2300}, "交集类型");
    In ki{&kind};
    label(ki, {120, 340, 1000, 255}, "号码类型:");
    auto& numberType = put<ComboBox>(f, ki, "Csdfomfsdbo7", 0, {1160, 300, 1400, 300});
    numberType.setStyle(2);
    numberType.setItems({"组选", "直选"});
    label(ki, {120, 740, 1000, 255}, "集合类型:");
    auto& setType = put<ComboBox>(f, ki, "Csdfomfsdbo7", 1, {1160, 700, 3320, 300});
    setType.setStyle(2);
    setType.setItems({"交集处理 (把几个文件中都有出现过的号提取出来)", "反集处理 (显示几个文件中都没有出现过的号)",
                      "并集处理 (把几个文件的号码合并在一起,并删除重复的号码)", "反交集处理 (把交集的结果取反)"});
    label(ki, {120, 1140, 1000, 255}, "容错范围: ");
    // Indices 2 and 3 of this array get a style but no items here, unlike 0 and 1.
    put<ComboBox>(f, ki, "Csdfomfsdbo7", 2, {1160, 1100, 800, 300}).setStyle(2);
    label(ki, {2000, 1140, 300, 255}, "--");
    put<ComboBox>(f, ki, "Csdfomfsdbo7", 3, {2320, 1100, 800, 300}).setStyle(2);
    put<CommandButton>(f, ki, "Command46", 21, {120, 1640, 2000, 420}, "交集问题解答");

    auto& run = put<Frame>(f, re, "SetRunFrame", -1, {4560, 2640, 4600, 1540}, "确定操作");
    In ru{&run};
    put<CommandButton>(f, ru, "Command46", 8, {120, 330, 4360, 420}, "确  定 交 集");
    put<CommandButton>(f, ru, "Command46", 11, {120, 860, 2120, 420}, "把号码输出为竖式");
    put<CommandButton>(f, ru, "Command46", 12, {2360, 860, 2120, 420}, "把号码按和值输出");

    // Tab 1 "组选直选互转".
    auto& convert = put<Frame>(f, {&page, 1}, "jcFrames10", 1, {0, 315, 9255, 8235}, "组选直选互转程序            ");
    In co{&convert};
    label(co, {120, 330, 9000, 500},
          "本工具是帮你把直选的号码转为组选的号码,或者把组选的号码转为直选的号码,方便你购买直选或组选!");
    // XTab4 index 1. Index 2 is the dedupe tab strip below, and index 0 is on the update page.
    auto& io = put<TabStrip>(f, co, "XTab4", 1, {120, 900, 9000, 6500});
    io.setTabs({"输入组选", "输入直选"});
    struct ConvertTab {
        const char* prompt;
        const char* box;
        int convertButton;
        const char* convertCaption;
        int clearButton;
    };
    // One row per inner tab. The convert buttons are 4 and 5, while the clear buttons run the
    // other way, 10 then 9.
    const ConvertTab convertTabs[] = {
        {"请在下面的对话框中输入 组选 号码", "Tsdfeexdfast1", 4, "转换为直选", 10},
        {"请在下面的对话框中输入 直选 号码", "Tew12656sd5fs2dg16wxt1", 5, "转换为组选", 9},
    };
    // Each pass gives its controls to inner tab t through its own In, so tab 0 gets the 组选 box and
    // tab 1 the 直选 box.
    for (int t = 0; t < 2; ++t) {
        In tab{&io, t};
        const ConvertTab& ct = convertTabs[t];
        label(tab, {120, 450, 6000, 255}, ct.prompt);
        multiLineBox(f, tab, ct.box, -1, {120, 750, 8700, 5000});
        put<CommandButton>(f, tab, "Command46", ct.convertButton, {120, 5880, 1800, 420}, ct.convertCaption);
        put<CommandButton>(f, tab, "Command46", ct.clearButton, {2040, 5880, 1000, 420}, "清空");
    }
    put<CommandButton>(f, co, "Command46", 6, {120, 7560, 2200, 420}, "把号码输出为竖式");
    put<CommandButton>(f, co, "Command46", 7, {2440, 7560, 2200, 420}, "把号码按和值输出");

    // Tab 2 "复式拆分器": the compound-bet expander.
    auto& expander = put<Frame>(f, {&page, 2}, "jcFrames18", -1, {0, 315, 9255, 8235}, "复式拆分器       ");
    In ex{&expander};
    put<Label>(f, ex, "Label22", 5, {120, 300, 8000, 255}, "复式拆分器的作用是:把复式转换为单注的号码");
    auto& direct = put<Frame>(f, ex, "FWEFS5WGE5S65D", -1, {120, 640, 6300, 1420}, "单选复式");
    const char* rows[] = {"百位:", "十位:", "个位:"};
    for (int r = 0; r < 3; ++r) {
        // Rows 0 to 2 are 百, 十 and 个, stepping 360 twips down.
        put<Label>(f, {&direct}, "Label27", r, {120, 340 + r * 360.0, 600, 255}, rows[r]);
        for (int d = 0; d < 10; ++d)
            put<CheckBox>(f, {&direct}, "CheSDFSFWEFck3", r * 10 + d, {760 + d * 540.0, 320 + r * 360.0, 500, 270},
                          std::to_string(d))
                .setValue(1);
    }
    // Starts selected, so splitting the 单选 compound is the default over Option12.
    put<OptionButton>(f, ex, "Option11", -1, {6560, 1000, 2600, 270}, "将单选复式拆分成单注号码").setValue(true);
    auto& group = put<Frame>(f, ex, "Frame5", -1, {120, 2160, 6300, 700});
    put<Label>(f, {&group}, "Label27", 5, {120, 340, 600, 255}, "胆码:");
    // Box 50 + j stands for digit 9 - j; the row reads 0 to 9 from left to right.
    for (int j = 0; j < 10; ++j) {
        int digit = 9 - j;
        // For example, j = 2 gives box 52, digit 7, at x = 4540: the same column as the digit 7 of
        // the rows above. Indices 30 to 49 are not used.
        put<CheckBox>(f, {&group}, "CheSDFSFWEFck3", 50 + j, {760 + digit * 540.0, 320, 500, 270},
                      std::to_string(digit))
            .setValue(1);
    }
    put<OptionButton>(f, ex, "Option12", -1, {6560, 2380, 2600, 270}, "将组选复式拆分成单注号码");
    put<CommandButton>(f, ex, "Command33", -1, {120, 3000, 2400, 420}, "拆分成单注号码");
    put<Label>(f, ex, "Label22", 6, {120, 3560, 6000, 255}, "生成的号码如下:");
    multiLineBox(f, ex, "TSDFWEF2S64Fext6", -1, {120, 3880, 9000, 3560});
    put<CommandButton>(f, ex, "Command46", 22, {120, 7600, 2200, 420}, "把号码按和值输出");
    put<CommandButton>(f, ex, "Command46", 23, {2440, 7600, 2200, 420}, "把号码输出为竖式");

    // Tab 3 "删除重复号码".
    auto& dedupe = put<Frame>(f, {&page, 3}, "jcFrames10", 2, {0, 315, 9255, 8235}, "删除重复号码            ");
    In de{&dedupe};
    label(de, {120, 330, 9000, 255}, "本工具可以删除号码中重复的号码,组选号码按组选形式比较,直选号码按直选形式比较。");
    label(de, {120, 640, 9000, 255}, "例如: 组选 123 132 231 删除重复后为 123 ; 直选 123 123 456 删除重复后为 123 456");
    auto& kinds = put<TabStrip>(f, de, "XTab4", 2, {120, 1000, 9000, 6400});
    kinds.setTabs({"组选", "直选"});
    struct DedupeTab {
        const char* prompt;
        int box;
        int runButton;
        const char* runCaption;
        int clearButton;
    };
    // The 组选 tab uses Text15 index 2 and the 直选 tab index 1. Index 0 is the hidden box below.
    const DedupeTab dedupeTabs[] = {
        {"请在下面的对话框中输入 组选 号码", 2, 16, "删除重复的组选号码", 13},
        {"请在下面的对话框中输入 直选 号码", 1, 18, "删除重复的直选号码", 17},
    };
    for (int t = 0; t < 2; ++t) {
        In tab{&kinds, t};
        const DedupeTab& dt = dedupeTabs[t];
        label(tab, {120, 450, 6000, 255}, dt.prompt);
        multiLineBox(f, tab, "Text15", dt.box, {120, 750, 8700, 4900});
        put<CommandButton>(f, tab, "Command46", dt.runButton, {120, 5780, 2400, 420}, dt.runCaption);
        put<CommandButton>(f, tab, "Command46", dt.clearButton, {2640, 5780, 1000, 420}, "清空");
    }
    // On none of the inner tabs and never shown.
    In none{&kinds};
    put<CommandButton>(f, none, "Command46", 14, {3800, 5780, 1000, 420}, "清空").setVisible(false);
    put<CommandButton>(f, none, "Command46", 15, {4920, 5780, 1400, 420}, "转换为组选").setVisible(false);
    put<TextBox>(f, none, "Text15", 0, {6440, 5780, 1000, 300}).setVisible(false);
    // The inner tab strip ends at y = 7400, so these sit under it on the dedupe frame.
    put<CommandButton>(f, de, "Command46", 19, {120, 7560, 2200, 420}, "把号码按和值输出");
    put<CommandButton>(f, de, "Command46", 20, {2440, 7560, 2200, 420}, "把号码输出为竖式");
}

}  // namespace app::build
