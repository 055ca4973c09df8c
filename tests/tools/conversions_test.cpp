// Conversions between group and direct numbers, duplicate removal, and the text outputs of the
// toolbox's boxes.
#include <gtest/gtest.h>

#include "tools/conversions.h"
#include "tools_fixture.h"

using forms::Icon;

namespace tools_test {
namespace {

// Drives the toolbox's conversion, duplicate-removal, clear and output buttons through the shared
// ToolsTest fixture, then checks the boxes, tabs, messages and files they leave behind. Each test
// fills boxes with setText and presses an index of the Command46 button array with click. It then
// reads box text, the active tab of XTab4 index 1, host.messages and files under dir. Saves go
// through saveThrough, which queues the host's file answer before the click, so the save dialog
// the button opens during the click returns that path.
const char* const kGroupBox = "Tsdfeexdfast1";
const char* const kDirectBox = "Tew12656sd5fs2dg16wxt1";

struct Conversions : ToolsTest {
    // Tab 0 of this strip goes with the group box and tab 1 with the direct box: conversions
    // switch to the tab of the box they fill, and output button 6 writes the box of whichever tab
    // is active.
    forms::TabStrip& convertTabs() { return get<forms::TabStrip>("XTab4", 1); }
    // Saves through the given button into a file of the test folder; returns the path.
    fs::path saveThrough(int index, const std::string& name) {
        const fs::path p = dir / name;
        // The answer has to be queued before the click, because the button asks for its file while
        // the click runs; an empty list stands for a cancelled dialog.
        host.answerFiles({p.string()});
        click("Command46", index);
        return p;
    }
};

TEST_F(Conversions, GroupToDirect) {
    struct Case {
        const char* what;
        std::string input, direct;
        int count;
    };
    // Worked cases: "12 3" reads as the digits 1, 2, 3 with the space ignored, and all 3! = 6
    // orders come out ascending; 112 has only 3 distinct orders; 111 given twice still yields 111
    // once, so duplicates collapse before the count.
    const std::vector<Case> cases = {
        {"all orders of 123", "12 3", "123\r\n132\r\n213\r\n231\r\n312\r\n321\r\n", 6},
        {"two equal digits", "112", "112\r\n121\r\n211\r\n", 3},
        {"a triple twice", "111 111", "111\r\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting each case on tab 0 makes the switch to tab 1 visible.
        convertTabs().setActiveTab(0);
        setText(kGroupBox, -1, c.input);
        click("Command46", 4);
        EXPECT_EQ(text(kDirectBox), c.direct);
        EXPECT_EQ(convertTabs().activeTab(), 1);
        EXPECT_EQ(host.messages.back().text, "共生成直选 " + std::to_string(c.count) + " 注");
        EXPECT_EQ(host.messages.back().icon, Icon::Information);
    }
}

TEST_F(Conversions, DirectToGroupKeepsEachFormOnce) {
    // 321 and 213 are orders of 123, and 112 and 211 are orders of 112, so five inputs reduce to
    // three group forms, each written with sorted digits, in first-seen order.
    setText(kDirectBox, -1, "321 213 112 211 999");
    click("Command46", 5);
    EXPECT_EQ(text(kGroupBox), "123\r\n112\r\n999\r\n");
    EXPECT_EQ(convertTabs().activeTab(), 0);
    // The group message has two spaces before the count where the direct one has one, and the
    // texts are compared exactly.
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"共生成组选  3 注"});
}

TEST_F(Conversions, DigitCountNotAMultipleOfThreeChangesNothing) {
    // Index 4 converts group to direct and index 5 converts direct to group; four digits fail the
    // multiple-of-three check in both. Each run starts on the tab its conversion starts from, so
    // an unchanged tab shows that no switch happened.
    for (int index : {4, 5}) {
        SCOPED_TRACE(index);
        setText(kGroupBox, -1, "1234");
        setText(kDirectBox, -1, "1234");
        convertTabs().setActiveTab(index == 4 ? 0 : 1);
        click("Command46", index);
        EXPECT_EQ(host.messages.back().text, "你输入的数字的个数应该是能被3整除,你现在输入的数字个数是 4个");
        EXPECT_EQ(host.messages.back().icon, Icon::Question);
        EXPECT_EQ(text(kGroupBox), "1234");
        EXPECT_EQ(text(kDirectBox), "1234");
        EXPECT_EQ(convertTabs().activeTab(), index == 4 ? 0 : 1);
    }
}

TEST_F(Conversions, DuplicateRemoval) {
    struct Case {
        const char* what;
        int button;
        int box;
        std::string input, output;
        Icon icon;
    };
    // Button 16 works on Text15 index 2 and button 18 on index 1. The output is space-terminated
    // triples of 4 bytes each, so size / 4 is the count: "123 156 367 " is 12 bytes, 3 numbers.
    // Group mode drops 132 and 231 as the same form as 123, while direct mode drops only the exact
    // repeat of 123. A lone trailing digit is not a number, and only the direct button shows an
    // Information icon.
    const std::vector<Case> cases = {
        {"group forms", 16, 2, "123 132 156 367 231", "123 156 367 ", Icon::None},
        {"a trailing digit is no number", 16, 2, "1231", "123 ", Icon::None},
        {"direct numbers keep their order", 18, 1, "123 156 367 231 123", "123 156 367 231 ", Icon::Information},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setText("Text15", c.box, c.input);
        click("Command46", c.button);
        EXPECT_EQ(text("Text15", c.box), c.output);
        // The count message has two spaces before the number and a trailing space.
        EXPECT_EQ(host.messages.back().text, "删除重复号后还留下  " + std::to_string(c.output.size() / 4) + " 注 ");
        EXPECT_EQ(host.messages.back().icon, c.icon);
    }
}

TEST_F(Conversions, ClearButtonsEmptyTheirBoxOnly) {
    struct Case {
        int button;
        std::string name;
        int index;
    };
    // Each clear button is paired with its one box; all four boxes are refilled with 123 before
    // each click, so exactly three must still hold it afterwards.
    const std::vector<Case> cases = {{9, kDirectBox, -1}, {10, kGroupBox, -1}, {13, "Text15", 2}, {17, "Text15", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        for (const Case& box : cases) setText(box.name, box.index, "123");
        click("Command46", c.button);
        EXPECT_EQ(text(c.name, c.index), "");
        int stillFull = 0;
        // A true comparison adds 1 to the count of untouched boxes.
        for (const Case& box : cases) stillFull += text(box.name, box.index) == "123";
        EXPECT_EQ(stillFull, 3);
    }
}

TEST_F(Conversions, BoxOutputsWriteTheBoxOfTheShownTab) {
    setText(kGroupBox, -1, "123 456");
    setText(kDirectBox, -1, "789");
    setText("Text15", 2, "012");
    setText("Text15", 1, "345 大 6");
    setText("TSDFWEF2S64Fext6", -1, "112 ");
    struct Case {
        const char* what;
        int button;
        int tab1, tab2;
        std::string content;
    };
    // Every number gets its own CRLF line and an empty line ends the file. In the dedupe case the
    // non-digit 大 is skipped and the short piece 6 still gets a line. Button 20 and button 19
    // follow the tab of XTab4 index 2, and button 23 writes the expander box.
    const std::vector<Case> cases = {
        {"group tab", 6, 0, 0, "123\r\n456\r\n\r\n"},
        {"direct tab", 6, 1, 0, "789\r\n\r\n"},
        {"dedupe direct tab, a short last piece kept", 20, 0, 1, "345\r\n6\r\n\r\n"},
        {"expander", 23, 0, 0, "112\r\n\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        convertTabs().setActiveTab(c.tab1);
        get<forms::TabStrip>("XTab4", 2).setActiveTab(c.tab2);
        // Given a bare name, the button appends .TXT; the sum test below passes a name already
        // ending in .TXT and reads that path unchanged.
        const fs::path p = saveThrough(c.button, "out");
        EXPECT_EQ(fileText(p.string() + ".TXT"), c.content);
        EXPECT_EQ(host.opened.back(), p.string() + ".TXT");
        EXPECT_EQ(host.fileDialogs.back().title, "保存结果");
    }

    // By digit sum: the sections of sums 0 to 27 and one more line end.
    get<forms::TabStrip>("XTab4", 2).setActiveTab(0);
    const fs::path p = saveThrough(19, "sums.TXT");
    const std::string written = fileText(p);
    // 012 has digit sum 0 + 1 + 2 = 3, so it alone fills section 3; the header runs straight into
    // 53 '=' characters, and the number keeps its trailing space.
    const std::string section3 = "和值= ( 3) 的号码共有  1 注" + std::string(53, '=') + "\r\n012 \r\n\r\n";
    EXPECT_NE(written.find(section3), std::string::npos);
    // Each section ends with an empty line and one more CRLF closes the file, so the empty section
    // 27 ends in header CRLF, two CRLFs and the final one, four in all.
    EXPECT_TRUE(written.ends_with("\r\n\r\n\r\n\r\n"));
}

// Button 12 sorts the numbers of TexXCVXt14 boxes 1 and 2 by digit sum: 1+2+3 = 6 and 1+1+2 = 4,
// so only sections 4 and 6 hold a number.
TEST_F(Conversions, ByDigitSumFileOfTheIntersectionResultByteForByte) {
    setText("TexXCVXt14", 1, "123 ");
    setText("TexXCVXt14", 2, "112 ");
    const fs::path p = saveThrough(12, "bysum.TXT");

    std::string expected;
    for (int s = 0; s <= 27; ++s) {
        const int count = s == 4 || s == 6 ? 1 : 0;
        expected += "和值= ( " + std::to_string(s) + ") 的号码共有  " + std::to_string(count) + " 注" +
                    std::string(53, '=') + "\r\n";
        expected += (s == 4 ? "112 " : s == 6 ? "123 " : "") + std::string("\r\n\r\n");
    }
    expected += "\r\n";
    // The bytes are compared with the GBK encoding of the expected text, so the file must be
    // written as GBK.
    EXPECT_EQ(platform::readFileOrEmpty(p), platform::toGbk(expected));
    EXPECT_EQ(host.opened, std::vector<std::string>{p.string()});
    EXPECT_EQ(state->lastOutputPath, p.string());
}

TEST_F(Conversions, IntersectionOutputOnePerLineThenACancelledBySumLeavesTheFile) {
    setText("TexXCVXt14", 1, "123 ");
    setText("TexXCVXt14", 2, "112 ");
    // Button 11 writes box 1, then box 2, one number per line.
    const fs::path a = saveThrough(11, "A.TXT");
    EXPECT_EQ(fileText(a), "123\r\n112\r\n\r\n");
    EXPECT_EQ(host.opened, std::vector<std::string>{a.string()});

    // A cancelled by-sum run must leave the earlier file untouched and open nothing more.
    host.answerFiles({});  // index 12 cancelled
    click("Command46", 12);
    EXPECT_EQ(fileText(a), "123\r\n112\r\n\r\n");
    EXPECT_EQ(host.opened.size(), 1u);

    // The buckets of the cancelled run are gone: each number is listed once.
    const fs::path b = saveThrough(12, "B.TXT");
    // Had the cancelled run kept its per-sum lists, this run would count each number twice and its
    // sections would read 2.
    const std::string bySum = fileText(b);
    EXPECT_NE(bySum.find("和值= ( 6) 的号码共有  1 注"), std::string::npos);
    EXPECT_NE(bySum.find("和值= ( 4) 的号码共有  1 注"), std::string::npos);
    EXPECT_EQ(host.opened.back(), b.string());
}

TEST_F(Conversions, AWriteIntoAReadOnlyFolderIsShownAndOpensNothing) {
    UnwritableFolder nowhere(dir);
    setText("TexXCVXt14", 1, "123 ");
    setText(kGroupBox, -1, "123");
    // Buttons 6, 11 and 12 each have input set above. Each one must show exactly one Critical
    // message when its write fails, and none may create or open a file.
    for (int index : {6, 11, 12}) {
        SCOPED_TRACE(index);
        host.messages.clear();
        host.answerFiles({nowhere.in("x.TXT")});
        click("Command46", index);
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text, "数据保存失败,请检查磁盘空间和文件权限");
        EXPECT_EQ(host.messages[0].icon, Icon::Critical);
    }
    EXPECT_TRUE(host.opened.empty());
    EXPECT_FALSE(fs::exists(nowhere.in("x.TXT")));
}

}  // namespace
}  // namespace tools_test
