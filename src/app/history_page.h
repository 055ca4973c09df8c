// The history page: the history list reloaded from the history file, the history grid msf with
// each issue's base result, and the two result caches NEW.TXT and DA1.TXT that spare the base
// prediction for every issue already computed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/result_cache_lookup.h"

namespace app {

struct Program;

// Record length of the history grid per game (10, 13, 14), and the length of the issue in it.
int historyRecordLength(int lotteryKind);
int historyIssueLength(int lotteryKind);

// Column 4 of a history row: "组6", "豹子除外" or "组三组三".
const std::string& drawType(std::string_view number);

// The marker that ends the news part of NEW.TXT: version text & "开始从这里开始".
std::string resultCacheMarker(const std::string& versionText);
// The line that closes the records in NEW.TXT.
extern const char* const kResultCacheEndLine;
// How much of NEW.TXT behind its marker the lookup reads, in characters.
constexpr std::size_t kNewCacheLimitChars = 99999;

// The part of the GBK bytes s that holds its first maxChars characters.
std::string_view leadingGbkChars(std::string_view s, std::size_t maxChars);

// The whole cache text of a rebuild: NEW.TXT behind its first marker (at most 99999 characters)
// followed by DA1.TXT, or empty when NEW.TXT holds no marker. Also returns the news part.
struct CacheFiles {
    std::optional<std::string> news;  // the bytes in front of the marker; nothing without a marker
    std::string lookupText;
};
CacheFiles splitCacheFiles(const std::string& newTxt, const std::string& da1Txt, const std::string& marker);

// Refills HistoryList from the history file when it is marked stale.
void ReloadHistoryList(Program& prog);
// Rebuilds the history grid and both caches, then enables the later steps.
void RebuildHistoryGrid(Program& prog);

// Registers ReloadHistoryList and RebuildHistoryGrid in the session's hooks.
void bindHistoryPage(Program& prog);

}  // namespace app
