/*
 * Builds a fresh installation folder for one game from source files. ShippedSettings fills a
 * settings table from the game's row of kGameSettings and from shared texts, then enciphers the
 * draw page path under the key it has just set. WriteShippedInstallation turns the game's CSV draw
 * list into records, then scrambles and writes the history. It stores the history's check value in
 * the settings before writing the settings file and the other shipped files. Any failed read or
 * write, or a malformed CSV line, throws std::runtime_error, and the files already written stay in
 * place.
 */
#include "data/installation.h"

#include <stdexcept>

#include "data/history_file.h"
#include "data/settings.h"
#include "numbers/integrity.h"
#include "numbers/text_cipher.h"
#include "platform/files.h"
#include "platform/gbk.h"

namespace data {

namespace fs = std::filesystem;

namespace {

// One row of settings texts for each game, copied into the entries of the same meaning.
struct GameSettings {
    int kind;
    const char* year;
    const char* issue;
    const char* recordLength;
    const char* historyFile;
    const char* verificationFile;
    const char* container;
    const char* index;
    const char* drawPagePath;
};

// Every game's issue number starts with a four-digit year; the rest is the issue of the year
// (3D, P3) or month, day and draw of the day (SSL, SSC).
const GameSettings kGameSettings[] = {
    {kD3, "4", "3", "10", "data3dV70", "check3dV70", "ALL3DV70.JPG", "SETALL3DV70.JPG", "kaijiang/fc3d.htm"},
    {kP3, "4", "3", "10", "datap3V70", "checkp3V70", "ALLP3V70.JPG", "SETALLP3V70.JPG", "kaijiang/pl3.htm"},
    {kSSL, "4", "6", "13", "datasslV70", "checksslV70", "ALLSSLV70.JPG", "SETALLSSLV70.JPG", "kaijiang/ssl.htm"},
    {kSSC, "4", "7", "14", "datasscV70", "checksscV70", "ALLSSCV70.JPG", "SETALLSSCV70.JPG", "kaijiang/ssc.htm"},
};

// An unknown kind falls back to the first row, the 3D settings.
const GameSettings& gameSettings(int kind) {
    for (const auto& g : kGameSettings)
        if (g.kind == kind) return g;
    return kGameSettings[0];
}

void writeOrThrow(const fs::path& p, const std::string& bytes) {
    if (!platform::writeFileAtomic(p, bytes)) throw std::runtime_error("cannot write " + p.string());
}

std::string readOrThrow(const fs::path& p) {
    auto bytes = platform::readFile(p);
    if (!bytes) throw std::runtime_error("cannot read " + p.string());
    return *bytes;
}

// UTF-8 text with LF line ends -> GBK with CR LF.
std::string gbkLines(const std::string& utf8) {
    std::string crlf;
    for (char c : utf8) {
        // CR is dropped and LF becomes CR LF, so text that already has CR LF is not doubled:
        // "a\r\nb" stays "a\r\nb".
        if (c == '\r') continue;
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    return platform::toGbk(crlf);
}

bool isDigits(const std::string& s, std::size_t n) {
    // Exact length and only ASCII digits; an empty text passes when n is 0.
    if (s.size() != n) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

const std::vector<ShippedGame>& ShippedGames() {
    // Built once, on the first call. SSL and SSC name no CSV, so their history holds only CR LF.
    static const std::vector<ShippedGame> games = {
        {kD3, "3d", "0", "FC3D", "fc3d-history.csv"},
        {kP3, "p3", "1", "PL3", "pl3-history.csv"},
        {kSSL, "ssl", "2", "SSL", ""},
        {kSSC, "ssc", "5", "SSC", ""},
    };
    return games;
}

SettingsTable ShippedSettings(int lotteryKind) {
    const GameSettings& g = gameSettings(lotteryKind);
    const std::pair<int, std::string> entries[] = {
        {kYearDigits, g.year},
        {kIssueDigits, g.issue},
        {kNumberDigits, "3"},
        {kHistoryFileName, g.historyFile},
        {kBackupFolderName, "数据备份"},
        // No download server exists: the addresses use a reserved name that fails at once.
        {kServerBaseUrl1, "http://update1.ferno.invalid/"},
        {kServerBaseUrl2, "http://update2.ferno.invalid/"},
        {kServerBaseUrl3, "http://bbs.ferno.invalid/"},
        {kDamagedDataMessage, "数据文件已损坏,是否进行自动恢复"},
        {kContainerFileName, g.container},
        {kIndexFileName, g.index},
        {kServerDataPath, "ALLDATA999/"},
        {kRecordLength, g.recordLength},
        {kVerificationFileName, g.verificationFile},
        {kNewestVersion, "9.0"},
        {kTitleChoice, "0"},
        {kTutorialUrl, "http://www.ferno.invalid/download/jiaocheng.htm"},
        {kNewSoftwareNotice, "新软件=三码组选9.0"},
        {kForumPageSwitch, kForumPageSwitchText},
        {kDrawPageKey, numbers::integrity::kDrawPagePathKey},
        {kMarkerKey, numbers::integrity::kVersionLabelKey},
    };
    SettingsTable t;
    for (const auto& [entry, value] : entries) t[entry] = value;
    // DrawPageKey(t) reads the key entry that the loop has just set, so this must come after the
    // loop.
    t[kDrawPagePath] = numbers::BlowfishText(g.drawPagePath, DrawPageKey(t), true);
    return t;
}

std::vector<std::string> RecordsFromCsv(const std::string& csv) {
    std::vector<std::string> records;
    std::size_t pos = 0;
    int lineNo = 0;
    std::string lastIssue;
    // Lines split at LF with any trailing CR removed. Empty lines are skipped but still counted,
    // so error messages give the true line number.
    while (pos < csv.size()) {
        std::size_t end = csv.find('\n', pos);
        if (end == std::string::npos) end = csv.size();
        std::string line = csv.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (lineNo == 1 || line.empty()) continue;  // the header
        std::vector<std::string> cells;
        std::size_t from = 0;
        for (;;) {
            // Every comma starts a new cell, so "a,b," gives three cells, the last one empty.
            std::size_t comma = line.find(',', from);
            cells.push_back(line.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
            if (comma == std::string::npos) break;
            from = comma + 1;
        }
        // Each record is a 7-digit issue and three single digits, 10 characters in all, which
        // matches the record length "10" of 3D and P3.
        if (cells.size() != 4 || !isDigits(cells[0], 7) || !isDigits(cells[1], 1) || !isDigits(cells[2], 1) ||
            !isDigits(cells[3], 1))
            throw std::runtime_error("draw list line " + std::to_string(lineNo) + " is not issue,d1,d2,d3: " + line);
        // Comparing the texts orders them like numbers because every issue has 7 digits. A
        // repeated issue throws too.
        if (!lastIssue.empty() && cells[0] <= lastIssue)
            throw std::runtime_error("draw list line " + std::to_string(lineNo) + " does not ascend: " + line);
        lastIssue = cells[0];
        // Example: "1234567,1,2,3" gives "1234567123".
        records.push_back(cells[0] + cells[1] + cells[2] + cells[3]);
    }
    return records;
}

void WriteShippedInstallation(const ShippedGame& game, const fs::path& sourceDir, const fs::path& outDir) {
    fs::create_directories(outDir);
    std::string plain;
    // An empty CSV name (its first character is '\0') skips the read.
    if (*game.historyCsv)
        for (const auto& r : RecordsFromCsv(readOrThrow(sourceDir / game.historyCsv))) plain += r;
    // The CR LF ends the single line even when the history is empty.
    plain += "\r\n";

    SettingsTable settings = ShippedSettings(game.lotteryKind);
    const std::string stored = ScrambleBytes(game.lotteryKind, plain);
    writeOrThrow(outDir / settings[kHistoryFileName], stored);
    // Built on the bytes just written, so it equals what HistoryCheckValue later works out from
    // that file.
    settings[kHistoryCheckValue] = BytesCheckValue(stored, CheckSalt(game.lotteryKind));
    writeOrThrow(outDir / SettingsFileName(game.lotteryKind), SettingsFileBytes(settings));

    // The verification file is created empty.
    writeOrThrow(outDir / settings[kVerificationFileName], std::string());
    writeOrThrow(outDir / "softtype6.txt", std::string(game.softType) + "\r\n");
    writeOrThrow(outDir / "dataNAME.txt", std::string(game.dataName) + "\r\n");
    // The news text followed by the marker that starts the result cache.
    writeOrThrow(outDir / "NEW.TXT", gbkLines(readOrThrow(sourceDir / "news.txt")) +
                                         platform::toGbk(Session{}.versionText + "开始从这里开始"));
    writeOrThrow(outDir / "allsoft.htm", gbkLines(readOrThrow(sourceDir / "allsoft.htm")));
    // HELP.htm is copied byte for byte, unlike the two texts above, which are converted to GBK
    // with CR LF.
    writeOrThrow(outDir / "HELP.htm", readOrThrow(sourceDir / "HELP.htm"));
}

}  // namespace data
