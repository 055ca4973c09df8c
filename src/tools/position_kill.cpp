/*
 * Builds and drives a dialog that filters direct numbers by position and back-tests two position
 * kills against the draw history. positionKillDialog builds the controls once, using the frame
 * jcFrames7 as the sign that building is done, and binds their events. Each Load first resets the
 * lists and tick boxes and then runs PositionKillBacktest. The back-test feeds each earlier draw's
 * digits into positionKillFormulas, turns the values into kill digits with positionKillDigit and
 * colours the cells whose kill held. Filtering and export work on the texts of the two list boxes
 * Text1 and Text4.
 */
#include "tools/position_kill.h"

#include "app/form1.h"
#include "app/program.h"
#include "forms/utf8.h"
#include "numbers/digits.h"
#include "numbers/file_dialogs.h"
#include "numbers/number_lists.h"
#include "platform/vb.h"
#include "tools/expander.h"
#include "tools/scratch_files.h"
#include "tools/tools.h"

namespace tools {

using namespace forms;

namespace {

// Dialog size in the units that move takes; the outer frame is 240 narrower and 540 lower than
// this.
constexpr double kDialogWidth = 11970;
constexpr double kDialogHeight = 7905;
constexpr Colour kHeldKill = rgb(0, 175, 0);

struct Rect {
    double left, top, width, height;
};

Grid& positionKillGrid(const Form& d) { return d.get<Grid>("VMSF", 0); }
TextBox& group6DirectList(const Form& d) { return d.get<TextBox>("Text1"); }
TextBox& group3DirectList(const Form& d) { return d.get<TextBox>("Text4"); }

// The values of the first three characters of a text; 0 for a character that is no digit.
struct Digits3 {
    int a = 0, b = 0, c = 0;
};
// Non-digit characters and positions beyond the text's end stay 0, so a heading or an empty cell
// reads as 0 0 0. The text is decoded from UTF-8 first, so a multi-byte character takes up one
// position.
Digits3 digitsOf(const std::string& text) {
    int v[3] = {0, 0, 0};
    const std::u32string chars = utf8::decode(text);
    for (std::size_t i = 0; i < 3 && i < chars.size(); ++i)
        if (chars[i] >= U'0' && chars[i] <= U'9') v[i] = static_cast<int>(chars[i] - U'0');
    return {v[0], v[1], v[2]};
}

TextBox& listBox(Form& d, Control& parent, const std::string& name, const Rect& r) {
    auto& box = d.add<TextBox>(name, -1, &parent);
    box.setMultiLine(true);
    box.setScrollBars(true);
    box.move(r.left, r.top, r.width, r.height);
    return box;
}

CommandButton& button(Form& d, Control& parent, const std::string& name, int index, const Rect& r,
                      const std::string& caption) {
    auto& b = d.add<CommandButton>(name, index, &parent);
    b.setCaption(caption);
    b.move(r.left, r.top, r.width, r.height);
    return b;
}

const std::string kGroup6Panel = "组 六 型 直 选" + std::string(12, ' ');
const std::string kGroup3Panel = "组 三 型 直 选" + std::string(12, ' ');

// What a fresh load shows: the form keeps its controls between loads, so the entries of an
// earlier load are put back to their designed state.
void restoreDesignedState(Form& d) {
    d.control("jcFrames10", 0).setCaption(kGroup6Panel);
    d.control("jcFrames10", 1).setCaption(kGroup3Panel);
    group6DirectList(d).setText("");
    group3DirectList(d).setText("");
    // All 30 position boxes are ticked again, so a reload allows every digit in every position.
    for (int k = 0; k < 30; ++k) d.get<CheckBox>("CheSDFSFWEFck3", k).setValue(1);
}

void build(app::Program& prog, Form& d) {
    d.setHost(&prog.host);
    d.setCaption("直选过滤");
    d.setFixedDialog(true);
    d.move(0, 0, kDialogWidth, kDialogHeight);
    auto& frame = d.add<Frame>("jcFrames7");
    frame.setCaption("直 选 过 滤" + std::string(11, ' '));
    frame.move(0, 0, kDialogWidth - 240, kDialogHeight - 540);

    // The grid has one heading row and one heading column. The back-test sets its four columns
    // again on each load.
    auto& grid = d.add<Grid>("VMSF", 0, &frame);
    grid.move(120, 360, 3600, 6840);
    grid.setCols(4);
    grid.setFixedRows(1);
    grid.setFixedCols(1);

    auto& group6 = d.add<Frame>("jcFrames10", 0, &frame);
    group6.setCaption(kGroup6Panel);
    group6.move(3840, 360, 3840, 3000);
    listBox(d, group6, "Text1", {120, 330, 3600, 2550});
    auto& group3 = d.add<Frame>("jcFrames10", 1, &frame);
    group3.setCaption(kGroup3Panel);
    group3.move(7800, 360, 3810, 3000);
    listBox(d, group3, "Text4", {120, 330, 3570, 2040});
    button(d, group3, "Command7", -1, {120, 2460, 1200, 420}, "过滤");

    auto& positions = d.add<Frame>("FWEFS5WGE5S65D", -1, &frame);
    positions.setCaption("单选复式");
    positions.move(3840, 3480, 7770, 1500);
    const char* rows[] = {"百位:", "十位:", "个位:"};
    for (int r = 0; r < 3; ++r) {
        auto& label = d.add<Label>("Label27", r, &positions);
        label.setCaption(rows[r]);
        label.move(120, 340 + r * 360.0, 600, 255);
        for (int digit = 0; digit < 10; ++digit) {
            // Box index r * 10 + digit is the layout positionDigits reads: row 1, digit 4 is box
            // 14.
            auto& box = d.add<CheckBox>("CheSDFSFWEFck3", r * 10 + digit, &positions);
            box.setCaption(std::to_string(digit));
            box.move(760 + digit * 600.0, 320 + r * 360.0, 540, 270);
            box.setValue(1);
        }
    }
    button(d, frame, "Command46", 6, {3840, 5160, 2400, 420}, "把号码输出为竖式");
    button(d, frame, "Command46", 7, {6360, 5160, 2400, 420}, "把号码按和值输出");
    button(d, frame, "Command2", -1, {10320, 5160, 1200, 420}, "关闭").setCancel(true);  // and Escape

    // The handlers keep a reference to prog, so the program must outlive the dialog.
    d.onForm(Event::Load, [&prog](EventArgs& e) {
        restoreDesignedState(e.form);
        PositionKillBacktest(prog, e.form);
    });
    d.on("Command7", Event::Click, [](EventArgs& e) { FilterDirectByPosition(e.form); });
    d.on("Command46", Event::Click, [&prog](EventArgs& e) { ExportDirectLists(prog, e.form, e.index); });
    d.on("Command2", Event::Click, [](EventArgs& e) { e.form.unload(); });
}

// The price is 2 per number: a count of 5 reads 5注 and 10元.
std::string classCaption(const char* kind, long count) {
    return std::string(kind) + std::to_string(count) + "注,购买共需金额:" + std::to_string(2 * count) + "元" +
           std::string(29, ' ');
}

}  // namespace

// For 3D with a previous draw of 1 2 3, F1 is (87 + 312 + 1605) * 85 + 9 + 0.067 * 3 = 170349.201,
// and F2 is (109 + 506 + 0.165) * 0.539 + 9 + 1386 = 1726.573935. Kinds 2 and 5 share one pair,
// and any kind other than 1, 2 and 5 uses the 3D pair.
PositionKillValues positionKillFormulas(int lotteryKind, int a, int b, int c) {
    PositionKillValues v;
    switch (lotteryKind) {
        case 1:  // P3
            v.hundreds = ((0.207 * a + 3 * b) + 838 * c) * 911 + c * c + 0.29 * (a * c);
            v.tens = ((0.363 * a + 348 * b) + 799 * c) * 292 + c * c + 0.942 * (a * c);
            break;
        case 2:  // SSL
        case 5:  // SSC
            v.hundreds = static_cast<double>((930 * a + 443 * b + 717 * c) * 120 + c * c) + 0.049 * (a * c);
            v.tens = ((0.992 * a + 829 * b) + 0.906 * c) * 397 + c * c + 567 * (a * c);
            break;
        default:  // 3D
            v.hundreds = static_cast<double>((87 * a + 156 * b + 535 * c) * 85 + c * c) + 0.067 * (a * c);
            v.tens = ((109 * a + 253 * b) + 0.055 * c) * 0.539 + c * c + 462 * (a * c);
            break;
    }
    return v;
}

std::string positionKillDigit(double value) {
    const std::string kept = numbers::DedupeKeepFirst(numbers::ShortenDecimals(platform::Str(value)), true, true);
    // Keeping each character at its first occurrence without the point, "170349.201" becomes
    // 1703492, so the kill digit is 2. An empty text gives an empty digit.
    return kept.empty() ? std::string() : kept.substr(kept.size() - 1);
}

Form& positionKillDialog(app::Program& prog, ToolsState& state) {
    Form& d = state.positionKillDialog;
    // The frame jcFrames7 exists only after build, so the dialog is built once and reused on later
    // calls.
    if (!d.has("jcFrames7")) build(prog, d);
    return d;
}

void PositionKillBacktest(app::Program& prog, Form& dialog) {
    Form& main = prog.form1;
    // The dialog's three buttons take the picture of the main form's Command22 0, or an empty
    // picture when that button is missing.
    const std::string picture = main.has("Command22", 0) ? main.control("Command22", 0).picture() : std::string();
    for (Control* c : {&dialog.control("Command7"), &dialog.control("Command46", 6), &dialog.control("Command46", 7)})
        c->setPicture(picture);
    // The dialog is centred horizontally over the main window and placed 1000 below its top; its
    // size is unchanged.
    dialog.move(main.left() + main.width() / 2 - dialog.width() / 2, main.top() + 1000, dialog.width(),
                dialog.height());

    const Grid& history = app::historyGrid(main);
    // Row 0 of the history grid is its heading, so draws is rows - 1, and 0 for an empty grid.
    const int draws = history.rows() > 0 ? history.rows() - 1 : 0;
    Grid& grid = positionKillGrid(dialog);
    grid.beginUpdate();
    grid.clear();
    grid.setRows(1);
    const char* headers[] = {"期号", "开奖号", "杀百位", "杀十位"};
    grid.setCols(4);
    for (int c = 0; c < 4; ++c) grid.setText(0, c, headers[c]);
    // One heading row, one row per draw and one more row for the prediction.
    grid.setRows(draws + 2);
    for (int c = 1; c <= 3; ++c) grid.setColWidth(c, 600);

    const int kind = prog.session.lotteryKind;
    for (int r = 1; r <= draws + 1; ++r) {
        // Each row's kills come from the draw in the row above. For row 1 that is the heading row,
        // which reads as 0 0 0, and the extra row draws + 1 uses the last draw.
        const Digits3 prev = digitsOf(history.text(r - 1, 2));
        if (r <= draws) {
            grid.setText(r, 0, history.text(r, 1));
            grid.setText(r, 1, history.text(r, 2));
        }
        const PositionKillValues f = positionKillFormulas(kind, prev.a, prev.b, prev.c);
        const std::string hundredsKill = positionKillDigit(f.hundreds);
        const std::string tensKill = positionKillDigit(f.tens);
        grid.setText(r, 2, hundredsKill);
        grid.setText(r, 3, tensKill);
        // The prediction row has no draw to compare with, so it is not painted.
        if (r > draws) continue;
        const Digits3 drawn = digitsOf(history.text(r, 2));
        const auto paintHeld = [&](int col) {
            grid.setCellBackColor(r, col, kHeldKill);
            grid.setCellForeColor(r, col, kWhite);
            grid.setCellBold(r, col, true);
        };
        // A kill held when the killed digit is not the drawn one: a hundreds kill of 5 against a
        // drawn hundreds digit of 3 is painted.
        if (platform::Val(hundredsKill) != drawn.a) paintHeld(2);
        if (platform::Val(tensKill) != drawn.b) paintHeld(3);
    }
    grid.setText(draws + 1, 0, "今期预测");
    // Scrolls so that the prediction row is on top.
    grid.setTopRow(draws + 1);
    grid.endUpdate();
}

void FilterDirectByPosition(Form& dialog) {
    const auto allowed = positionDigits(dialog);
    // Both lists are read as one text. Each run of three digits is one number, and any trailing
    // one or two digits are ignored.
    const std::string digits = numbers::DigitsOnly(group6DirectList(dialog).text() + group3DirectList(dialog).text());
    const auto inPlace = [&](std::size_t at, std::size_t position) {
        // DigitsOnly leaves only 0 to 9, so the subtraction always gives an index from 0 to 9.
        return allowed[position][static_cast<std::size_t>(digits[at + position] - '0')];
    };
    std::string kept;
    for (std::size_t i = 0; i + 3 <= digits.size(); i += 3)
        if (inPlace(i, 0) && inPlace(i, 1) && inPlace(i, 2)) kept.append(digits, i, 3).push_back(' ');
    // Whole numbers only, each followed by one blank: four characters a number.
    const numbers::ClassSplitResult split = numbers::SplitGroupClasses(kept);
    // For example, 12 characters in the 组六 list give 3 numbers.
    const auto group6Count = static_cast<long>(split.group6.size() / 4);
    const auto othersCount = static_cast<long>(split.others.size() / 4);
    dialog.get<Frame>("jcFrames10", 0).setCaption(classCaption("组六型直选共", group6Count));
    dialog.get<Frame>("jcFrames10", 1).setCaption(classCaption("组三型直选共", othersCount));
    group6DirectList(dialog).setText(split.group6);
    group3DirectList(dialog).setText(split.others);
}

void ExportDirectLists(app::Program& prog, Form& dialog, int index) {
    // Only the two export buttons act; any other index returns before a file is asked for.
    if (index != 6 && index != 7) return;
    const std::string path = numbers::AskFileName(prog.host, false, "保存结果");
    if (path.empty()) return;
    const std::string text =
        numbers::FormatNumberList(group6DirectList(dialog).text() + group3DirectList(dialog).text(), index == 6);
    if (writeChosenTextFile(prog.host, path, text + "\r\n")) prog.host.openWithDesktop(path);
}

}  // namespace tools
