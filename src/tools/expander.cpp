/*
 * Expands a compound bet on the tools page into single three-digit numbers. In direct mode the 30
 * tick boxes give an allowed digit set for each position, and every allowed combination is listed.
 * Otherwise ten tick boxes give one digit set that filters the base page's candidate lists.
 * ExpandCompoundBet chooses the mode, writes the result box and the count label, and reports
 * completion.
 */
#include "tools/expander.h"

#include "app/form1.h"
#include "app/program.h"
#include "numbers/digits.h"
#include "platform/vb.h"

namespace tools {

using namespace forms;

namespace {

bool ticked(const Form& f, int index) {
    auto* box = app::findControl<CheckBox>(f, "CheSDFSFWEFck3", index);
    // A box that cannot be found counts as unticked.
    return box && box->value() != 0;
}

std::string countLabel(const char* kind, long count) {
    return std::string("生成的") + kind + "号码共: " + platform::Str(static_cast<double>(count)) + " 注";
}

}  // namespace

std::array<std::array<bool, 10>, 3> positionDigits(const Form& f) {
    std::array<std::array<bool, 10>, 3> allowed{};
    for (int k = 0; k < 30; ++k)
        allowed[static_cast<std::size_t>(k / 10)][static_cast<std::size_t>(k % 10)] = ticked(f, k);
    return allowed;
}

std::string expandDirectCompound(const std::array<std::array<bool, 10>, 3>& allowed, long& count) {
    std::string out;
    count = 0;
    // Three nested loops run in digit order, so three allowed digits in each position give 27
    // numbers, listed from the lowest up.
    for (int a = 0; a <= 9; ++a) {
        if (!allowed[0][static_cast<std::size_t>(a)]) continue;
        for (int b = 0; b <= 9; ++b) {
            if (!allowed[1][static_cast<std::size_t>(b)]) continue;
            for (int c = 0; c <= 9; ++c) {
                if (!allowed[2][static_cast<std::size_t>(c)]) continue;
                out += static_cast<char>('0' + a);
                out += static_cast<char>('0' + b);
                out += static_cast<char>('0' + c);
                out += ' ';
                ++count;
            }
        }
    }
    return out;
}

std::string expandGroupCompound(const std::string& list, const std::array<bool, 10>& chosen, long& count) {
    const std::string digits = numbers::DigitsOnly(list);
    std::string out;
    count = 0;
    // The loop stops when fewer than three digits remain, so a short rest of one or two digits is
    // never read.
    for (std::size_t i = 0; i + 3 <= digits.size(); i += 3) {
        bool all = true;
        for (std::size_t j = i; j < i + 3; ++j) all = all && chosen[static_cast<std::size_t>(digits[j] - '0')];
        if (!all) continue;
        out.append(digits, i, 3).push_back(' ');
        ++count;
    }
    return out;
}

void ExpandCompoundBet(app::Program& prog) {
    Form& f = prog.form1;
    long count = 0;
    std::string result, label;
    auto* direct = app::findControl<OptionButton>(f, "Option11");
    if (direct && direct->value()) {
        result = expandDirectCompound(positionDigits(f), count);
        label = countLabel("直选", count);
    } else {
        std::array<bool, 10> chosen{};
        // Group digits come from boxes 59 down to 50: digit d is box 59 - d, so digit 0 is box 59
        // and digit 9 is box 50.
        for (int d = 0; d <= 9; ++d) chosen[static_cast<std::size_t>(d)] = ticked(f, 59 - d);
        result =
            expandGroupCompound(app::candidateGroup6List(f).text() + app::candidateGroup3List(f).text(), chosen, count);
        label = countLabel("组选", count);
    }
    f.get<TextBox>("TSDFWEF2S64Fext6").setText(result);
    f.get<Label>("Label22", 6).setCaption(label);
    prog.host.message("恭喜你,操作已完成", Buttons::OK, Icon::Information);
}

}  // namespace tools
