/*
 * Builds the LOADDATAV1 import dialog and runs its confirm and close steps. Confirm normalises the
 * pasted text, shows the two counts in Label1(0) and asks the person; on OK the panel caption
 * decides whether the numbers go to Form1's candidate lists or to Text5(9). The confirm and Unload
 * handlers share one ImportState, so Unload knows whether a candidate import finished; if it did
 * not, the candidate lists are reset to all group numbers.
 */
#include "filter/import_dialog.h"

#include <bitset>
#include <memory>

#include "app/form1.h"
#include "forms/host.h"
#include "forms/utf8.h"
#include "numbers/digits.h"
#include "platform/vb.h"

namespace filter {

using namespace forms;

// The trailing blanks belong to the caption. The panel caption is compared with these texts
// exactly, so a caption without them counts as single-number mode.
const std::string kCandidateCaption = "导入其他号码到软件中过滤" + std::string(12, ' ');
const std::string kSingleNumbersCaption = "请输入你要删除或添加的单注号码" + std::string(16, ' ');

namespace {

constexpr const char* kPanel = "jcFrames7";
constexpr double kWidth = 6600, kHeight = 7000;

// The dialog's own state besides its controls: the import mark, set by a completed candidate
// import and read when the dialog closes. It lives as long as the dialog's handlers.
struct ImportState {
    bool importDone = false;
};

// With counts 5 and 2, SpacedCount gives " 5" and " 2", which leaves two blanks between "号码" and
// each number.
std::string countSentence(const ImportedNumbers& n) {
    return "共得出组6号码 " + SpacedCount(n.group6Count) + " 注,得出组3号码 " + SpacedCount(n.group3Count) + " 注";
}

// The dialog is centred across Form1 and placed 1000 below its top. With Form1 at left 0 and width
// 12000 and the dialog 6600 wide, its left is 6000 - 3300 = 2700.
void importDialogLoad(Form& dlg, const Form& form1) {
    if (Control* template0 = form1.find("Command22", 0)) dlg.control("Command7").setPicture(template0->picture());
    dlg.move(form1.left() + form1.width() / 2 - dlg.width() / 2, form1.top() + 1000, dlg.width(), dlg.height());
}

void confirmImport(Form& dlg, Form& form1, ImportState& state) {
    auto& paste = dlg.get<TextBox>("Text1");
    // A paste of only blanks does nothing at all; not even the count label changes.
    if (platform::Trim(paste.text()).empty()) return;
    const ImportedNumbers n = NormaliseImport(paste.text());
    // The paste box is rewritten before the question, so a Cancel leaves the normalised text in
    // place.
    paste.setText(n.group6 + "\r\n\r\n" + n.group3);
    dlg.control("Label1", 0).setCaption(countSentence(n));
    if (dlg.host().message(countSentence(n) + ",请问正确吗", Buttons::OKCancel, Icon::Information) != Answer::OK)
        return;

    if (dlg.control(kPanel).caption() == kCandidateCaption) {
        app::candidateGroup6List(form1).setText(n.group6);
        app::candidateGroup3List(form1).setText(n.group3);
        if (Control* l = form1.find("Label12", 0))
            l->setCaption("组 选 6 数 据 共 " + SpacedCount(n.group6Count) + " 注");
        if (Control* l = form1.find("Label12", 1))
            l->setCaption("组 选 3 数 据 共 " + SpacedCount(n.group3Count) + " 注");
        state.importDone = true;
    } else {
        // Each number ends in a blank, so joining the two lists still keeps the numbers apart.
        app::conditionValueBox(form1, 9).setText(n.group6 + n.group3);
    }
    // Unloading runs the Unload handler. importDone is already set at this point, so no fallback
    // happens.
    dlg.unload();
}

// A candidate import that was opened and not completed falls back to all group numbers.
void importDialogUnload(const Form& dlg, Form& form1, const ImportState& state) {
    if (state.importDone) return;
    if (dlg.control(kPanel).caption() != kCandidateCaption) return;
    // Option3(0) is selected only when Form1 has it; the lists are copied either way.
    if (auto* all = app::findControl<OptionButton>(form1, "Option3", 0)) all->setValue(true);
    app::candidateGroup6List(form1).setText(app::allGroup6List(form1).text());
    app::candidateGroup3List(form1).setText(app::allGroup3List(form1).text());
}

}  // namespace

std::string SpacedCount(int n) {
    std::string out(1, ' ');
    out += std::to_string(n);  // appended, not joined: GCC 12 misreads the join as an overlapping copy
    return out;
}

std::string ToHalfWidth(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // A full-width character is shifted to its half-width code. For example, U+FF10 '０' minus
    // 0xFEE0 gives 0x30 '0'.
    for (char32_t c : utf8::decode(text)) {
        if (c >= 0xFF01 && c <= 0xFF5E)
            c -= 0xFEE0;
        else if (c == 0x3000)
            c = ' ';
        out += utf8::encode(c);
    }
    return out;
}

ImportedNumbers NormaliseImport(const std::string& pasted) {
    std::string digits = numbers::DigitsOnly(ToHalfWidth(pasted));
    // Leftover digits are dropped. Seven digits keep six and become two numbers.
    digits.resize(digits.size() / 3 * 3);
    ImportedNumbers out;
    std::bitset<1000> seen;
    for (std::size_t i = 0; i < digits.size(); i += 3) {
        std::string form = numbers::SortDigits(digits.substr(i, 3), false);
        // Three digits give 0 to 999, so every code fits the 1000-bit set; "007" is 7.
        int code = std::stoi(form);
        // Repeats are found on the group form, so orderings that give the same form count once.
        if (seen[code]) continue;
        seen[code] = true;
        if (numbers::IsGroup6(form)) {
            out.group6 += form + " ";
            ++out.group6Count;
        } else {
            out.group3 += form + " ";
            ++out.group3Count;
        }
    }
    return out;
}

void BuildImportDialog(Form& dlg, Form& form1) {
    dlg.setCaption("导入号码");
    dlg.setFixedDialog(true);
    dlg.move(0, 0, kWidth, kHeight);

    auto& panel = dlg.add<Frame>(kPanel);
    panel.setCaption(kSingleNumbersCaption);
    panel.move(0, 0, kWidth - 60, kHeight - 420);

    auto& inner = dlg.add<Frame>("jcFrames10", 0, &panel);
    inner.setCaption("请把你的号码复制到下面的文本框中" + std::string(16, ' '));
    inner.move(120, 360, kWidth - 300, 4200);
    auto& paste = dlg.add<TextBox>("Text1", -1, &inner);
    paste.setMultiLine(true);
    paste.setScrollBars(true);
    paste.move(120, 300, kWidth - 540, 3780);

    auto& hint = dlg.add<Label>("Label1", 1, &panel);
    hint.setCaption("请不要把其他无关的数字复制进去,防止计算错误");
    hint.setForeColor(rgb(255, 0, 0));
    hint.move(120, 4680, kWidth - 300, 270);
    auto& counts = dlg.add<Label>("Label1", 0, &panel);
    counts.setCaption("..");
    counts.move(120, 5040, kWidth - 300, 270);

    auto& ok = dlg.add<CommandButton>("Command7", -1, &panel);
    ok.setCaption("确定导入");
    ok.move(1200, 5520, 1800, 480);
    auto& cancel = dlg.add<CommandButton>("Command2", -1, &panel);
    cancel.setCaption("    取消");
    cancel.setCancel(true);
    cancel.move(3600, 5520, 1800, 480);

    // Both handlers hold the same state through the shared pointer. form1 is captured by reference
    // and must outlive the dialog.
    auto state = std::make_shared<ImportState>();
    dlg.onForm(Event::Load, [&form1](EventArgs& e) { importDialogLoad(e.form, form1); });
    dlg.on("Command7", Event::Click, [&form1, state](EventArgs& e) { confirmImport(e.form, form1, *state); });
    // Cancel only unloads; the Unload handler decides whether to fall back.
    dlg.on("Command2", Event::Click, [](EventArgs& e) { e.form.unload(); });
    dlg.onForm(Event::Unload, [&form1, state](EventArgs& e) { importDialogUnload(e.form, form1, *state); });
}

void ShowImportDialog(Form& form1, const std::string& panelCaption) {
    Form dlg("LOADDATAV1");
    dlg.setHost(&form1.host());
    BuildImportDialog(dlg, form1);
    // The caption is set after the build, replacing the single-number caption the build gave the
    // panel.
    dlg.control(kPanel).setCaption(panelCaption);
    dlg.show(true);
}

}  // namespace filter
