/*
 * Carries out the toolbox buttons that convert between group and direct numbers, drop duplicates,
 * clear boxes and export boxes as text. Each command reads a text box through the small accessors
 * below and keeps only its digits. It works on them in threes, writes the result box and reports a
 * count through the host's message box. Numbers already seen are tracked in a 1000-bit set indexed
 * by the number's value. The by-sum export first runs the plain combine export with buckets, and
 * only then rewrites the same file with the sections that bySumText builds.
 */
#include "tools/conversions.h"

#include <bitset>

#include "app/program.h"
#include "numbers/digits.h"
#include "numbers/file_dialogs.h"
#include "numbers/number_lists.h"
#include "platform/vb.h"
#include "tools/scratch_files.h"
#include "tools/tools.h"

namespace tools {

using namespace forms;

namespace {

const char* const kCrLf = "\r\n";

TextBox& groupConvertBox(const Form& f) { return f.get<TextBox>("Tsdfeexdfast1"); }
TextBox& directConvertBox(const Form& f) { return f.get<TextBox>("Tew12656sd5fs2dg16wxt1"); }
TextBox& dedupeGroupBox(const Form& f) { return f.get<TextBox>("Text15", 2); }
TextBox& dedupeDirectBox(const Form& f) { return f.get<TextBox>("Text15", 1); }
TextBox& expanderResultBox(const Form& f) { return f.get<TextBox>("TSDFWEF2S64Fext6"); }
TabStrip& innerTabs(const Form& f, int i) { return f.get<TabStrip>("XTab4", i); }

std::string strNumber(long n) { return platform::Str(static_cast<double>(n)); }

// The message of a digit count that is not a multiple of 3; true when the count is fine.
bool digitCountFits(Host& host, const std::string& digits) {
    // Numbers are three digits long, so 10 digits, for example, are refused and the message shows
    // the count 10.
    if (digits.size() % 3 == 0) return true;
    host.message(
        "你输入的数字的个数应该是能被3整除,你现在输入的数字个数是" + strNumber(static_cast<long>(digits.size())) + "个",
        Buttons::OK, Icon::Question);
    return false;
}

// Reads three digit characters as a value from 0 to 999, so "305" gives 305, which is the index
// into the bitset. The caller must pass at least three digit characters.
int codeOf(const std::string& number) { return (number[0] - '0') * 100 + (number[1] - '0') * 10 + (number[2] - '0'); }

// The box an output button writes.
TextBox& outputSource(const Form& f, int index) {
    // Buttons 6 and 7 follow the active tab of inner strip 1, and buttons 19 and 20 follow that of
    // strip 2: tab 0 is the group box and any other tab is the direct box. Every other index, 22
    // and 23 among them, reads the expander result.
    switch (index) {
        case 6:
        case 7: return innerTabs(f, 1).activeTab() == 0 ? groupConvertBox(f) : directConvertBox(f);
        case 19:
        case 20: return innerTabs(f, 2).activeTab() == 0 ? dedupeGroupBox(f) : dedupeDirectBox(f);
        default: return expanderResultBox(f);
    }
}

// The section of each digit sum 0 to 27, as the by-sum export writes it.
std::string bySumText(const SumBuckets& b) {
    std::string out;
    // Writes 28 sections, one for each sum a three-digit number can have, from 0 (000) to 27
    // (999). Buckets above 27 are never written.
    for (std::size_t s = 0; s <= 27; ++s) {
        out += "和值= (" + strNumber(static_cast<long>(s)) + ") 的号码共有 " + strNumber(b.counts[s]) + " 注" +
               std::string(53, '=') + kCrLf;
        out += b.numbers[s] + kCrLf + kCrLf;
    }
    return out;
}

}  // namespace

void GroupToDirectCommand(app::Program& prog) {
    Form& f = prog.form1;
    const std::string digits = numbers::DigitsOnly(platform::Trim(groupConvertBox(f).text()));
    if (!digitCountFits(prog.host, digits)) return;
    const std::string direct = numbers::GroupToDirect(digits);
    directConvertBox(f).setText(direct);
    innerTabs(f, 1).setActiveTab(1);
    // The count assumes five characters of the converted text per direct number.
    prog.host.message("共生成直选 " + std::to_string(direct.size() / 5) + " 注", Buttons::OK, Icon::Information);
}

void DirectToGroupCommand(app::Program& prog) {
    Form& f = prog.form1;
    const std::string digits = numbers::DigitsOnly(directConvertBox(f).text());
    if (!digitCountFits(prog.host, digits)) return;
    std::string out;
    std::bitset<1000> held;
    long count = 0;
    for (std::size_t i = 0; i < digits.size(); i += 3) {
        // Numbers with the same digits share one sorted form, so 123 and 321 count once. The first
        // occurrence is written and later ones are skipped.
        const std::string form = numbers::SortDigits(digits.substr(i, 3), false);
        if (held.test(static_cast<std::size_t>(codeOf(form)))) continue;
        held.set(static_cast<std::size_t>(codeOf(form)));
        out += form + kCrLf;
        ++count;
    }
    groupConvertBox(f).setText(out);
    innerTabs(f, 1).setActiveTab(0);
    prog.host.message("共生成组选 " + strNumber(count) + " 注", Buttons::OK, Icon::Information);
}

void RemoveDuplicateNumbers(app::Program& prog, bool group) {
    Form& f = prog.form1;
    TextBox& box = group ? dedupeGroupBox(f) : dedupeDirectBox(f);
    std::string digits = numbers::DigitsOnly(box.text());
    // A trailing partial number is dropped: 7 digits keep 6, that is, two numbers.
    digits.resize(digits.size() - digits.size() % 3);
    std::string out;
    std::bitset<1000> held;
    long count = 0;
    for (std::size_t i = 0; i < digits.size(); i += 3) {
        std::string number = digits.substr(i, 3);
        // In group mode the sorted form is both the key and the written text. In direct mode the
        // number is kept as typed.
        if (group) number = numbers::SortDigits(number, false);
        if (held.test(static_cast<std::size_t>(codeOf(number)))) continue;
        held.set(static_cast<std::size_t>(codeOf(number)));
        out += number + ' ';
        ++count;
    }
    box.setText(out);
    prog.host.message("删除重复号后还留下 " + strNumber(count) + " 注 ", Buttons::OK,
                      group ? Icon::None : Icon::Information);
}

void ClearNumberBox(Form& f, int index) {
    switch (index) {
        case 9: directConvertBox(f).setText(""); break;
        case 10: groupConvertBox(f).setText(""); break;
        case 13: dedupeGroupBox(f).setText(""); break;
        case 17: dedupeDirectBox(f).setText(""); break;
        default: break;
    }
}

void OutputNumberBox(app::Program& prog, int index) {
    const std::string path = numbers::AskFileName(prog.host, false, "保存结果");
    if (path.empty()) return;
    // Indexes 6, 20 and 23 ask FormatNumberList for one number per line; 7, 19 and 22 ask for its
    // other layout.
    const bool onePerLine = index == 6 || index == 20 || index == 23;
    const std::string text = numbers::FormatNumberList(outputSource(prog.form1, index).text(), onePerLine);
    if (writeChosenTextFile(prog.host, path, text + kCrLf)) prog.host.openWithDesktop(path);
}

OutputResult OutputCombineResult(app::Program& prog, ToolsState& state, SumBuckets* buckets) {
    Form& f = prog.form1;
    const std::string all = numbers::DigitsOnly(f.get<TextBox>("TexXCVXt14", 1).text()) +
                            numbers::DigitsOnly(f.get<TextBox>("TexXCVXt14", 2).text());
    std::string text;
    // The buckets are filled before the file name is asked for, so a cancel leaves them filled but
    // unused.
    for (std::size_t i = 0; i < all.size(); i += 3) {
        const std::string slice = all.substr(i, 3);
        text += slice + kCrLf;
        if (buckets) {
            const auto sum = static_cast<std::size_t>(numbers::DigitSumOf(slice));
            buckets->numbers[sum] += slice + ' ';
            ++buckets->counts[sum];
        }
    }
    OutputResult result;
    result.path = numbers::AskFileName(prog.host, false, "保存结果");
    if (result.path.empty()) return result;
    // The path is recorded as soon as a name is chosen, before the write is attempted.
    state.lastOutputPath = result.path;
    if (!writeChosenTextFile(prog.host, result.path, text + kCrLf)) {
        result.outcome = OutputOutcome::Failed;
        return result;
    }
    result.outcome = OutputOutcome::Written;
    // With buckets the caller rewrites the file afterwards, so opening waits until then.
    if (!buckets) prog.host.openWithDesktop(result.path);
    return result;
}

void OutputCombineResultBySum(app::Program& prog, ToolsState& state) {
    SumBuckets buckets;
    const OutputResult written = OutputCombineResult(prog, state, &buckets);
    if (written.outcome != OutputOutcome::Written) return;
    // Overwrites the one-per-line text that OutputCombineResult wrote with the by-sum sections,
    // and opens the file only if this second write succeeds.
    if (writeChosenTextFile(prog.host, written.path, bySumText(buckets) + kCrLf))
        prog.host.openWithDesktop(written.path);
}

}  // namespace tools
