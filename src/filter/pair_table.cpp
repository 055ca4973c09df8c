/*
 * Builds the dialog in which the person picks one of two pair tables, renders each table's text,
 * and filters a number list by one condition line using the picked table. The choice is passed
 * only through the caption of form1's Label14: OK writes one of the two caption constants, and
 * MatchPairSumDiffLine later reads that caption and treats any "10" in it as the plus-10 table.
 * bindPairTableDialog attaches OpenPairTableDialog to Command2154687. That function builds a fresh
 * Form4 on each call, and the dialog's Load handler selects Option1 again, so the dialog never
 * shows the earlier choice.
 */
#include "filter/pair_table.h"

#include "app/dialog_frame.h"
#include "app/form1.h"
#include "app/program.h"
#include "forms/utf8.h"
#include "numbers/digits.h"
#include "platform/vb.h"

namespace filter {

using namespace forms;

namespace {

constexpr double kWidth = 9000, kHeight = 7800;

const char* const kExplanation[] = {
    "说明:两码合差值的计算网上有两种计算方法,为了方便不同的用户我们特别制作了两种合差表给用户选择,"
    "请用户选择你熟悉的合差表!",
    "合差的计算方法是:",
    "第一种:绝对值表,就是两个数相加相减,如果相减得出负数,则去掉负号",
    "例如:26的两码合差是:2+6=8 2-6=-4 则两码合差就是48",
    "第二种:加10表:就是两个数相加相减,如果相减得出负数,则+10",
    "例如:26的两码合差是:2+6=8 2-6=-4 -4+10=6 则两码合差就是68",
};

// Up to n characters of the text from character position start (0-based).
std::string midChars(const std::string& s, std::size_t bytePos, int n) {
    // The byte position is clamped to the size, so a position past the end gives an empty string
    // instead of throwing std::out_of_range. utf8::byteOffset then turns n characters into a byte
    // length, so a multibyte character is never cut in half.
    std::string rest = s.substr(std::min(bytePos, s.size()));
    return rest.substr(0, utf8::byteOffset(rest, n));
}

// Kinds in the order the line is searched; the last one found wins.
const std::pair<const char*, int> kKinds[] = {
    {"两码合=", 1}, {"两码差=", 2}, {"两码合差=", 3}, {"两码合积=", 4}, {"两码差积=", 5}, {"两码积尾=", 6},
};

enum class Action { None, Keep, Delete };

}  // namespace

std::string PairTableText(bool plus10) {
    std::string out;
    // Each v from 0 to 9 produces a heading line and a codes line, so every table has exactly 20
    // lines.
    for (int v = 0; v <= 9; ++v) {
        out += "二码加减=" + std::to_string(v) + "\r\n";
        std::string codes;
        for (int x = 0; x <= 9; ++x)
            for (int y = x; y <= 9; ++y) {
                int d = y - x;
                // Worked example for 26: the sum 8 and the difference 4 list it under 8 and 4.
                // With plus10, (10-4)%10 = 6 also lists it under 6. The modulo keeps only the
                // sum's last digit, so 59, whose sum is 14, is listed under 4.
                bool listed = (x + y) % 10 == v || d == v || (plus10 && (10 - d) % 10 == v);
                if (!listed) continue;
                // The separator goes only between codes, so the line has no leading or trailing
                // blank.
                if (!codes.empty()) codes += ' ';
                codes += static_cast<char>('0' + x);
                codes += static_cast<char>('0' + y);
            }
        out += codes + "\r\n";
    }
    return out;
}

void BuildPairTableDialog(Form& dlg, Form& form1) {
    auto& panel =
        app::beginFixedDialog(dlg, form1.host(), "选择合差表", kWidth, kHeight, "请选择合差表" + std::string(11, ' '));
    panel.move(60, 60, kWidth - 240, kHeight - 540);

    std::string explanation;
    // Joins the explanation lines with CR LF between them and adds no line break at the end.
    for (const char* line : kExplanation) explanation += std::string(explanation.empty() ? "" : "\r\n") + line;
    auto& note = dlg.add<Label>("Label1", 1, &panel);
    note.setCaption(explanation);
    note.move(240, 300, kWidth - 720, 1860);

    // Places a heading label and a locked, scrolling, multiline box at column x. Both tables share
    // the same rows, so only x and the table kind differ.
    auto table = [&](const char* heading, const char* label, const char* box, double x, bool plus10) {
        auto& h = dlg.add<Label>(label, -1, &panel);
        h.setCaption(heading);
        h.move(x, 2220, 3960, 255);
        auto& t = dlg.add<TextBox>(box, -1, &panel);
        t.setMultiLine(true);
        t.setScrollBars(true);
        t.setLocked(true);
        t.setText(PairTableText(plus10));
        t.move(x, 2520, 3960, 3000);
    };
    table("绝对值表", "Label2", "Text1", 240, false);
    table("加10表", "Label3", "Text2", 4440, true);

    // Each option button sits at the same x as the table it selects: absolute on the left at 240,
    // plus-10 on the right at 4440.
    auto& absolute = dlg.add<OptionButton>("Option1", -1, &panel);
    absolute.setCaption("选择  绝对值表");
    absolute.move(240, 5640, 3960, 270);
    auto& plus10 = dlg.add<OptionButton>("Option2", -1, &panel);
    plus10.setCaption("选择  加10表");
    plus10.move(4440, 5640, 3960, 270);

    auto& hint = dlg.add<Label>("Label4", -1, &panel);
    hint.setCaption("请你选择你常用的那个表,然后点确定,然后软件在运算时会依照你选择的表的方法来运算了!");
    hint.setForeColor(rgb(255, 0, 0));
    hint.move(240, 6000, kWidth - 720, 480);

    auto& ok = dlg.add<CommandButton>("Command7", -1, &panel);
    ok.setCaption("确定");
    ok.move(2400, 6600, 1500, 420);
    auto& cancel = dlg.add<CommandButton>("Command2", -1, &panel);
    cancel.setCaption("取消");
    cancel.setCancel(true);
    cancel.move(4860, 6600, 1500, 420);

    // Option1 is selected again on every Load, so the dialog always opens on the absolute table,
    // whatever Label14 currently says.
    dlg.onForm(Event::Load, [](EventArgs& e) { e.form.get<OptionButton>("Option1").setValue(true); });
    // form1 is captured by reference. This holds because OpenPairTableDialog shows the dialog
    // modally and destroys it before returning.
    dlg.on("Command7", Event::Click, [&form1](EventArgs& e) {
        bool absoluteChosen = e.form.get<OptionButton>("Option1").value();
        // If Label14 is absent, nothing is recorded, but the dialog still closes.
        if (Control* label = form1.find("Label14"))
            label->setCaption(absoluteChosen ? kAbsoluteTableCaption : kPlus10TableCaption);
        e.form.unload();
    });
    dlg.on("Command2", Event::Click, [](EventArgs& e) { e.form.unload(); });
}

void OpenPairTableDialog(Form& form1, int index) {
    // Command2154687 is a control array. Every index except 21 is ignored here.
    if (index != 21) return;
    // The dialog is a local object built anew on each open, so no state carries over between
    // openings.
    Form dlg("Form4");
    BuildPairTableDialog(dlg, form1);
    dlg.centreOver(form1);
    dlg.show(true);
}

void bindPairTableDialog(app::Program& p) {
    p.form1.on("Command2154687", Event::Click, [](EventArgs& e) { OpenPairTableDialog(e.form, e.index); });
}

std::string MatchPairSumDiffLine(const Form& form1, const std::string& line, const std::string& numbers) {
    const Control* label = form1.find("Label14");
    // Only kPlus10TableCaption contains "10". Any other caption, or a missing label, selects the
    // absolute table.
    const bool absoluteOnly = !label || label->caption().find("10") == std::string::npos;

    const std::size_t rangeAt = line.find("容错");
    const bool ranged = rangeAt != std::string::npos;
    long a = 0, b = 0;
    if (ranged) {
        const std::size_t dash = line.find('-');
        // For "两码合=2,4,容错1-2 删除", b is read from the two characters after the first '-' (2), and a
        // from the two after "容错" (1). If the line has no '-', b is read from the start of the
        // line.
        b = static_cast<long>(platform::Val(midChars(line, dash == std::string::npos ? 0 : dash + 1, 2)));
        a = static_cast<long>(platform::Val(midChars(line, rangeAt + std::string("容错").size(), 2)));
    }

    int kind = 0;
    for (const auto& [text, k] : kKinds)
        if (line.find(text) != std::string::npos) kind = k;

    Action action = Action::None;
    if (line.find("保留") != std::string::npos) action = Action::Keep;
    if (line.find("删除") != std::string::npos) action = Action::Delete;
    // A hit range always means keep, so a range overrides a 删除 in the same line.
    if (ranged) action = Action::Keep;

    // Value digits come only from the text before "容错", so the range's own digits are never
    // counted as values.
    const std::string values = numbers::DigitsOnly(ranged ? line.substr(0, rangeAt) : line);
    const std::string digits = numbers::DigitsOnly(numbers);
    std::string out;
    // The list is read in steps of three digits. A rest of one or two digits never forms a number.
    for (std::size_t i = 0; i + 3 <= digits.size(); i += 3) {
        const std::string number = digits.substr(i, 3);
        const std::string features = numbers::PairFeatureDigits(number, kind, absoluteOnly);
        long hits = 0;
        for (char v : values)
            if (features.find(v) != std::string::npos) ++hits;
        // Example with values "24" and range 1-2: a number whose features hold 2 but not 4 has 1
        // hit and is kept. Without a range, any single hit counts as a match.
        const bool matched = ranged ? a <= hits && hits <= b : hits > 0;
        // With Action::None, meaning neither 保留, 删除 nor a range, no number is output and the
        // result is empty.
        if ((action == Action::Keep && matched) || (action == Action::Delete && !matched)) out += number + " ";
    }
    return out;
}

}  // namespace filter
