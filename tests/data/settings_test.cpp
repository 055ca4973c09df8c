/*
 * Checks the settings file: its name per game, the fixed layout SaveSettings writes, how
 * LoadSettings fills the session table from it, a failed save, and the helpers that read file
 * names and cipher keys from entries. The file is GBK text of 1101 CR LF lines: entries 1 to 100,
 * then 1000 lines saved empty, then a last line of " 1 ". Entries are numbered from 1, so entry k
 * is line k and lines[k - 1] in the split file.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/history_file.h"
#include "data/settings.h"
#include "data_fixture.h"
#include "platform/gbk.h"

using namespace data;
using data_test::DataFolder;
using data_test::FileSizeLimit;

namespace {

// Splits on CR LF only. A final CR LF adds no empty line, and text after the last CR LF is one
// more line.
std::vector<std::string> crlfLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = bytes.find("\r\n", pos);
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(pos));
            break;
        }
        lines.push_back(bytes.substr(pos, end - pos));
        pos = end + 2;
    }
    return lines;
}

// A settings file of the given lines (UTF-8), CR LF after each.
std::string fileOf(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += platform::toGbk(l) + "\r\n";
    return out;
}

}  // namespace

TEST(SaveSettings, EmptyTableWritesTheFixedLayout) {
    DataFolder d;
    ASSERT_TRUE(SaveSettings(d.session, d.host));
    std::string bytes = d.read("SET3DV90");
    // 2224 bytes: 1101 CR LF pairs give 2202, entry 73 adds 19 GBK bytes (nine two-byte characters
    // and =), and the last line adds 3.
    EXPECT_EQ(bytes.size(), 2224u);
    EXPECT_EQ(CrcHex(bytes), "49811355");
    auto lines = crlfLines(bytes);
    ASSERT_EQ(lines.size(), 1101u);
    for (std::size_t i = 0; i < 1100; ++i) {
        // Entry 73 is saved as 显示论坛指定网页=否 whether the table holds nothing or =是, and the session
        // entry is changed to match.
        if (i == 72) {
            EXPECT_EQ(platform::fromGbk(lines[i]), "显示论坛指定网页=否");
        } else {
            EXPECT_EQ(lines[i], "") << "line " << i + 1;
        }
    }
    EXPECT_EQ(lines[1100], " 1 ");
    EXPECT_EQ(d.session.settings[73], "显示论坛指定网页=否");
    EXPECT_TRUE(d.host.messages.empty());
}

TEST(SaveSettings, FileNameFollowsTheGame) {
    for (auto [kind, name] : std::vector<std::pair<int, std::string>>{
             {kD3, "SET3DV90"}, {kP3, "SETP3V90"}, {kSSL, "SETSSLV90"}, {kSSC, "SETSSCV90"}}) {
        DataFolder d(kind);
        SaveSettings(d.session, d.host);
        EXPECT_TRUE(platform::fileExists(d.file(name))) << name;
    }
}

TEST(LoadSettings, LoadThenSaveKeepsEveryEntryButTheSwitchAndDropsTheRowBlock) {
    DataFolder d;
    std::vector<std::string> lines;
    // Entries 1 to 100 get distinct text, with blanks, an empty one and a non-ASCII one among
    // them. They are followed by 1000 old rows and a last line of " 7 ", to check what survives a
    // load and save.
    for (int k = 1; k <= 100; ++k) lines.push_back("entry " + std::to_string(k));
    lines[5] = "data3dV70";
    lines[8] = "数据备份";
    lines[19] = "  blanks at both ends  ";
    lines[72] = "显示论坛指定网页=是";
    lines[40] = "";
    for (int k = 101; k <= 1100; ++k) lines.push_back("old row " + std::to_string(k));
    lines.push_back(" 7 ");
    const std::string original = fileOf(lines);
    d.write("SET3DV90", original);

    LoadSettings(d.session);
    EXPECT_EQ(d.session.settings[9], "数据备份");
    EXPECT_EQ(d.session.settings[20], "  blanks at both ends  ");
    EXPECT_EQ(d.session.settings[73], "显示论坛指定网页=是");
    ASSERT_TRUE(SaveSettings(d.session, d.host));
    // Saving rewrote entry 73 in the session from =是 to =否.
    EXPECT_EQ(d.session.settings[73], "显示论坛指定网页=否");

    auto before = crlfLines(original), after = crlfLines(d.read("SET3DV90"));
    ASSERT_EQ(after.size(), 1101u);
    for (std::size_t i = 0; i < 100; ++i)
        if (i != 72) {
            EXPECT_EQ(after[i], before[i]) << "entry " << i + 1;
        }
    EXPECT_EQ(platform::fromGbk(after[72]), "显示论坛指定网页=否");
    // The old rows and the " 7 " are not kept: the rows come back empty and the last line is " 1 "
    // again.
    for (std::size_t i = 100; i < 1100; ++i) ASSERT_EQ(after[i], "") << "line " << i + 1;
    EXPECT_EQ(after[1100], " 1 ");
}

TEST(LoadSettings, ShortMissingAndOddFiles) {
    DataFolder d;
    for (int k = 1; k <= 100; ++k) d.session.settings[k] = "old" + std::to_string(k);

    // A 50-line file sets entries 1 to 50 only.
    d.write("SET3DV90", fileOf(std::vector<std::string>(50, "new")));
    LoadSettings(d.session);
    EXPECT_EQ(d.session.settings[1], "new");
    EXPECT_EQ(d.session.settings[50], "new");
    EXPECT_EQ(d.session.settings[51], "old51") << "entries behind the file's last line keep their values";
    EXPECT_EQ(d.session.settings[100], "old100");

    std::filesystem::remove(d.file("SET3DV90"));
    LoadSettings(d.session);
    EXPECT_EQ(d.session.settings[1], "new") << "a missing file changes nothing";

    // Bare LF and a last line without its line end count as lines too.
    d.write("SET3DV90", "a\nb\r\nc");
    LoadSettings(d.session);
    EXPECT_EQ(d.session.settings[1], "a");
    EXPECT_EQ(d.session.settings[2], "b");
    EXPECT_EQ(d.session.settings[3], "c");
    // Entry 4 keeps the value from the 50-line file, as this file has only three lines.
    EXPECT_EQ(d.session.settings[4], "new");
}

TEST(SaveSettings, FailureIsShownAndKeepsTheOldFile) {
    DataFolder d;
    d.session.settings[1] = "4";
    ASSERT_TRUE(SaveSettings(d.session, d.host));
    const std::string old = d.read("SET3DV90");
    d.session.settings[1] = "5";
    {
        FileSizeLimit full(1000);  // the file needs more than 2 KB
        // The 2224-byte file does not fit under the limit, so the save fails and the file from the
        // first save stays.
        EXPECT_FALSE(SaveSettings(d.session, d.host));
    }
    EXPECT_EQ(d.read("SET3DV90"), old);
    ASSERT_EQ(d.host.messages.size(), 1u);
    EXPECT_EQ(d.host.messages[0].text, "数据保存失败,请检查磁盘空间和文件权限");
    EXPECT_EQ(d.host.messages[0].icon, forms::Icon::Critical);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(d.session.dataFolder), {}), 1)
        << "no temporary file is left behind";

    // With no data folder the save fails again and shows a second message.
    d.session.dataFolder = d.root / "missing";
    EXPECT_FALSE(SaveSettings(d.session, d.host));
    EXPECT_EQ(d.host.messages.size(), 2u);
}

TEST(SettingsEntries, FileNamesAreUsedOnlyWhenPlain) {
    DataFolder d;
    // Only a plain name resolves to a path inside the data folder. Empty names, . and .., either
    // slash, a drive colon and absolute paths give no path.
    for (auto [name, plain] : std::vector<std::pair<std::string, bool>>{{"data3dV70", true},
                                                                        {"数据", true},
                                                                        {"", false},
                                                                        {".", false},
                                                                        {"..", false},
                                                                        {"../SET3DV90", false},
                                                                        {"a/b", false},
                                                                        {"a\\b", false},
                                                                        {"C:x", false},
                                                                        {"/etc/passwd", false}}) {
        d.session.settings[18] = name;
        auto p = DataFilePath(d.session, 18);
        EXPECT_EQ(p.has_value(), plain) << name;
        if (p) {
            // A plain name, non-ASCII too, is joined to the data folder unchanged.
            EXPECT_EQ(*p, d.session.dataFolder / name);
        }
    }
}

TEST(SettingsEntries, CipherKeysDefaultToTheInstallation) {
    SettingsTable t;
    // With the entry unset each key has a fixed default, and a set entry replaces it.
    EXPECT_EQ(DrawPageKey(t), "B7D1E0A9");
    EXPECT_EQ(MarkerKey(t), "KORUMT2716BQ");
    t[kDrawPageKey] = "OTHERKEY";
    EXPECT_EQ(DrawPageKey(t), "OTHERKEY");
}
