/*
 * Checks the stored draw history: its per-game byte scrambling, the CRC and salted check values
 * that tie it to the settings file, cutting its text into fixed-length records, and the save path
 * that writes the history and then the settings file. The save tests check that the history file,
 * the check value in memory and the one on disk agree after every outcome. These outcomes include
 * a write stopped by FileSizeLimit and a file name that is not plain.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/history_file.h"
#include "data/settings.h"
#include "data_fixture.h"

using namespace data;
using data_test::DataFolder;
using data_test::FileSizeLimit;

namespace {

// The four games. Loops over them expect a different result for each.
const int kGames[] = {kD3, kP3, kSSL, kSSC};

// A 3D installation with its history file named and its settings file on disk.
struct Installation : DataFolder {
    // A record length of 10 fits the seven-digit issue plus three-digit number used here, as in
    // 2007050951.
    Installation() {
        session.settings[kHistoryFileName] = "data3dV70";
        session.settings[kRecordLength] = "10";
        WriteSettingsFile(session);
    }
    std::string stored() const { return read("data3dV70"); }
    // Reads the check value back from the settings file on disk rather than from the session, so a
    // saved value can be told from one changed only in memory.
    std::string settingsEntry7OnDisk() const {
        SettingsTable t;
        ParseSettings(t, read("SET3DV90"));
        return t[kHistoryCheckValue];
    }
};

}  // namespace

TEST(FileCrcHex, HexWithoutLeadingZeros) {
    DataFolder d;
    struct Case {
        std::string bytes;
        const char* hex;
    };
    // Upper-case hex with no padding: a CRC of 0000ABCD prints as ABCD and no bytes as 0.
    // "123456789" is the usual CRC-32 check input.
    for (const Case& c : std::vector<Case>{{"123456789", "CBF43926"},
                                           {std::string("\xCC\x47\xE1\x3C", 4), "ABCD"},  // CRC 0000ABCD
                                           {"", "0"}}) {
        d.write("f", c.bytes);
        EXPECT_EQ(FileCrcHex(d.file("f")), c.hex);
        EXPECT_EQ(CrcHex(c.bytes), c.hex);
    }
    // A missing file reads as CRC 0, the same as an empty file.
    EXPECT_EQ(FileCrcHex(d.file("missing")), "0");
}

TEST(FileCheckValue, FollowsEveryByteAndTheGame) {
    DataFolder d;
    d.write("h", "2007050951\r\n");
    // The check value has 32 characters and depends on the bytes and the game's salt. The file
    // form and the in-memory form must agree.
    const std::string base = FileCheckValue(d.file("h"), CheckSalt(kD3));
    EXPECT_EQ(base.size(), 32u);
    EXPECT_EQ(base, BytesCheckValue("2007050951\r\n", CheckSalt(kD3)));
    d.write("h", "2007050952\r\n");
    EXPECT_NE(FileCheckValue(d.file("h"), CheckSalt(kD3)), base);
    std::set<std::string> perGame;
    for (int g : kGames) perGame.insert(BytesCheckValue("2007050951\r\n", CheckSalt(g)));
    EXPECT_EQ(perGame.size(), 4u) << "each game has its own salt";
}

TEST(HistoryScramble, SelfInverseAndForeignChainsGiveNoDigits) {
    const std::string plain = "0123456789\r\n";
    for (int g : kGames) {
        // HistoryScramble maps each byte on its own, and a zero byte never maps below 0x40.
        // Applying it twice gives back every value from 0 to 255, so the same call both encodes
        // and decodes.
        EXPECT_GE(HistoryScramble(g, 0), 0x40) << g;
        for (int b = 0; b < 256; ++b)
            ASSERT_EQ(HistoryScramble(g, HistoryScramble(g, static_cast<std::uint8_t>(b))), b) << g;
        std::string stored = ScrambleBytes(g, plain);
        // Decoding drops the CR LF and keeps the digits. Read with another game's chain, the same
        // bytes give nothing.
        EXPECT_EQ(DecodeHistoryBytes(g, stored), "0123456789");
        for (int other : kGames)
            if (other != g) {
                EXPECT_EQ(DecodeHistoryBytes(other, stored), "") << g << " read as " << other;
            }
    }
}

TEST(SaveHistory, WritesScrambledDigitsAndStoresTheCheckValue) {
    Installation d;
    // Set only in memory, to show that SaveHistory replaces it with the value computed from the
    // written file.
    d.session.settings[kHistoryCheckValue] = "changed in memory only";
    ASSERT_TRUE(SaveHistory(d.session, d.host, "2007050951 2007051892"));

    const std::string stored = d.stored();
    // The blank between records is dropped: 20 digits plus CR LF make 22 bytes. Scrambling the
    // stored bytes again undoes the scramble and gives the plain text.
    ASSERT_EQ(stored.size(), 22u);
    EXPECT_EQ(ScrambleBytes(kD3, stored), "20070509512007051892\r\n");
    const std::string check = FileCheckValue(d.file("data3dV70"), CheckSalt(kD3));
    EXPECT_EQ(d.session.settings[kHistoryCheckValue], check);
    EXPECT_EQ(d.session.lastCheckValue, check);
    // The value must match in the session, in lastCheckValue, on disk and when recomputed from the
    // file.
    EXPECT_EQ(d.settingsEntry7OnDisk(), check);
    EXPECT_EQ(HistoryCheckValue(d.session), check);
    EXPECT_EQ(SplitRecords(ReadHistoryText(d.session), RecordLength(d.session)),
              (std::vector<std::string>{"2007050951", "2007051892"}));
    // A save also leaves an empty file named TEMP5977984584521478 in the data folder.
    EXPECT_TRUE(platform::fileExists(d.file("TEMP5977984584521478")));
    EXPECT_EQ(platform::fileLength(d.file("TEMP5977984584521478")), 0);
    EXPECT_TRUE(d.host.messages.empty());

    // An empty history still writes CR LF, and the settings file on disk gets that file's check
    // value.
    ASSERT_TRUE(SaveHistory(d.session, d.host, ""));
    EXPECT_EQ(d.stored(), ScrambleBytes(kD3, "\r\n"));
    EXPECT_EQ(d.settingsEntry7OnDisk(), FileCheckValue(d.file("data3dV70"), CheckSalt(kD3)));
}

TEST(SaveHistory, SameFileUnderTwoGamesHasTwoCheckValues) {
    // The same file name and content under 3D and P3 give different check values, because the salt
    // follows the game.
    DataFolder d3(kD3), p3(kP3);
    for (DataFolder* d : {&d3, &p3}) {
        d->session.settings[kHistoryFileName] = "h";
        ASSERT_TRUE(SaveHistory(d->session, d->host, "2007050951"));
    }
    EXPECT_NE(d3.session.settings[kHistoryCheckValue], p3.session.settings[kHistoryCheckValue]);
}

TEST(SaveHistory, FailedHistoryWriteKeepsTheOldFileAndItsCheckValue) {
    Installation d;
    ASSERT_TRUE(SaveHistory(d.session, d.host, "2007050951"));
    const std::string oldStored = d.stored();
    const std::string oldCheck = d.session.settings[kHistoryCheckValue];
    {
        FileSizeLimit full(3000);  // the settings file fits, the new history does not
        // 4000 digits do not fit, so SaveHistory fails. The history file, the session value and
        // the settings on disk must stay as after the first save, with one critical message.
        EXPECT_FALSE(SaveHistory(d.session, d.host, std::string(4000, '5')));
    }
    EXPECT_EQ(d.stored(), oldStored);
    EXPECT_EQ(d.session.settings[kHistoryCheckValue], oldCheck);
    EXPECT_EQ(d.settingsEntry7OnDisk(), oldCheck);
    ASSERT_EQ(d.host.messages.size(), 1u);
    EXPECT_EQ(d.host.messages[0].text, "数据保存失败,请检查磁盘空间和文件权限");
    EXPECT_EQ(d.host.messages[0].icon, forms::Icon::Critical);
}

TEST(SaveHistory, FailedSettingsWritePutsTheOldHistoryBack) {
    Installation d;
    ASSERT_TRUE(SaveHistory(d.session, d.host, "2007050951"));
    const std::string oldStored = d.stored();
    const std::string oldCheck = d.session.settings[kHistoryCheckValue];
    {
        FileSizeLimit full(1000);  // the new history fits, the settings file does not
        // Here the history is written first and then the settings write fails, so the old history
        // is put back to match the old check value.
        EXPECT_FALSE(SaveHistory(d.session, d.host, "2007050951 2007051892"));
    }
    EXPECT_EQ(d.stored(), oldStored) << "the history on disk matches the settings on disk";
    EXPECT_EQ(d.settingsEntry7OnDisk(), oldCheck);
    EXPECT_EQ(d.session.settings[kHistoryCheckValue], oldCheck);
    EXPECT_EQ(d.host.messages.size(), 1u);
}

TEST(SaveHistory, NameThatIsNoPlainNameWritesNothingOutside) {
    Installation d;
    d.session.settings[kHistoryFileName] = "../escaped";
    WriteSettingsFile(d.session);
    // The save fails with one message and writes nothing one level above the data folder.
    EXPECT_FALSE(SaveHistory(d.session, d.host, "2007050951"));
    EXPECT_FALSE(platform::fileExists(d.root / "escaped"));
    EXPECT_EQ(d.session.settings[kHistoryCheckValue], CheckValueOfCrc("0", CheckSalt(kD3)))
        << "the file counts as missing";
    EXPECT_EQ(d.host.messages.size(), 1u);
}

TEST(HistoryRecords, CuttingIntoRecords) {
    struct Case {
        std::string text;
        int length;
        std::vector<std::string> records;
    };
    // Empty text gives no records, and a length of 0 gives none for any text.
    for (const Case& c : std::vector<Case>{
             {"20070509512007051892", 10, {"2007050951", "2007051892"}},
             {"200705095120070", 10, {"2007050951", "20070"}},  // a shorter last piece is a record
             {"", 10, {}},
             {"123", 0, {}},
         })
        EXPECT_EQ(SplitRecords(c.text, c.length), c.records) << c.text << " / " << c.length;

    DataFolder d;
    // RecordLength ignores blanks around the entry. It yields 0 for an empty, non-numeric,
    // negative or zero entry.
    for (auto [entry, length] : std::vector<std::pair<std::string, int>>{
             {"10", 10}, {"14", 14}, {" 13 ", 13}, {"", 0}, {"abc", 0}, {"-3", 0}, {"0", 0}}) {
        d.session.settings[kRecordLength] = entry;
        EXPECT_EQ(RecordLength(d.session), length) << entry;
    }
}

TEST(HistoryRecords, MissingFileReadsEmpty) {
    Installation d;
    // With no history file the text is empty and the check value is the one for CRC "0".
    EXPECT_EQ(ReadHistoryText(d.session), "");
    EXPECT_EQ(HistoryCheckValue(d.session), CheckValueOfCrc("0", CheckSalt(kD3)));
}
