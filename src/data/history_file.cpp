/*
 * Reads and writes the scrambled history file and works out its check value. Storage XORs every
 * byte with one net byte for each game, taken from the game's chain, so the same step scrambles
 * and unscrambles; reading keeps only the digits. The check value is the digest of (the digest of
 * the CRC-32 hex text) with the game's salt character appended. SaveHistory stores it as entry 7,
 * and HistoryCheckValue works it out again from the file on disk. SaveHistory loads the settings
 * before changing its entries and writes the history and the settings file in one call.
 */
#include "data/history_file.h"

#include <array>
#include <cstdio>
#include <limits>
#include <span>

#include "data/settings.h"
#include "numbers/crc32.h"
#include "numbers/digest.h"
#include "numbers/integrity.h"
#include "numbers/digits.h"
#include "platform/files.h"
#include "platform/vb.h"

namespace data {

namespace fs = std::filesystem;
namespace integrity = numbers::integrity;

namespace {

// The index, 0 to 3, picks both the chain and the salt; any unknown kind falls back to 3D's index
// 0.
int gameIndex(int lotteryKind) {
    switch (lotteryKind) {
        case kP3: return 1;
        case kSSL: return 2;
        case kSSC: return 3;
        default: return 0;
    }
}

// %X prints no leading zeros: 0x00ABCDEF gives "ABCDEF" and 0 gives "0". Eight digits fit the
// buffer.
std::string hexNoLeadingZeros(std::uint32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%X", v);
    return buf;
}

}  // namespace

std::uint8_t HistoryScramble(int lotteryKind, std::uint8_t b) {
    // The whole chain in turn, as the stored files were written.
    auto run = [b](const auto& chain) {
        std::uint8_t r = b;
        // XOR is its own inverse, so running the chain twice restores b.
        for (std::uint8_t c : chain) r ^= c;
        return r;
    };
    switch (gameIndex(lotteryKind)) {
        case 1: return run(integrity::kScrambleChainP3);
        case 2: return run(integrity::kScrambleChainSSL);
        case 3: return run(integrity::kScrambleChainSSC);
        default: return run(integrity::kScrambleChain3D);
    }
}

std::string ScrambleBytes(int lotteryKind, std::string bytes) {
    // A chain of XORs is one XOR with the chain's net byte.
    std::uint8_t net = HistoryScramble(lotteryKind, 0);
    for (char& c : bytes) c = static_cast<char>(static_cast<std::uint8_t>(c) ^ net);
    return bytes;
}

// One salt character for each game index.
char CheckSalt(int lotteryKind) { return integrity::kCheckSalt[static_cast<std::size_t>(gameIndex(lotteryKind))]; }

std::string FileCrcHex(const fs::path& path) {
    numbers::cBinaryFileStream stream;
    numbers::cCRC32 crc;
    numbers::cHiResTimer timer;
    stream.setFile(path);  // a missing file opens nothing: the CRC is taken over no bytes
    timer.StartTimer();
    // The signed result is cast to unsigned, so a value with the high bit set prints as eight hex
    // digits rather than as a negative number.
    std::int32_t value = crc.GetFileCrc32(stream);
    timer.StopTimer();
    return hexNoLeadingZeros(static_cast<std::uint32_t>(value));
}

std::string CrcHex(std::string_view bytes) {
    numbers::cCRC32 crc;
    // The bytes are viewed as unsigned in place, without a copy.
    auto span = std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return hexNoLeadingZeros(static_cast<std::uint32_t>(crc.GetByteArrayCrc32(span)));
}

std::string CheckValueOfCrc(const std::string& crcHex, char salt) {
    numbers::Class1 digest;
    // Example: for "1A2B", d is the digest of "1A2B" and the result is the digest of d followed by
    // the salt character.
    std::string d = digest.Md5_String_Calc(crcHex);
    return digest.Md5_String_Calc(d + salt);
}

std::string FileCheckValue(const fs::path& path, char salt) { return CheckValueOfCrc(FileCrcHex(path), salt); }

std::string BytesCheckValue(std::string_view bytes, char salt) { return CheckValueOfCrc(CrcHex(bytes), salt); }

std::optional<fs::path> HistoryFilePath(const Session& s) { return DataFilePath(s, kHistoryFileName); }

std::string HistoryCheckValue(const Session& s) {
    auto path = HistoryFilePath(s);
    // With no path, the value is built on CRC "0", the same as for an empty file.
    return path ? FileCheckValue(*path, CheckSalt(s.lotteryKind)) : CheckValueOfCrc("0", CheckSalt(s.lotteryKind));
}

bool SaveHistory(Session& s, forms::Host& host, const std::string& historyText) {
    // Only the digits of the text are kept, followed by CR LF, and every byte is scrambled.
    const std::string stored = ScrambleBytes(s.lotteryKind, numbers::DigitsOnly(historyText) + "\r\n");
    // The work file is created empty before anything else is written.
    platform::writeFileAtomic(s.dataFolder / kHistoryWorkFileName, std::string());

    // Loading first keeps the other entries as they are on disk before entries 7 and the forum
    // switch are overwritten.
    LoadSettings(s);
    // Taken over the stored bytes, this equals FileCheckValue of a file that holds them.
    const std::string check = BytesCheckValue(stored, CheckSalt(s.lotteryKind));
    s.settings[kHistoryCheckValue] = check;
    s.settings[kForumPageSwitch] = kForumPageSwitchText;
    // The history and the settings that hold its check value are replaced together: a program
    // stopped at any moment leaves the old pair or the new one, never one of each.
    auto path = HistoryFilePath(s);
    // A history name that is no plain name gives no path, and the save fails before anything is
    // written. The file itself is named by entry 6 within the data folder.
    const bool written = path && platform::writeFilesTogether(
                                     s.dataFolder, {{s.settings[kHistoryFileName], stored},
                                                    {SettingsFileName(s.lotteryKind), SettingsFileBytes(s.settings)}});
    if (!written) {
        // Entry 7 stays true to the history on disk.
        s.settings[kHistoryCheckValue] = HistoryCheckValue(s);
        s.lastCheckValue = s.settings[kHistoryCheckValue];
        ReportSaveFailure(host);
        return false;
    }
    s.lastCheckValue = check;
    return true;
}

std::string DecodeHistoryBytes(int lotteryKind, std::string_view stored) {
    std::uint8_t net = HistoryScramble(lotteryKind, 0);
    std::string out;
    out.reserve(stored.size());
    for (char c : stored) {
        char p = static_cast<char>(static_cast<std::uint8_t>(c) ^ net);
        // Bytes that do not unscramble to a digit, such as the CR LF, are dropped.
        if (p >= '0' && p <= '9') out += p;
    }
    return out;
}

std::string ReadHistoryText(int lotteryKind, const fs::path& path) {
    return DecodeHistoryBytes(lotteryKind, platform::readFileOrEmpty(path));
}

std::string ReadHistoryText(const Session& s) {
    auto path = HistoryFilePath(s);
    return path ? ReadHistoryText(s.lotteryKind, *path) : std::string();
}

std::vector<std::string> SplitRecords(std::string_view historyText, int recordLength) {
    std::vector<std::string> records;
    // The guard also keeps the step of the loop and the division below from being zero.
    if (recordLength < 1) return records;
    const std::size_t len = static_cast<std::size_t>(recordLength);
    records.reserve(historyText.size() / len + 1);
    // Example: "1234567890123" with length 10 gives "1234567890" and "123".
    for (std::size_t i = 0; i < historyText.size(); i += len) records.emplace_back(historyText.substr(i, len));
    return records;
}

int RecordLength(const Session& s) {
    // A length that no int holds ("-1D300", "1D300") is as good as none.
    const long long n = platform::RoundHalfEvenInt(EntryNumber(s.settings, kRecordLength));
    return n >= 1 && n <= std::numeric_limits<int>::max() ? static_cast<int>(n) : 0;
}

}  // namespace data
