/*
 * Runs the toolbox tab: a list of number files, a view of the selected file's numbers, saving that
 * view as a new scratch file, and combining all listed files into a 组六 result and a result of the
 * rest. RunToolCommand dispatches each button index to these commands or to the conversion
 * commands. The list holds file paths. ShowNumberFile reads the selected file each time, keeping
 * only its ASCII digits, and CombineNumberFiles reads every listed file with the settings of four
 * combo boxes.
 */
#include "tools/toolbox.h"

#include <span>
#include <vector>

#include "app/form1.h"
#include "app/menus.h"
#include "app/program.h"
#include "numbers/digits.h"
#include "numbers/file_dialogs.h"
#include "data/settings.h"
#include "numbers/set_engine.h"
#include "platform/files.h"
#include "platform/gbk.h"
#include "platform/vb.h"
#include "tools/conversions.h"
#include "tools/scratch_files.h"
#include "tools/tools.h"

namespace tools {

using namespace forms;

namespace {

TextBox& fileContentBox(const Form& f) { return f.get<TextBox>("TexXCVXt14", 0); }
Label& fileNameLabel(const Form& f) { return f.get<Label>("Label22", 18); }
Label& numberCountLabel(const Form& f) { return f.get<Label>("Label22", 9); }
TextBox& combineGroup6Box(const Form& f) { return f.get<TextBox>("TexXCVXt14", 1); }
TextBox& combineGroup3Box(const Form& f) { return f.get<TextBox>("TexXCVXt14", 2); }
ComboBox& toolboxCombo(const Form& f, int i) { return f.get<ComboBox>("Csdfomfsdbo7", i); }

// The parts of the open dialog's answer: every run of characters ended by a NUL.
std::vector<std::string> nulParts(const std::string& answer) {
    // Text after the last NUL is dropped: "dir\0a\0b\0" gives dir, a and b.
    std::vector<std::string> parts;
    std::string current;
    for (char ch : answer) {
        if (ch == '\0') {
            parts.push_back(current);
            current.clear();
        } else {
            current += ch;
        }
    }
    return parts;
}

// The name part of a listed path: what follows its last folder separator.
std::string fileNamePart(const std::string& path) {
    // Only '/' is searched for, so a path with no slash is returned whole.
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string numberFileDigits(const std::string& path) {
    std::string digits;
    // An empty entry gives no digits without touching the file system.
    if (path.empty()) return digits;
    const std::string bytes = platform::readFileOrEmpty(path);
    digits.reserve(bytes.size());
    for (char ch : bytes)
        if (ch >= '0' && ch <= '9') digits += ch;
    return digits;
}

void AddNumberFiles(app::Program& prog, ToolsState& state) {
    Form& f = prog.form1;
    // The notice is shown on the first add only, because the state remembers it.
    if (!state.multiSelectNoticeShown) {
        prog.host.message("本程序可以同时选择多个文件", Buttons::OK, Icon::Information);
        state.multiSelectNoticeShown = true;
    }
    const std::string answer = numbers::AskFileName(prog.host, true, "打开大底文件");
    if (answer.empty()) return;

    ListBox& list = app::toolboxFileList(f);
    const std::vector<std::string> parts = nulParts(answer);
    // More than two parts is read as a folder followed by names; one or two parts are each taken
    // as a whole path.
    if (parts.size() > 2) {
        // The folder, then the names chosen in it.
        for (std::size_t i = 1; i < parts.size(); ++i)
            if (!platform::Trim(parts[i]).empty()) list.addItem(parts[0] + "/" + parts[i]);
    } else {
        for (const std::string& p : parts)
            if (!platform::Trim(p).empty()) list.addItem(p);
    }
    // Selects the last entry in the list and shows it.
    list.setListIndex(list.listCount() - 1);
    ShowNumberFile(prog);
}

void RemoveNumberFile(app::Program& prog) {
    if (prog.host.message("确定移除文件吗?", Buttons::OKCancel, Icon::Question) != Answer::OK) return;
    ListBox& list = app::toolboxFileList(prog.form1);
    // This check comes after the confirmation, so the confirmation is asked even when nothing is
    // selected.
    if (list.listIndex() < 0) {
        prog.host.message("请先选择要移除的文件", Buttons::OK, Icon::Question);
        return;
    }
    list.removeItem(list.listIndex());
}

void ClearNumberFiles(app::Program& prog) {
    if (prog.host.message("确定清空文件列表吗?", Buttons::OKCancel, Icon::Question) != Answer::OK) return;
    app::toolboxFileList(prog.form1).clear();
}

void SaveShownNumbers(app::Program& prog) {
    Form& f = prog.form1;
    ListBox& list = app::toolboxFileList(f);
    // The middle number of the name is the list's entry count times 100, so 300 with three files
    // listed. The view's text is stored as GBK.
    auto path = writeNewScratchFile(prog.session, list.listCount() * 100, platform::toGbk(fileContentBox(f).text()));
    if (!path) {
        data::ReportSaveFailure(prog.host);
        return;
    }
    // The list gains the new file only once it has been written.
    list.addItem(path->string());
}

void ShowNumberFile(app::Program& prog) {
    Form& f = prog.form1;
    ListBox& list = app::toolboxFileList(f);
    const std::string entry = list.item(list.listIndex());
    fileNameLabel(f).setCaption("文件名: [" + fileNamePart(entry) + "] 当前共有" + std::to_string(list.listCount()) +
                                "个文件");
    const std::string digits = numberFileDigits(entry);
    // A trailing one or two digits are dropped: 10 digits show three numbers, "123 456 789 ".
    const std::size_t count = digits.size() / 3;
    std::string shown;
    shown.reserve(count * 4);
    for (std::size_t i = 0; i < count; ++i) shown.append(digits, i * 3, 3).push_back(' ');
    numberCountLabel(f).setCaption(std::to_string(count) + "注");
    fileContentBox(f).setText(shown);
}

void CombineNumberFiles(app::Program& prog) {
    Form& f = prog.form1;
    ListBox& list = app::toolboxFileList(f);
    // Combining needs at least two files; with fewer, the button does nothing.
    if (list.listCount() < 2) return;
    const std::string& fromText = toolboxCombo(f, 2).text();
    const std::string& toText = toolboxCombo(f, 3).text();
    // The typed values are compared: 3 to 1 is refused, and equal values pass.
    if (platform::Val(fromText) > platform::Val(toText)) {
        prog.host.message("容错设置有误,第一个数必须小于第二个数", Buttons::OK, Icon::Critical);
        return;
    }

    std::vector<std::string> slots;
    slots.reserve(static_cast<std::size_t>(list.listCount()));
    for (const std::string& entry : list.items()) slots.push_back(numberFileDigits(entry));
    const bool direct = toolboxCombo(f, 0).text() != "组选";
    // Combo list positions start at 0, so the first set type is mode 1.
    const int mode = toolboxCombo(f, 1).listIndex() + 1;
    // Rounded half to even: 2.5 gives 2 and 3.5 gives 4.
    const long minMisses = static_cast<long>(platform::RoundHalfEvenInt(platform::Val(fromText)));
    const long maxMisses = static_cast<long>(platform::RoundHalfEvenInt(platform::Val(toText)));
    const std::string result =
        numbers::CombineNumberLists(std::span<std::string>(slots), mode, direct, minMisses, maxMisses);

    std::string group6, others;
    long group6Count = 0, othersCount = 0;
    // Numbers that are not 组六 go to the second box and its count.
    for (std::size_t i = 0; i < result.size(); i += 3) {
        const std::string number = result.substr(i, 3);
        if (numbers::IsGroup6(number)) {
            group6 += number + ' ';
            ++group6Count;
        } else {
            others += number + ' ';
            ++othersCount;
        }
    }
    f.get<Label>("Label22", 60).setCaption("本次预测组选6数据总共有" + std::to_string(group6Count) + "注");
    f.get<Label>("Label22", 61).setCaption("本次预测组选3数据总共有" + std::to_string(othersCount) + "注");
    combineGroup6Box(f).setText(group6);
    combineGroup3Box(f).setText(others);
}

void EnableToleranceCombos(Form& f, int index) {
    if (index != 1) return;
    const int setType = toolboxCombo(f, 1).listIndex();
    // Only set types 0 and 3 take the tolerance range; the other types disable both combos.
    const bool withTolerance = setType == 0 || setType == 3;
    toolboxCombo(f, 2).setEnabled(withTolerance);
    toolboxCombo(f, 3).setEnabled(withTolerance);
}

void RunToolCommand(app::Program& prog, ToolsState& state, int index) {
    switch (index) {
        case 0: AddNumberFiles(prog, state); break;
        case 1: RemoveNumberFile(prog); break;
        case 2: ClearNumberFiles(prog); break;
        case 3: SaveShownNumbers(prog); break;
        case 4: GroupToDirectCommand(prog); break;
        case 5: DirectToGroupCommand(prog); break;
        case 6:
        case 7:
        case 19:
        case 20:
        case 22:
        case 23: OutputNumberBox(prog, index); break;
        case 8: CombineNumberFiles(prog); break;
        case 9:
        case 10:
        case 13:
        case 17: ClearNumberBox(prog.form1, index); break;
        case 11: OutputCombineResult(prog, state, nullptr); break;
        case 12: OutputCombineResultBySum(prog, state); break;
        case 16: RemoveDuplicateNumbers(prog, true); break;
        case 18: RemoveDuplicateNumbers(prog, false); break;
        case 21: app::showToolboxHelp(prog); break;
        default: break;  // 14 and 15 are never shown and do nothing
    }
}

}  // namespace tools
