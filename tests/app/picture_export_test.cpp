/*
 * Tests the result picture. resultPictureLines builds its lines: caption, title, group-6 count,
 * the group-6 numbers ten to a row, then the group-3 count and numbers, with empty lines between.
 * The Command6 export prints those lines into Picture1, then asks for a file through a save
 * dialog, saves the picture as .BMP and opens it. Cancelling does nothing, and a failed save
 * raises a critical message. A chosen name like my_DirX808_pic creates the data root, reports it
 * and quits without saving.
 */
#include "app/picture_export.h"

#include <gtest/gtest.h>

#include "history_fixture.h"

namespace {

using history_test::ProgramFixture;
using Lines = std::vector<std::string>;

// Builds count zero-padded three-digit numbers, each followed by a space. For example,
// numbersFrom(100, 3) gives "100 101 102 ". The values must stay at or below 999.
std::string numbersFrom(int first, int count) {
    std::string s;
    for (int i = 0; i < count; ++i) {
        std::string n = std::to_string(first + i);
        s += std::string(3 - n.size(), '0') + n + " ";
    }
    return s;
}

TEST(ResultPictureLines, TenNumbersALineAndTheEmptyLinesBetween) {
    const std::string l6 = "本次预测组选6数据总共有25注";
    const std::string l3 = "本次预测组选3数据总共有3注";
    const std::string row10a = "100 101 102 103 104 105 106 107 108 109 ";
    const std::string row10b = "110 111 112 113 114 115 116 117 118 119 ";
    struct Case {
        std::string g6, g3;
        Lines body;  // the lines after the first six
    };
    // The group-3 text is read as bare digits taken three at a time, with commas, semicolons and
    // spaces dropped. So "001,002;003" becomes "001 002 003 ", and "1 2 3 4 5" becomes "123 45 ".
    const Case cases[] = {
        // 25 numbers: 10, 10 and 5, then one empty line.
        {numbersFrom(100, 25), "001,002;003", {row10a, row10b, "120 121 122 123 124 ", "", l3, "001 002 003 ", ""}},
        // 20 numbers: two full lines and two empty lines.
        {numbersFrom(100, 20), "", {row10a, row10b, "", "", l3, "", ""}},
        // None: two empty lines; a short last piece is printed as it is.
        {"", "1 2 3 4 5", {"", "", l3, "123 45 ", ""}},
    };
    for (const Case& c : cases) {
        // Every case starts with the same six lines: caption, empty, title, empty, group-6 count
        // line, empty.
        Lines want = {"窗口", "", "[3D]058期预测号码", "", l6, ""};
        want.insert(want.end(), c.body.begin(), c.body.end());
        EXPECT_EQ(app::resultPictureLines("窗口", "[3D]058期预测号码", l6, l3, c.g6, c.g3), want) << c.g6;
    }
}

// Label22 at indexes 3 and 4 holds the two count lines, Text1 the group-6 numbers and Text2 the
// group-3 numbers. Binding comes last so Command6 exists with these texts in place.
struct PictureExport : ProgramFixture {
    PictureExport() {
        forms::Form& f = prog.form1;
        f.setCaption("三码组选");
        f.control("jcFrames5").setCaption("[3D]058期预测号码   ");
        f.control("Label22", 3).setCaption("本次预测组选6数据总共有2注");
        f.control("Label22", 4).setCaption("本次预测组选3数据总共有1注");
        f.control("Text1").setText("123 456 ");
        f.control("Text2").setText("112 ");
        app::bindPictureExport(prog);
    }
    forms::PictureBox& picture() { return prog.form1.get<forms::PictureBox>("Picture1"); }
    Lines printed() {
        Lines out;
        for (const auto& t : picture().printed()) out.push_back(t.text);
        return out;
    }
    void press() { prog.form1.click("Command6"); }
};

TEST_F(PictureExport, PrintsThePanelAndSavesThenOpensTheBmp) {
    // The chosen path has no extension, and ".BMP" is appended to it for both the save and the
    // open.
    std::string chosen = (dir.path() / "pic").string();
    host.answerFiles({chosen});
    press();
    ASSERT_EQ(host.fileDialogs.size(), 1u);
    EXPECT_TRUE(host.fileDialogs[0].save);
    EXPECT_EQ(host.fileDialogs[0].title, "保存结果");
    // The dialog suggests the panel title as the file name, trailing spaces included.
    EXPECT_EQ(host.fileDialogs[0].fileName, "[3D]058期预测号码   ");
    EXPECT_EQ(host.savedPictures, Lines{chosen + ".BMP"});
    EXPECT_EQ(host.opened, Lines{chosen + ".BMP"});
    EXPECT_TRUE(host.messages.empty());

    // With only two group-6 numbers there is one short row and then a single empty line, as in the
    // 25-number case.
    EXPECT_EQ(printed(), (Lines{"三码组选", "", "[3D]058期预测号码   ", "", "本次预测组选6数据总共有2注", "",
                                "123 456 ", "", "本次预测组选3数据总共有1注", "112 ", ""}));
    EXPECT_EQ(picture().width(), 8535);
    EXPECT_EQ(picture().height(), 8535);
    for (const auto& t : picture().printed()) {
        EXPECT_TRUE(t.bold);
        EXPECT_EQ(t.colour, forms::rgb(0, 175, 0));
        EXPECT_EQ(t.fontSize, 13);
        EXPECT_FALSE(t.fontName.empty());
    }

    // A second export holds only its own content.
    prog.form1.control("Text1").setText("");
    // A chosen ".txt" extension is replaced, so "2.txt" is saved as "2.BMP".
    host.answerFiles({chosen + "2.txt"});
    press();
    EXPECT_EQ(host.savedPictures.back(), chosen + "2.BMP");
    EXPECT_EQ(printed()[6], "");
    EXPECT_EQ(printed().size(), 11u);
}

TEST_F(PictureExport, CancelAndAFailedSave) {
    // An empty answer stands for a cancelled dialog, so nothing is saved, opened, printed or
    // reported.
    host.answerFiles({});
    press();
    EXPECT_TRUE(host.savedPictures.empty());
    EXPECT_TRUE(host.opened.empty());
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(picture().printed().empty());

    // The save is tried once but fails, so nothing is opened.
    host.savePictureResult = false;
    host.answerFiles({(dir.path() / "x").string()});
    press();
    EXPECT_EQ(host.savedPictures.size(), 1u);
    EXPECT_TRUE(host.opened.empty());  // nothing to open
    // The person hears of it.
    EXPECT_EQ(host.messageTexts(), Lines{"数据保存失败,请检查磁盘空间和文件权限"});
    EXPECT_EQ(host.messages[0].icon, forms::Icon::Critical);
}

TEST_F(PictureExport, TheKeywordInAnyCaseCreatesTheDataRootAndEnds) {
    // The data root is removed first so the test shows that the export creates it.
    std::filesystem::remove_all(prog.session.dataRoot);
    host.answerFiles({(dir.path() / "my_DirX808_pic").string()});
    press();
    EXPECT_TRUE(std::filesystem::is_directory(prog.session.dataRoot));
    EXPECT_EQ(host.messageTexts(),
              Lines{"设置自定义目录成功，请重新打开软件,数据目录位置" + prog.session.dataRoot.string()});
    EXPECT_EQ(host.messages[0].icon, forms::Icon::Information);
    // The program quits with code 0 and nothing is saved or opened.
    EXPECT_EQ(host.quitCode_, std::optional<int>(0));
    EXPECT_TRUE(host.savedPictures.empty());
    EXPECT_TRUE(host.opened.empty());
}

}  // namespace
