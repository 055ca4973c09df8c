// The draw page: a web page of a download server that announces the newest draws. It is fetched
// into the work file "te5" and walked issue by issue from the newest known draw; the draws found
// go into the hidden grid W21F5MSFV(1) (the pending draws), one row each, and an empty last row.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "data/downloads.h"
#include "data/session.h"
#include "forms/form.h"

namespace data {

struct PendingDraw {
    std::string issue;   // the issue number, digits only
    std::string number;  // three ASCII digits
};

inline constexpr const char* kDrawPageWorkFile = "te5";

// Length of an issue number: 7 for 3D and P3, 10 for SSL, 11 for SSC.
int IssueLength(int lotteryKind);

// Walks the issues after `last` through the page text (UTF-8): each issue number (found only
// where a non-digit or the edge of the text lies on both sides; its first such place counts) is
// followed within 20 characters by three digits and "#". A found issue gives a draw; an issue not
// on the page is a miss (the walk ends after 1000 misses in all, or after 9999 issues); a field
// that is not exactly three ASCII digits ends the walk. An empty `last` finds nothing.
std::vector<PendingDraw> FindPendingDraws(const std::string& page, const std::string& last, int lotteryKind);

// ParseDrawPage: empties W21F5MSFV(1) and fills it from the page file (GBK, read when longer
// than 20 bytes) with the draws after `last`, one row each and an empty last row.
void ParseDrawPage(forms::Form& form1, const std::filesystem::path& pageFile, const std::string& last, int lotteryKind);

// Empties a grid to one empty row.
void EmptyGrid(forms::Grid& g);

// DownloadDrawPage: fetches the draw page of the given server (1 to 3) into "te5" while the bar
// shows the busy animation, fills the pending draws from it and removes "te5" again. The main
// window is disabled meanwhile and enabled at the end.
void DownloadDrawPage(DownloadService& downloads, int serverIndex);

}  // namespace data
