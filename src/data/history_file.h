// The history file: every draw as a fixed-length record, run together in one line with CR LF,
// each byte scrambled with the game's chain. Its check value (the salted double digest of its
// CRC-32) is kept as entry 7 of the settings.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/session.h"
#include "forms/host.h"

namespace data {

// The name of the work file that a save leaves behind empty in the data folder.
inline constexpr const char* kHistoryWorkFileName = "TEMP5977984584521478";

// Scrambles a plain byte of the game's history and, applied again, restores it.
std::uint8_t HistoryScramble(int lotteryKind, std::uint8_t b);
// Every byte of the text through HistoryScramble.
std::string ScrambleBytes(int lotteryKind, std::string bytes);
// The game's salt of every file check value.
char CheckSalt(int lotteryKind);

// The CRC-32 of a file as upper-case hexadecimal without leading zeros; "0" for a missing or
// empty file.
std::string FileCrcHex(const std::filesystem::path& path);
// The CRC-32 of bytes in the same form.
std::string CrcHex(std::string_view bytes);
// The check value built on a CRC text: the digest of (digest of the CRC text) and the salt.
std::string CheckValueOfCrc(const std::string& crcHex, char salt);
// The check value of a file, and of bytes as a file holding exactly them would have.
std::string FileCheckValue(const std::filesystem::path& path, char salt);
std::string BytesCheckValue(std::string_view bytes, char salt);

// The history file of the installation (entry 6); nothing when entry 6 is no plain name.
std::optional<std::filesystem::path> HistoryFilePath(const Session& s);
// The check value of the installation's history file as it is on disk.
std::string HistoryCheckValue(const Session& s);

// Writes the digits of the text as the new history file and stores its check value as entry 7
// (the settings are loaded first). The history and the settings file are replaced together: a
// program stopped midway leaves the old pair or the new one on disk. A failed write keeps both
// old files, shows the failure and leaves entry 7 holding the check value of the file on disk;
// the result is false.
bool SaveHistory(Session& s, forms::Host& host, const std::string& historyText);

// Reads a stored history: every byte unscrambled, the digits kept. A missing file reads empty.
std::string ReadHistoryText(int lotteryKind, const std::filesystem::path& path);
std::string ReadHistoryText(const Session& s);
// Unscrambles stored bytes and keeps their digits.
std::string DecodeHistoryBytes(int lotteryKind, std::string_view stored);
// Cuts a history text into records of the given length from the front; a shorter last piece
// is a record too. A length below 1 gives no records.
std::vector<std::string> SplitRecords(std::string_view historyText, int recordLength);
// The record length of the installation (entry 17), 0 when the entry is below 1, no number or
// too large for an int.
int RecordLength(const Session& s);

}  // namespace data
