/*
 * Reads and writes the per-game settings file that fills Session::settings, and offers lookups
 * over its entries. LoadSettings parses the file's raw GBK bytes line by line into entries 1 to
 * 100. SettingsFileBytes writes the entries back in the same order, followed by a fixed trailer.
 * The writers set entry 73 first. The accessors turn entries into numbers, data file paths or
 * cipher keys.
 */
#include "data/settings.h"

#include "numbers/integrity.h"
#include "platform/files.h"
#include "platform/gbk.h"
#include "platform/vb.h"

namespace data {

namespace fs = std::filesystem;

namespace {

constexpr int kEntries = 100;
constexpr int kRowBlockLines = 1000;

}  // namespace

const char* SettingsFileName(int lotteryKind) {
    switch (lotteryKind) {
        case kP3: return "SETP3V90";
        case kSSL: return "SETSSLV90";
        case kSSC: return "SETSSCV90";
        default: return "SET3DV90";
    }
}

fs::path SettingsFilePath(const Session& s) { return s.dataFolder / SettingsFileName(s.lotteryKind); }

void ParseSettings(SettingsTable& table, const std::string& gbkBytes) {
    // GBK trail bytes are never CR or LF, so the lines can be cut before decoding. A line ends
    // at CR LF, CR or LF; the text after the last line end is a line when it is not empty.
    std::size_t pos = 0;
    const std::size_t n = gbkBytes.size();
    // Stops after entry 100 or at the end of the bytes, so a file of 3 lines fills entries 1 to 3
    // and leaves 4 to 100 as they were.
    for (int k = 1; k <= kEntries && pos < n; ++k) {
        std::size_t end = gbkBytes.find_first_of("\r\n", pos);
        if (end == std::string::npos) end = n;
        table[k] = platform::fromGbk(gbkBytes.substr(pos, end - pos));
        pos = end;
        // CR followed by LF is taken as one line ending, so "a\n\nb" gives the entries "a", "" and
        // "b".
        if (pos < n && gbkBytes[pos] == '\r') ++pos;
        if (pos < n && gbkBytes[pos] == '\n') ++pos;
    }
}

void LoadSettings(Session& s) {
    auto bytes = platform::readFile(SettingsFilePath(s));
    if (!bytes) return;
    ParseSettings(s.settings, *bytes);
}

std::string SettingsFileBytes(const SettingsTable& table) {
    std::string out;
    out.reserve(4096);
    for (int k = 1; k <= kEntries; ++k) {
        out += platform::toGbk(table[k]);
        out += "\r\n";
    }
    // The trailer is 1000 empty lines and then the printed 1, each ending in CR LF. A parse stops
    // at entry 100 and never reaches it.
    for (int i = 0; i < kRowBlockLines; ++i) out += "\r\n";
    out += platform::PrintedNumber(1);
    out += "\r\n";
    return out;
}

bool WriteSettingsFile(Session& s) {
    // Entry 73 is overwritten on every write, so any other value read from the file does not
    // survive a save.
    s.settings[kForumPageSwitch] = kForumPageSwitchText;
    return platform::writeFileAtomic(SettingsFilePath(s), SettingsFileBytes(s.settings));
}

void ReportSaveFailure(forms::Host& host) {
    host.message(kSaveFailedMessage, forms::Buttons::OK, forms::Icon::Critical);
}

bool SaveSettings(Session& s, forms::Host& host) {
    if (WriteSettingsFile(s)) return true;
    ReportSaveFailure(host);
    return false;
}

double EntryNumber(const SettingsTable& table, int entry) { return platform::Val(table[entry]); }

std::optional<fs::path> DataFilePath(const Session& s, int entry) {
    const std::string& name = s.settings[entry];
    if (!platform::isPlainName(name)) return std::nullopt;
    return s.dataFolder / name;
}

std::string DrawPageKey(const SettingsTable& table) {
    return table[kDrawPageKey].empty() ? numbers::integrity::kDrawPagePathKey : table[kDrawPageKey];
}

std::string MarkerKey(const SettingsTable& table) {
    return table[kMarkerKey].empty() ? numbers::integrity::kVersionLabelKey : table[kMarkerKey];
}

}  // namespace data
