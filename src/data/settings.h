// The settings file of the installation's game and the settings table it fills: entries 1 to
// 100 as GBK text lines with CRLF, then a fixed block of 1000 empty lines and " 1 ".
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "data/session.h"
#include "forms/host.h"

namespace data {

// Entry numbers the program reads or writes by name.
enum SettingsEntry : int {
    kYearDigits = 1,
    kIssueDigits = 2,
    kNumberDigits = 3,
    kHistoryFileName = 6,
    kHistoryCheckValue = 7,
    kBackupFolderName = 9,
    kServerBaseUrl1 = 10,
    kServerBaseUrl2 = 11,
    kServerBaseUrl3 = 12,
    kDamagedDataMessage = 13,
    kContainerFileName = 14,
    kIndexFileName = 15,
    kServerDataPath = 16,
    kRecordLength = 17,
    kVerificationFileName = 18,
    kStartCount = 30,
    kNewestVersion = 32,
    kTitleChoice = 50,
    kTutorialUrl = 51,
    kNewSoftwareNotice = 62,
    kForumPageSwitch = 73,
    kDrawPagePath = 88,
    // The two cipher keys of the installation; an empty entry means the built-in default.
    kDrawPageKey = 89,
    kMarkerKey = 90,
};

inline constexpr const char* kForumPageSwitchText = "显示论坛指定网页=否";
inline constexpr const char* kSaveFailedMessage = "数据保存失败,请检查磁盘空间和文件权限";

// "SET3DV90", "SETP3V90", "SETSSLV90" or "SETSSCV90" (3D for any other kind).
const char* SettingsFileName(int lotteryKind);
std::filesystem::path SettingsFilePath(const Session& s);

// Fills entries 1 to 100 from the lines of the settings file; entries behind the file's last
// line keep their values, and a missing or unreadable file changes nothing.
void LoadSettings(Session& s);
// Fills the table from the file's GBK bytes, as LoadSettings does.
void ParseSettings(SettingsTable& table, const std::string& gbkBytes);

// Sets entry 73 and rewrites the settings file atomically. When the file cannot be written the
// old file stays, the failure is shown through the host and the result is false.
bool SaveSettings(Session& s, forms::Host& host);
// Sets entry 73 and writes the file without reporting a failure.
bool WriteSettingsFile(Session& s);
// The GBK bytes of a settings file holding the table (entry 73 as it stands).
std::string SettingsFileBytes(const SettingsTable& table);

// Shows the message of a failed save with the critical icon.
void ReportSaveFailure(forms::Host& host);

// The leading number of an entry, as readers of numeric entries take it (0 for none).
double EntryNumber(const SettingsTable& table, int entry);

// The path in the data folder of a file named by an entry (6, 14, 15, 18); nothing when the
// entry is not a single plain name, so that the file counts as missing.
std::optional<std::filesystem::path> DataFilePath(const Session& s, int entry);

// The cipher keys: the entry's text, or the installation's default when it is empty.
std::string DrawPageKey(const SettingsTable& table);
std::string MarkerKey(const SettingsTable& table);

}  // namespace data
