// The installation written by the build (install/) for every game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/history_file.h"
#include "data/installation.h"
#include "data/settings.h"
#include "numbers/text_cipher.h"
#include "platform/files.h"
#include "platform/gbk.h"
#include "platform/vb.h"

using namespace data;
namespace fs = std::filesystem;

namespace {

// Every game's installation is a folder named after the game under install/ in the directory given
// by the FERNO_BINARY_DIR macro, for example install/3d.
fs::path shipped(const std::string& game) { return fs::path(FERNO_BINARY_DIR) / "install" / game; }

// Builds a fresh table from the settings file named for the game's kind inside its shipped folder,
// so each test reads the shipped values and never a table another test changed.
SettingsTable shippedSettings(const std::string& game, int kind) {
    SettingsTable t;
    ParseSettings(t, platform::readFileOrEmpty(shipped(game) / SettingsFileName(kind)));
    return t;
}

// What each shipped game is expected to hold: its folder, its kind, the shipped history and three
// settings entries kept as text.
struct Game {
    std::string folder;
    int kind;
    // The number of history records and the first seven characters (the issue) of the first and
    // last record; the two daily games ship no records and expect 0 and empty strings.
    std::size_t records;
    std::string first, last;
    // Entries 1, 2 and 17: the year, the rest of the issue number, the record length.
    std::string yearDigits, issueDigits, recordLength;
};

// The record lengths are the year, issue and number digits added up, with entry kNumberDigits "3"
// in every game: 4 + 3 + 3 = 10 for 3d and p3, 4 + 6 + 3 = 13 for ssl and 4 + 7 + 3 = 14 for ssc.
const std::vector<Game> kShipped = {
    {"3d", kD3, 8732, "2002001", "2026224", "4", "3", "10"},
    {"p3", kP3, 7362, "2004001", "2025238", "4", "3", "10"},
    {"ssl", kSSL, 0, "", "", "4", "6", "13"},  // 8-digit date, 2-digit draw of the day
    {"ssc", kSSC, 0, "", "", "4", "7", "14"},  // 8-digit date, 3-digit draw of the day
};

}  // namespace

// For each game, the history named by its settings must split into the expected records, match the
// check value in its settings, and read as empty text under every other game's kind.
TEST(ShippedInstallation, HistoriesDecodeAndMatchTheirCheckValues) {
    for (const Game& g : kShipped) {
        SCOPED_TRACE(g.folder);
        SettingsTable t = shippedSettings(g.folder, g.kind);
        const fs::path history = shipped(g.folder) / t[kHistoryFileName];
        ASSERT_TRUE(platform::fileExists(history));
        // The record length comes from the shipped settings and not from the Game row, so a wrong
        // entry 17 shows up here as a wrong count.
        auto records =
            SplitRecords(ReadHistoryText(g.kind, history), static_cast<int>(platform::Val(t[kRecordLength])));
        ASSERT_EQ(records.size(), g.records);
        // Skipped for ssl and ssc, whose expected record count is 0.
        if (!records.empty()) {
            EXPECT_EQ(records.front().substr(0, 7), g.first);
            EXPECT_EQ(records.back().substr(0, 7), g.last);
            // A literal 10 holds here because only 3d and p3 reach this line, and both have
            // records of length 10.
            EXPECT_EQ(records.back().size(), 10u) << "no short piece at the end";
        }
        EXPECT_EQ(FileCheckValue(history, CheckSalt(g.kind)), t[kHistoryCheckValue]);
        // The history of one game must decode to an empty string for every other kind, rather than
        // to wrong records.
        for (const Game& other : kShipped)
            if (other.kind != g.kind) {
                EXPECT_EQ(ReadHistoryText(other.kind, history), "") << "read as " << other.folder;
            }
    }
}

TEST(ShippedInstallation, SettingsAndFilesBesideTheProgram) {
    for (const Game& g : kShipped) {
        SCOPED_TRACE(g.folder);
        const fs::path dir = shipped(g.folder);
        const std::string bytes = platform::readFileOrEmpty(dir / SettingsFileName(g.kind));
        // The shipped settings file has exactly 1101 newline characters.
        EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 1101);
        SettingsTable t = shippedSettings(g.folder, g.kind);
        // Serialising the parsed table has to reproduce the file byte for byte, so a parse
        // followed by a save loses nothing.
        EXPECT_EQ(SettingsFileBytes(t), bytes) << "the file is what SaveSettings would write";
        EXPECT_EQ(t[kStartCount], "");
        EXPECT_EQ(t[kNewestVersion], "9.0");
        EXPECT_EQ(t[kYearDigits], g.yearDigits);
        EXPECT_EQ(t[kIssueDigits], g.issueDigits);
        EXPECT_EQ(t[kNumberDigits], "3");
        EXPECT_EQ(t[kRecordLength], g.recordLength);
        EXPECT_EQ(t[kBackupFolderName], "数据备份");
        EXPECT_EQ(t[kDamagedDataMessage], "数据文件已损坏,是否进行自动恢复");
        EXPECT_EQ(t[kServerDataPath], "ALLDATA999/");
        EXPECT_EQ(t[kForumPageSwitch], "显示论坛指定网页=否");
        EXPECT_TRUE(t[kNewSoftwareNotice].starts_with("新软件=")) << t[kNewSoftwareNotice];
        if (g.kind == kD3) {
            EXPECT_EQ((std::vector<std::string>{t[kHistoryFileName], t[kContainerFileName], t[kIndexFileName],
                                                t[kVerificationFileName]}),
                      (std::vector<std::string>{"data3dV70", "ALL3DV70.JPG", "SETALL3DV70.JPG", "check3dV70"}));
        }
        // The three server addresses have to be web addresses in the .invalid domain and end in
        // '/', so that paths such as ALLDATA999/ can be appended to them directly.
        for (int e : {kServerBaseUrl1, kServerBaseUrl2, kServerBaseUrl3}) {
            EXPECT_TRUE(platform::isWebAddress(t[e])) << e;
            EXPECT_NE(t[e].find(".invalid/"), std::string::npos) << t[e];
            EXPECT_EQ(t[e].back(), '/');
        }
        // Each of these entries becomes a file or folder name in the data folder, so each must be
        // a plain name.
        for (int e : {kHistoryFileName, kBackupFolderName, kContainerFileName, kIndexFileName, kVerificationFileName})
            EXPECT_TRUE(platform::isPlainName(t[e])) << e;
        // The draw page path is stored enciphered and is read back with a key built from the same
        // table, the same call the update fixture makes; the result has to start with "kaijiang/".
        std::string path = numbers::BlowfishText(t[kDrawPagePath], DrawPageKey(t), false);
        EXPECT_TRUE(path.starts_with("kaijiang/")) << path;

        // The verification file is shipped, and it is empty.
        EXPECT_TRUE(platform::fileExists(dir / t[kVerificationFileName]));
        EXPECT_EQ(platform::fileLength(dir / t[kVerificationFileName]), 0);
        auto softType = platform::readFileOrEmpty(dir / "softtype6.txt");
        // softtype6.txt holds the game's kind as a number.
        EXPECT_EQ(static_cast<int>(platform::Val(softType)), g.kind);
        auto dataName = platform::readFileOrEmpty(dir / "dataNAME.txt");
        // dataNAME.txt holds one plain name that ends with CRLF; the part before the first CR is
        // checked.
        EXPECT_TRUE(dataName.ends_with("\r\n"));
        EXPECT_TRUE(platform::isPlainName(dataName.substr(0, dataName.find('\r')))) << dataName;
        // NEW.TXT and allsoft.htm are GBK-encoded, so they are decoded before the text is
        // compared.
        auto news = platform::fromGbk(platform::readFileOrEmpty(dir / "NEW.TXT"));
        EXPECT_TRUE(news.ends_with("9.0开始从这里开始")) << news;
        auto allsoft = platform::fromGbk(platform::readFileOrEmpty(dir / "allsoft.htm"));
        for (const char* c : {"彩", "票", "软", "件"}) EXPECT_NE(allsoft.find(c), std::string::npos) << c;
        EXPECT_TRUE(platform::fileExists(dir / "HELP.htm"));
    }
}

// Each CSV line after the header becomes the issue followed by its three digits, for example
// "2002001,0,7,3" becomes "2002001073". Each bad input must throw: a missing number, a two-digit
// number, a six-digit issue, issues in falling order, or a non-digit.
TEST(ShippedInstallation, DrawListsAreCheckedLineByLine) {
    EXPECT_EQ(RecordsFromCsv("issue,a,b,c\r\n2002001,0,7,3\r\n2002002,2,3,7\r\n"),
              (std::vector<std::string>{"2002001073", "2002002237"}));
    for (const char* bad : {"h\n2002001,0,7\n", "h\n2002001,0,7,33\n", "h\n200200,0,7,3\n",
                            "h\n2002002,0,7,3\n2002001,1,1,1\n", "h\n2002001,0,x,3\n"})
        EXPECT_THROW(RecordsFromCsv(bad), std::runtime_error) << bad;
}
