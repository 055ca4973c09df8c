// The intersection tool: the file list, the file shown, its copy in the scratch folder, and the
// set operations over the listed files.
#include <gtest/gtest.h>

#include <regex>

#include "stopped_writes.h"
#include "tools/toolbox.h"
#include "tools_fixture.h"

using forms::Answer;
using forms::Icon;

namespace tools_test {
namespace {

// Checks the intersection tool of the main window. Command46 index 0 adds files to the
// toolboxFileList list, and selecting an entry shows its numbers in TexXCVXt14 box 0. Index 8 runs
// a set operation over every listed file into boxes 1 and 2, and index 3 saves box 0 as a copy in
// the scratch folder and lists it. addFiles queues the open dialog's answer before the click.
// choose sets the Csdfomfsdbo7 combos, which the operation reads at the click: 0 is the number
// type, 1 the set type, and 2 and 3 the tolerated-miss range.
struct Toolbox : ToolsTest {
    forms::ListBox& list() { return app::toolboxFileList(f); }
    void addFiles(std::vector<std::string> chosen) {
        host.answerFiles(std::move(chosen));
        click("Command46", 0);
    }
    void choose(int combo, int item) { get<forms::ComboBox>("Csdfomfsdbo7", combo).setListIndex(item); }
};

TEST_F(Toolbox, AddingFilesListsFullPathsSelectsTheLastAndShowsItsNumbers) {
    // The letter a is skipped when triples are read, so 1, 2, 3 form the first number.
    const std::string one = numberFile("大底.txt", "12a34 5678");
    const std::string a = numberFile("a.txt", "111"), b = numberFile("b.txt", "222"),
                      c = numberFile("c.txt", "333 444");

    addFiles({one});
    addFiles({a, b, c});
    addFiles({one});

    // Entries are appended as chosen, so a file added twice appears twice, and the last entry
    // added becomes the selection.
    EXPECT_EQ(list().items(), (std::vector<std::string>{one, a, b, c, one}));
    EXPECT_EQ(list().listIndex(), 4);
    // The multi-select hint appears only on the first add of the run, not on each.
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"本程序可以同时选择多个文件"}) << "once per run";
    EXPECT_EQ(host.messages[0].icon, Icon::Information);
    EXPECT_EQ(host.fileDialogs.at(0).title, "打开大底文件");
    EXPECT_TRUE(host.fileDialogs.at(0).multiSelect);
    // The trailing 78 is no whole number.
    EXPECT_EQ(text("TexXCVXt14", 0), "123 456 ");
    EXPECT_EQ(get<forms::Label>("Label22", 9).caption(), "2注");
    EXPECT_EQ(get<forms::Label>("Label22", 18).caption(), "文件名: [大底.txt] 当前共有5个文件");

    list().setListIndex(3);  // a click on the entry shows it
    EXPECT_EQ(text("TexXCVXt14", 0), "333 444 ");
    EXPECT_EQ(get<forms::Label>("Label22", 18).caption(), "文件名: [c.txt] 当前共有5个文件");
}

TEST_F(Toolbox, CancelledOpenDialogAddsNothingAndAMissingFileShowsNoNumbers) {
    addFiles({});
    EXPECT_EQ(list().listCount(), 0);
    // A path that cannot be read is still listed; it shows an empty box and a count of 0.
    addFiles({(dir / "missing.txt").string()});
    EXPECT_EQ(list().listCount(), 1);
    EXPECT_EQ(text("TexXCVXt14", 0), "");
    EXPECT_EQ(get<forms::Label>("Label22", 9).caption(), "0注");
}

TEST_F(Toolbox, RemoveAndClearAskFirst) {
    // setItems leaves nothing selected, so the first remove asks for confirmation and then reports
    // that nothing is selected. Each confirmation consumes one queued answer.
    list().setItems({"x", "y", "z"});
    host.answer(Answer::OK);
    click("Command46", 1);
    EXPECT_EQ(host.messages.back().text, "请先选择要移除的文件") << "asked first, then told";
    EXPECT_EQ(host.messages.front().text, "确定移除文件吗?");
    EXPECT_EQ(host.messages.front().icon, Icon::Question);

    list().setListIndex(1);
    host.answer(Answer::Cancel);
    click("Command46", 1);
    EXPECT_EQ(list().listCount(), 3);
    host.answer(Answer::OK);
    click("Command46", 1);
    // OK removes the selected entry, y at index 1.
    EXPECT_EQ(list().items(), (std::vector<std::string>{"x", "z"}));

    host.answer(Answer::Cancel);
    click("Command46", 2);
    EXPECT_EQ(list().listCount(), 2);
    host.answer(Answer::OK);
    click("Command46", 2);
    EXPECT_EQ(host.messages.back().text, "确定清空文件列表吗?");
    EXPECT_EQ(list().listCount(), 0);
    // Every queued answer was used, so each remove and clear click asked exactly once.
    EXPECT_TRUE(host.allAnswersUsed());
}

TEST_F(Toolbox, SetOperationsOverTheListedFiles) {
    struct Case {
        const char* what;
        std::vector<std::string> files;
        int numberType;  // 0 组选, 1 直选
        int setType;
        int from, to;
        std::string group6, group3;
    };
    // Set types are 0 intersection, 1 in no file, 2 union and 3 reversed intersection; from..to is
    // how many files a number may be missing from. 0..1 keeps 123, found in all three files, and
    // 456, missing from one; 1..1 keeps only 456. Group mode matches 312 to 123 and direct mode
    // does not. 111 shows up only in direct mode's union, in box 2. 998 is written as 899.
    const std::vector<Case> cases = {
        {"group intersection", {"123 456", "312 789"}, 0, 0, 0, 0, "123 ", ""},
        {"direct intersection: the order counts", {"123 456", "312 789"}, 1, 0, 0, 0, "", ""},
        {"one miss tolerated", {"123 456", "123 236", "123 456"}, 0, 0, 0, 1, "123 456 ", ""},
        {"exactly one miss", {"123 456", "123 236", "123 456"}, 0, 0, 1, 1, "456 ", ""},
        {"union of triples: none in group mode", {"111", "111"}, 0, 2, 0, 0, "", ""},
        {"union of triples in direct mode", {"111", "111"}, 1, 2, 0, 0, "", "111 "},
        {"union joins and sorts", {"998 321", "112 ab 123"}, 0, 2, 0, 0, "123 ", "112 899 "},
        {"in no file never lists a triple", {std::string(), std::string()}, 0, 1, 0, 0, "", ""},
        {"reversed intersection", {"123", "123"}, 0, 3, 0, 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> paths;
        // The files are named f0.txt, f1.txt and so on, in the list's order.
        for (std::size_t i = 0; i < c.files.size(); ++i)
            paths.push_back(numberFile(std::string("f").append(std::to_string(i)).append(".txt"), c.files[i]));
        list().setItems(paths);
        choose(0, c.numberType);
        choose(1, c.setType);
        choose(2, c.from);
        choose(3, c.to);

        click("Command46", 8);

        // With both files empty, every group-six form (120 = C(10,3)) and every pair form (90 =
        // 10·9) is in no file, at 4 bytes each; a triple such as 111 is never listed.
        if (c.setType == 1) {
            const std::string& g6 = text("TexXCVXt14", 1);
            const std::string& g3 = text("TexXCVXt14", 2);
            EXPECT_EQ(g6.size(), 120u * 4);
            EXPECT_EQ(g3.size(), 90u * 4);
            EXPECT_EQ(g3.find("111"), std::string::npos);
            continue;
        }
        // Both files hold only 123, so the reversed intersection is the 120 group-six forms minus
        // 123, which leaves 119.
        if (c.setType == 3) {
            EXPECT_EQ(text("TexXCVXt14", 1).size(), 119u * 4);
            EXPECT_EQ(text("TexXCVXt14", 1).find("123"), std::string::npos);
            continue;
        }
        EXPECT_EQ(text("TexXCVXt14", 1), c.group6);
        EXPECT_EQ(text("TexXCVXt14", 2), c.group3);
        EXPECT_EQ(get<forms::Label>("Label22", 60).caption(),
                  "本次预测组选6数据总共有" + std::to_string(c.group6.size() / 4) + "注");
        EXPECT_EQ(get<forms::Label>("Label22", 61).caption(),
                  "本次预测组选3数据总共有" + std::to_string(c.group3.size() / 4) + "注");
    }
    // No case shows any message.
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(Toolbox, SetOperationRefusesAReversedRangeAndNeedsTwoFiles) {
    // The sentinel text shows whether the box was touched at all.
    setText("TexXCVXt14", 1, "kept");
    list().setItems({numberFile("a.txt", "123")});
    click("Command46", 8);
    EXPECT_EQ(text("TexXCVXt14", 1), "kept") << "one file: nothing at all";

    list().addItem(numberFile("b.txt", "123"));
    choose(2, 3);
    choose(3, 1);
    // The range check runs even while the range combos are disabled, so 3 > 1 is refused.
    choose(1, 2);  // 并集 disables the range, the check still runs
    EXPECT_FALSE(get<forms::ComboBox>("Csdfomfsdbo7", 2).enabled());
    EXPECT_FALSE(get<forms::ComboBox>("Csdfomfsdbo7", 3).enabled());
    click("Command46", 8);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "容错设置有误,第一个数必须小于第二个数");
    EXPECT_EQ(host.messages[0].icon, Icon::Critical);
    EXPECT_EQ(text("TexXCVXt14", 1), "kept");

    choose(2, 2);
    choose(3, 2);
    click("Command46", 8);
    // An equal range passes: the message count stays at 1 and the result is written.
    EXPECT_EQ(host.messages.size(), 1u) << "equal values pass";
    EXPECT_EQ(text("TexXCVXt14", 1), "123 ");
    choose(1, 3);
    // Leaving union for set type 3 enables the range combos again.
    EXPECT_TRUE(get<forms::ComboBox>("Csdfomfsdbo7", 2).enabled());
}

TEST_F(Toolbox, SavedCopyFileIsNamedByTheSchemeAndListedWithoutSelection) {
    // With entry 0 selected, the copy is appended without moving the selection.
    list().setItems({"a", "b", "c"});
    list().setListIndex(0);
    setText("TexXCVXt14", 0, "123 大底 456");

    click("Command46", 3);

    ASSERT_EQ(list().listCount(), 4);
    EXPECT_EQ(list().listIndex(), 0);
    const fs::path copy = list().item(3);
    EXPECT_EQ(copy.parent_path(), prog.session.scratchFolder);
    // The name is matched by pattern because its digit runs vary from run to run.
    EXPECT_TRUE(std::regex_match(copy.filename().string(), std::regex("^ \\d+ 300 \\d+\\.TXT$"))) << copy;
    EXPECT_EQ(platform::readFileOrEmpty(copy), platform::toGbk("123 大底 456")) << "GBK, no line end added";
    // The scratch folder grants read, write and search to its owner only.
    EXPECT_EQ(fs::status(prog.session.scratchFolder).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(Toolbox, CopyFileStoppedAtAnyStepLeavesNoPartialCopyUnderAScratchName) {
    const std::string numbers(200'000, '7');  // large enough to be written in more than one step
    setText("TexXCVXt14", 0, numbers);
    const fs::path scratch = prog.session.scratchFolder;
    bool killed = true;
    int kills = 0;
    // Each pass stops the program's writes at one more file step, until a run finishes unstopped
    // and killedAtFileStep returns false.
    for (int step = 0; killed; ++step) {
        SCOPED_TRACE("killed before file step " + std::to_string(step));
        ASSERT_LT(step, 100) << "the copy never ran to its end";
        killed = testing_support::killedAtFileStep(step, [&] { click("Command46", 3); });
        kills += killed;
        for (const auto& e : fs::directory_iterator(scratch)) {
            const std::string name = e.path().filename().string();
            if (platform::isTemporaryName(name)) continue;  // what the next start's emptying removes
            // Any file under a copy name must hold the whole text; a partial copy may exist only
            // under a temporary name.
            EXPECT_TRUE(std::regex_match(name, std::regex("^ \\d+ 0 \\d+\\.TXT$"))) << name;
            EXPECT_EQ(platform::readFileOrEmpty(e.path()), numbers) << "a copy under its name is whole: " << name;
        }
    }
    // More than two stops show that the copy goes through several file steps.
    EXPECT_GT(kills, 2) << "the copy goes through the file steps of the program's writes";
}

TEST_F(Toolbox, CopyFileRemakesAMissingScratchFolderButNeverWritesThroughALink) {
    const auto& s = prog.session;
    // When the scratch folder is deleted, the copy must recreate it owner-only and list the new
    // file.
    fs::remove_all(s.scratchFolder);
    click("Command46", 3);
    ASSERT_EQ(list().listCount(), 1);
    EXPECT_EQ(fs::status(s.scratchFolder).permissions() & fs::perms::all, fs::perms::owner_all);

    // A link in the scratch folder's place: nothing is written, the failure is shown, nothing listed.
    fs::remove_all(s.scratchFolder);
    const fs::path elsewhere = dir / "elsewhere";
    fs::create_directories(elsewhere);
    // With a directory link in the folder's place, the copy must not follow it: the target stays
    // empty and the list keeps its one entry.
    fs::create_directory_symlink(elsewhere, s.scratchFolder);
    click("Command46", 3);
    EXPECT_EQ(list().listCount(), 1);
    EXPECT_TRUE(fs::is_empty(elsewhere));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].icon, Icon::Critical);
}

TEST_F(Toolbox, CopyFileIntoAReadOnlyScratchFolderIsShownAndListsNothing) {
    const fs::path scratch = prog.session.scratchFolder;
    // A non-root user gets read and search without write. Root ignores the permission bits, so a
    // plain file in the folder's place makes the write fail instead.
    if (::geteuid() != 0) {
        fs::permissions(scratch, fs::perms::owner_read | fs::perms::owner_exec);
    } else {  // root writes anywhere: a plain file in the folder's place stands in
        fs::remove_all(scratch);
        platform::writeFileAtomic(scratch, "x");
    }
    click("Command46", 3);
    std::error_code ec;
    // Gives write permission back for the fixture's cleanup; the error_code overload keeps this
    // from throwing.
    fs::permissions(scratch, fs::perms::owner_all, ec);
    EXPECT_EQ(list().listCount(), 0);
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"数据保存失败,请检查磁盘空间和文件权限"});
    // Either the plain file took the folder's place, or the folder was left empty.
    EXPECT_TRUE(!fs::is_directory(scratch) || fs::is_empty(scratch));
}

TEST_F(Toolbox, HelpButtonShowsTheToolboxGuide) {
    std::string shown;
    // The handler runs when BOXF is shown modally; it copies the guide text and unloads the form,
    // so the click can return.
    host.onModal("BOXF", [&](forms::Form& box) {
        shown = box.control("Text1").text();
        box.unload();
    });
    click("Command46", 21);
    EXPECT_EQ(host.shownForms, std::vector<std::string>{"BOXF"});
    EXPECT_NE(shown.find("交集流程:"), std::string::npos);

    // Each set type is explained as its item of the set-type combo says: 反集 the numbers in no
    // file, 反交集 the intersection reversed.
    struct Case {
        const char* what;
        std::string point, meaning;
    };
    const std::vector<Case> cases = {
        {"交集", "A.交集:", "都出现"},
        {"反集", "B.反集:", "都没有出现"},
        {"并集", "C.并集:", "任意一个"},
        {"反交集", "D.反交集:", "取反"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t at = shown.find(c.point);
        ASSERT_NE(at, std::string::npos);
        // Takes the guide's text from the point label up to the next CRLF, so each meaning must
        // sit on its point's own line.
        const std::string line = shown.substr(at, shown.find("\r\n", at) - at);
        EXPECT_NE(line.find(c.meaning), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace tools_test
