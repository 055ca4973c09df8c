// Builders of the pages of Form1 other than the filter, kill and tools pages. Geometry in twips,
// relative to the page; pages get their final rectangles from ApplyPageLayout (half pages 5280 wide,
// full pages 9255, the update page 9275, all 8895 high).
#include "app/form1.h"
#include "app/form1_build_support.h"

namespace app::build {

using namespace forms;

namespace {
// Builds the remaining pages of Form1 (update, history, base, one-click, digit-group,
// verification, help, upgrade and contact) by placing controls through put into a page, its frames
// or tabs. Controls are named by array name and index, and some arrays continue across pages
// (Combo7, Combo8, Command784, Frame4, Label12, Text5, XTab4). Nothing is wired here; contents are
// set only where a builder fills a list, grid header or text at build time.
constexpr Colour kLinkColour = rgb(0, 0, 255);
}

void buildUpdatePage(Form& f, Control& page) {
    Labels label(f, "UpdateLabel");

    // Online update: the three download buttons and the progress bars.
    auto& online = put<Frame>(f, {&page}, "jcFrames3", -1, {60, 240, 9000, 2175}, "网络更新开奖号数据");
    In on{&online};
    // Index i is also the server number: x = 120, 3140, 6160. RebuildHistoryGrid disables Command3
    // 1 to 3 while it runs, and its guard enables them again even when a row's back-test throws.
    for (int i = 1; i <= 3; ++i)
        put<CommandButton>(f, on, "Command3", i, {120 + (i - 1) * 3020.0, 330, 2900, 480},
                           "网络更新数据(服务器" + std::to_string(i) + ")");
    put<ProgressBar>(f, on, "XPPRT1", -1, {120, 960, 8980, 300});
    put<ProgressBar>(f, on, "XPPRT2", -1, {120, 1350, 8980, 300});
    put<CommandButton>(f, on, "Command20", 5, {120, 1740, 3600, 360}, "下 载 超 强 杀 号 录 像 教 程 ");

    // The history list with its count, the draw entry fields and the draw-editing tabs.
    auto& manual = put<Frame>(f, {&page}, "jcFrames4", -1, {60, 2475, 9000, 4335}, "历史开奖号数据");
    In man{&manual};
    put<Label>(f, man, "Label1", 50, {120, 330, 2700, 270}, "历史开奖号");
    put<ListBox>(f, man, "MEUPDATALIST1", -1, {60, 660, 2775, 3120}).setSorted(true);
    auto& edit = put<TabStrip>(f, man, "XTab4", 0, {3000, 480, 6015, 3435});
    edit.setTabs({"添加开奖号", "修改开奖号", "删除开奖号", "删除多余数据", "其他产品"});
    edit.setBackColor(rgb(255, 255, 192));
    const char* editCaptions[] = {"添加开奖号", "修改开奖号", "删除开奖号", "删除多余数据,以便加快软件运行速度"};
    // The button index equals its tab: MEUPDATACOMMAND5(t) sits on tab t. Tab 4 gets the Command62
    // links instead.
    for (int t = 0; t < 4; ++t)
        put<CommandButton>(f, {&edit, t}, "MEUPDATACOMMAND5", t, {240, 1980, 4200, 480}, editCaptions[t]);
    const char* links[] = {"点击这里可以看到更多的彩票预测软件", "打开教程文件", "TEST..TEST.TEST"};
    for (int i = 0; i < 3; ++i)
        put<CommandButton>(f, {&edit, 4}, "Command62", i, {240, 480 + i * 600.0, 5400, 480}, links[i]);

    // The entry fields lie over the tab strip, on none of its tabs; its tab changes show or hide them.
    auto& prompts = put<Frame>(f, man, "Frame1", -1, {3240, 1230, 5640, 330});
    prompts.setBorder(false);
    // With the frame at x = 3240, these prompts land at 3240, 5220 and 7200, the left edges of the
    // three entry boxes below.
    label({&prompts}, {0, 40, 1500, 255}, "请输入年份");
    label({&prompts}, {1980, 40, 1500, 255}, "请输入期号");
    label({&prompts}, {3960, 40, 1600, 255}, "请输入开奖号");
    // Boxes 0, 1 and 2 are 1500 wide, each followed by a borderless 440-wide "--" frame: 3240 to
    // 4740, 5220 to 6720, and 7200 to 8700.
    put<TextBox>(f, man, "MEUPDATAText", 0, {3240, 1620, 1500, 300});
    auto& dash1 = put<Frame>(f, man, "Frame2", -1, {4760, 1620, 440, 300});
    dash1.setBorder(false);
    put<Label>(f, {&dash1}, "Label7", -1, {0, 0, 440, 300}, "--");
    put<TextBox>(f, man, "MEUPDATAText", 1, {5220, 1620, 1500, 300});
    auto& dash2 = put<Frame>(f, man, "Frame3", -1, {6740, 1620, 440, 300});
    dash2.setBorder(false);
    put<Label>(f, {&dash2}, "Label8", -1, {0, 0, 440, 300}, "--");
    put<TextBox>(f, man, "MEUPDATAText", 2, {7200, 1620, 1500, 300});

    // The welcome text of the edition, written by start-up.
    auto& welcome = multiLineBox(f, {&page}, "MEUPDATAText", 5, {60, 6900, 9135, 1900});
    welcome.setLocked(true);
}

void buildHistoryPage(Form& f, Control& page) {
    In in{&page};
    // fillRows clears this grid on every rebuild and writes the same five headers again. It fills
    // column 3 with 正确, empty or the triple type, and column 4 with drawType.
    auto& grid = put<Grid>(f, in, "msf", -1, {20, 440, 5000, 6135});
    grid.setCols(5);
    const char* headers[] = {"序号", "期号", "开奖号", "大底成绩", "类型"};
    // The five widths sum to 4400, inside the 5000-wide grid.
    const double widths[] = {600, 1000, 700, 1000, 1100};
    for (int c = 0; c < 5; ++c) {
        grid.setText(0, c, headers[c]);
        grid.setColWidth(c, widths[c]);
    }
    put<CommandButton>(f, in, "Command107", 0, {120, 7680, 1740, 615}, "预测算法说明");
    put<CommandButton>(f, in, "Command107", 1, {1920, 7680, 1740, 615}, "预测今期号码");
    put<CommandButton>(f, in, "Command107", 2, {3720, 7680, 1380, 615}, "一键出号").setVisible(false);
    auto& hint =
        put<Label>(f, in, "Label4", 2, {120, 8340, 5040, 480},
                   "如果你想还不熟悉软件操作或者想节省时间,可以点上面的 [一键出号] 这个按键,就可以自动出号了!");
    hint.setForeColor(rgb(255, 0, 0));
    hint.setVisible(false);
}

void buildBasePage(Form& f, Control& page) {
    In in{&page};
    // One option group of two: where the candidates come from.
    put<OptionButton>(f, in, "Option3", 0, {120, 360, 2200, 300}, "全部组选号码").setValue(true);
    put<OptionButton>(f, in, "Option4", 0, {2400, 360, 3600, 300}, "导入其他号码到软件中过滤");
    put<Label>(f, in, "Label12", 0, {120, 780, 4400, 270}, "组 选 6 数 据 共 120注");
    // The 120 and 90 in the captions are fixed text, not counted from the filled boxes.
    multiLineBox(f, in, "Text3", -1, {120, 1080, 4400, 6000}).setText(allGroup6Text());
    put<Label>(f, in, "Label12", 1, {4700, 780, 4440, 270}, "组 选 3 数 据 共 90 注");
    multiLineBox(f, in, "Text4", -1, {4700, 1080, 4440, 6000}).setText(allGroup3Text());
    put<CommandButton>(f, in, "Command7", 0, {120, 7320, 4400, 600}, "将候选号码（软件智能过滤）后导入");
    put<CommandButton>(f, in, "Command7", 1, {4700, 7320, 4440, 600}, "将候选号码（直接导入）");
}

void buildOneClickPage(Form& f, Control& page) {
    In in{&page};
    auto& grid = put<Grid>(f, in, "MSFGG2", -1, {0, 420, 2000, 1000});
    grid.setCols(2);
    // Combo8 indices 2 and 3. The kill page holds 4 and 5 of the same array.
    put<ComboBox>(f, in, "Combo8", 2, {120, 1560, 900, 300}).setStyle(2);
    put<ComboBox>(f, in, "Combo8", 3, {1140, 1560, 900, 300}).setStyle(2);
}

void buildDigitGroupPage(Form& f, Control& page) {
    auto& frame = put<Frame>(f, {&page}, "Frame4", 31, {60, 360, 5160, 3900}, "断组过滤");
    In in{&frame};
    Labels label(f, "DigitGroupLabel");
    label(in, {120, 330, 1200, 270}, "输入断组:");
    // Text5 22 to 24 at x = 120, 1800 and 3480. The kill page holds Text5 21.
    for (int i = 0; i < 3; ++i) put<TextBox>(f, in, "Text5", 22 + i, {120 + i * 1680.0, 640, 1600, 300});
    put<ListBox>(f, in, "List5", 4, {120, 1060, 2760, 2700});
    label(in, {2960, 1100, 500, 255}, "容错:");
    // Combo7 26 and 27 get the same item list, as a from-to pair.
    put<ComboBox>(f, in, "Combo7", 26, {3460, 1060, 700, 300}).setItems(numberItems(0, 30));
    label(in, {4180, 1100, 200, 255}, "--");
    put<ComboBox>(f, in, "Combo7", 27, {4400, 1060, 700, 300}).setItems(numberItems(0, 30));
    put<CommandButton>(f, in, "Command22", 21, {2960, 1560, 1020, 420}, "添加");
    put<CommandButton>(f, in, "Command22", 38, {4080, 1560, 1020, 420}, "删除");
    put<CommandButton>(f, in, "Command22", 39, {2960, 2100, 1020, 420}, "确定");
    put<CommandButton>(f, in, "Command22", 40, {4080, 2100, 1020, 420}, "清空");

    In pg{&page};
    put<Label>(f, pg, "Label10", 0, {120, 4440, 5040, 270}, "断组介绍:");
    put<Label>(f, pg, "Label10", 1, {120, 4800, 5040, 1500},
               "把0到9这十个数字分成三组,每组输入到一个框中,例如 0123-456-789,十个数字都要输入。");
    put<Label>(f, pg, "Label10", 2, {120, 6420, 5040, 270}, "断组只能过滤组六的，不能过滤组三")
        .setForeColor(rgb(255, 0, 0));
}

void buildVerificationPage(Form& f, Control& page) {
    In in{&page};
    auto& grid = put<Grid>(f, in, "MSFV5", -1, {0, 420, 9000, 6675});
    // Only the column count is set at build time.
    grid.setCols(15);
    put<CommandButton>(f, in, "Command561", 1, {120, 7200, 1800, 420}, "装载验证数据");
    put<CommandButton>(f, in, "Command784", 0, {2040, 7200, 2200, 420}, "显示高级分析(推荐)");
    put<CommandButton>(f, in, "Command784", 2, {4360, 7200, 1400, 420}, "生成号码").setVisible(false);
    put<CommandButton>(f, in, "Command784", 3, {5880, 7200, 2000, 420}, "输出为Excel表格");
    // Takes the shared button picture at start like its neighbours, but has no caption and no action:
    // it is never shown.
    put<CommandButton>(f, in, "Command561", 0, {8000, 7200, 1135, 420}).setVisible(false);

    auto& advanced = put<Frame>(f, in, "Frame4", 21, {120, 7740, 9000, 1020}, "高级分析");
    advanced.setVisible(false);
    In adv{&advanced};
    put<Label>(f, adv, "Label9", 0, {120, 420, 1560, 270}, "请选择分析栏目:");
    auto& choice = put<ComboBox>(f, adv, "Combo7", 11, {1700, 380, 3400, 300});
    choice.setStyle(2);
    std::vector<std::string> items;
    // Eight items for n = 2 to 9, so list position k names k + 2 filters, for example position 0
    // is "显示2个…".
    for (int n = 2; n <= 9; ++n) items.push_back("显示" + std::to_string(n) + "个过滤的所有组合周期");
    choice.setItems(items);
    put<CommandButton>(f, adv, "Command784", 1, {5260, 340, 1200, 380}, "分析");
}

void buildHelpPage(Form& f, Control& page) {
    In in{&page};
    put<CommandButton>(f, in, "Command20", 3, {120, 360, 2200, 420}, "下载录像教程");
    put<CommandButton>(f, in, "Command20", 4, {2440, 360, 2200, 420}, "打开帮助文件");
    auto& holder = put<PictureBox>(f, in, "Picture2", -1, {60, 900, 9135, 7900});
    In inner{&holder};
    // The picture is 30000 tall in a 7645-high view. Picture width 8880 plus the 255-wide bar
    // fills the 9135-wide holder, and 7645 plus the 255-high bar fills its 7900 height.
    put<PictureBox>(f, inner, "Picture3", -1, {0, 0, 8880, 30000}).setPicture(kHelpPicture);
    auto& v = put<ScrollBar>(f, inner, "VSVS", -1, {8880, 0, 255, 7645});
    v.setVertical(true);
    // The vertical range is 0 to 40 and the horizontal 0 to 10; the picture is not moved here.
    v.setRange(0, 40);
    auto& h = put<ScrollBar>(f, inner, "HSHS", -1, {0, 7645, 8880, 255});
    h.setVertical(false);
    h.setRange(0, 10);
}

void buildUpgradePage(Form& f, Control& page) {
    In in{&page};
    for (int i = 0; i < 3; ++i)
        put<CommandButton>(f, in, "Command8", i, {120, 600 + i * 660.0, 3000, 480},
                           "升级软件(服务器" + std::to_string(i + 1) + ")");
    put<ProgressBar>(f, in, "XPPRT3", -1, {120, 2700, 9000, 300});
}

void buildContactPage(Form& f, Control& page) {
    In in{&page};
    put<Label>(f, in, "Label13", 0, {120, 480, 9000, 300}, "网站地址:").setForeColor(kLinkColour);
    put<Label>(f, in, "Label13", 1, {120, 840, 9000, 300}, "欢迎访问本软件的网站,获取最新版本和使用教程");
    put<Label>(f, in, "Label6", 0, {120, 1440, 9000, 300}, "联系方式:");
    const char* contacts[] = {"在线客服 (点击联系)", "技术支持 (点击联系)", "论坛:", "电子邮件 (点击发送)"};
    // Label6 1 to 4 step 360: y = 1800 to 2880. Index 5 is not created, and 6 sits further down at
    // 3600.
    for (int i = 1; i <= 4; ++i)
        put<Label>(f, in, "Label6", i, {120, 1440 + i * 360.0, 9000, 300}, contacts[i - 1]).setForeColor(kLinkColour);
    put<Label>(f, in, "Label6", 6, {120, 3600, 9000, 300}, "工作时间: 每天 9:00 - 21:00");
}

}  // namespace app::build
