/*
 * Tests the file-dialog helpers of numbers. TrimBufferTail strips a buffer's tail. ChosenFileName
 * turns the host's answer into the name string a caller gets back, adding an ending on save and
 * packing several files on open. AskFileName drives a ScriptedHost whose recorded dialog requests
 * and pointer placements are checked afterwards, so each case scripts a fresh host with
 * answerFiles before the call. CopyFileOver either fully replaces the target or leaves it
 * untouched.
 */
#include <gtest/gtest.h>

#include "numbers/file_dialogs.h"
#include "platform/files.h"
#include "scripted_host.h"
#include "temp_folder.h"

using namespace numbers;
using namespace std::string_literals;

// Only the tail is cut. A tab or blank in front of the last kept character stays, so " \tx \0"
// gives " \tx", and a newline is not among the cut characters.
TEST(TrimBufferTail, CutsBlanksCarriageReturnsAndNulsAtTheEnd) {
    struct Case {
        std::string in, out;
    };
    // The s suffix builds std::string from the whole literal, NULs included; a plain literal would
    // end at its first \0 and lose the bytes being tested.
    for (const auto& c : std::vector<Case>{{"ab \r\0  "s, "ab"},
                                           {"  ", ""},
                                           {"", ""},
                                           {"\0\r \0"s, ""},
                                           {"a b", "a b"},
                                           {"ab\n", "ab\n"},
                                           {" \tx \0"s, " \tx"}}) {
        EXPECT_EQ(TrimBufferTail(c.in), c.out);
    }
}

TEST(ChosenFileName, SaveOpenAndPictureForms) {
    const auto Save = false, Open = true;
    const auto Text = DialogMode::Text, Pic = DialogMode::Picture, Xls = DialogMode::Spreadsheet;
    struct Case {
        bool open;
        DialogMode mode;
        std::vector<std::string> files;
        std::string out;
    };
    // Saving adds .TXT unless the name already ends in exactly .txt or .TXT, so the mixed-case
    // abc.Txt becomes abc.Txt.TXT. Trailing blanks and carriage returns go first. Spreadsheet mode
    // also saves with .TXT.
    for (const auto& c : std::vector<Case>{{Save, Text, {"/x/abc"}, "/x/abc.TXT"},
                                           {Save, Text, {"/x/abc.txt"}, "/x/abc.txt"},
                                           {Save, Text, {"/x/abc.TXT"}, "/x/abc.TXT"},
                                           {Save, Text, {"/x/abc.Txt"}, "/x/abc.Txt.TXT"},
                                           {Save, Text, {"/x/abc  \r"}, "/x/abc.TXT"},
                                           {Save, Text, {}, ""},
                                           {Save, Text, {""}, ""},
                                           {Save, Xls, {"/x/abc"}, "/x/abc.TXT"},
                                           {Save, Xls, {}, ""},
                                           // Picture mode: only the ending of the name changes, never a folder's name.
                                           {Save, Pic, {"/x/pic"}, "/x/pic.BMP"},
                                           {Save, Pic, {"/x/pic.txt"}, "/x/pic.BMP"},
                                           {Save, Pic, {"/x/pic.bmp"}, "/x/pic.bmp.BMP"},
                                           {Save, Pic, {"/a.txt/b.TXT.d/pic"}, "/a.txt/b.TXT.d/pic.BMP"},
                                           {Save, Pic, {}, ".BMP"},
                                           {Open, Text, {"/lists/a.txt", "/lists/b.txt"}, "/lists\0a.txt\0b.txt\0\0"s},
                                           {Open, Text, {"/lists/a.txt"}, "/lists/a.txt\0"s},
                                           {Open, Text, {}, ""}}) {
        // Opening several files gives the folder, then each bare name, each ended by a NUL, plus
        // one closing NUL. One file gives its full path and one NUL. A cancel gives an empty text,
        // except in picture save, where the empty name still gets .BMP.
        EXPECT_EQ(ChosenFileName(c.open, c.mode, c.files), c.out) << (c.files.empty() ? "cancel" : c.files[0]);
    }
}

TEST(AskFileName, AsksTheHostWithTheFiltersOfTheMode) {
    using Filters = std::vector<std::pair<std::string, std::string>>;
    // In every mode the mode's own filter comes first and this all-files filter second.
    const std::pair<std::string, std::string> all{"所有文件 (*.*)", "*.*"};
    struct Case {
        bool open;
        DialogMode mode;
        Filters filters;
        std::string proposed;
        std::string answer, out;
    };
    for (const auto& c : std::vector<Case>{
             {true, DialogMode::Text, {{"文本文件 (*.TXT)", "*.TXT"}, all}, "请输入文件名", "/d/a.txt", "/d/a.txt\0"s},
             {false, DialogMode::Text, {{"文本文件 (*.TXT)", "*.TXT"}, all}, "请输入文件名", "/d/a", "/d/a.TXT"},
             {false,
              DialogMode::Picture,
              {{"图片文件 (*.BMP)", "*.BMP"}, all},
              "[3D]2024100期预测号码  ",
              "/d/p",
              "/d/p.BMP"},
             {false,
              DialogMode::Spreadsheet,
              {{"Excel文件 (*.xlsx)", "*.xlsx"}, all},
              "请输入文件名",
              "/d/s",
              "/d/s.TXT"}}) {
        testing_support::ScriptedHost host;
        host.answerFiles({c.answer});
        // The same proposed name goes in each time, but the expected fileName shows it only in
        // Picture mode; the other modes propose their own fixed prompt.
        EXPECT_EQ(AskFileName(host, c.open, "保存结果", c.mode, "[3D]2024100期预测号码  "), c.out);
        // Exactly one dialog per call: a save dialog when saving, and a multi-select dialog only
        // when opening.
        ASSERT_EQ(host.fileDialogs.size(), 1u);
        const auto& r = host.fileDialogs[0];
        EXPECT_EQ(r.save, !c.open);
        EXPECT_EQ(r.multiSelect, c.open);
        EXPECT_EQ(r.title, "保存结果");
        EXPECT_EQ(r.filters, c.filters);
        EXPECT_EQ(r.fileName, c.proposed);
    }
}

TEST(AskFileName, PlacesThePointerAfterEveryDialogChosenOrCancelled) {
    struct Case {
        const char* what;
        bool open;
        DialogMode mode;
        std::vector<std::string> answer;  // empty: cancelled
    };
    for (const auto& c : std::vector<Case>{
             {"open, chosen", true, DialogMode::Text, {"/d/a.txt", "/d/b.txt"}},
             {"open, cancelled", true, DialogMode::Text, {}},
             {"save, chosen", false, DialogMode::Text, {"/d/a"}},
             {"save, cancelled", false, DialogMode::Text, {}},
             {"picture, chosen", false, DialogMode::Picture, {"/d/p"}},
             {"picture, cancelled", false, DialogMode::Picture, {}},
             {"spreadsheet, chosen", false, DialogMode::Spreadsheet, {"/d/s"}},
             {"spreadsheet, cancelled", false, DialogMode::Spreadsheet, {}},
         }) {
        SCOPED_TRACE(c.what);
        testing_support::ScriptedHost host;
        host.answerFiles(c.answer);
        // The proposed name is omitted here, so the call uses its default.
        AskFileName(host, c.open, "保存结果", c.mode);
        using Placement = testing_support::ScriptedHost::PointerPlacement;
        // Whether chosen or cancelled, each call records exactly one placement, at 500, 500 with
        // 1.
        EXPECT_EQ(host.pointerPlacements, (std::vector<Placement>{{500, 500, 1}}));
    }
}

TEST(CopyFileOver, CopiesCompletelyOrLeavesTheTarget) {
    TempFolder dir;
    const auto src = dir / "src.txt", dst = dir / "dst.txt";
    platform::writeFileAtomic(src, "new content");

    EXPECT_TRUE(CopyFileOver(src, dst));
    EXPECT_EQ(platform::readFileOrEmpty(dst), "new content");

    platform::writeFileAtomic(dst, "old, longer content of the target");
    // The old target is longer than the source, so a copy that wrote over it in place would leave
    // its tail behind.
    EXPECT_TRUE(CopyFileOver(src, dst));
    EXPECT_EQ(platform::readFileOrEmpty(dst), "new content");

    // A missing source leaves the target as it was.
    platform::writeFileAtomic(dst, "kept");
    EXPECT_FALSE(CopyFileOver(dir / "missing.txt", dst));
    EXPECT_EQ(platform::readFileOrEmpty(dst), "kept");
    // A folder as the source fails just as a missing file does, and the target keeps its text.
    EXPECT_FALSE(CopyFileOver(dir.path, dst)) << "a folder is no source";
    EXPECT_EQ(platform::readFileOrEmpty(dst), "kept");

    // One file under two names: nothing to do, and nothing lost.
    EXPECT_TRUE(CopyFileOver(src, dir.path / "." / "src.txt"));
    EXPECT_EQ(platform::readFileOrEmpty(src), "new content");

    // A target folder that does not exist makes the copy fail.
    EXPECT_FALSE(CopyFileOver(src, dir / "no-folder" / "x.txt"));

    // No temporary file stays behind.
    int files = 0;
    // Only src.txt and dst.txt may remain; any extra regular file would be a temporary the copy
    // left behind.
    for (const auto& e : std::filesystem::directory_iterator(dir.path)) files += e.is_regular_file();
    EXPECT_EQ(files, 2);
}
