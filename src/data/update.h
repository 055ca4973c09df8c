// The online update: from the chosen server it fetches the container of the newest data files
// and its index, proves the container and every part cut from it by their check values, installs
// the parts, carries the local settings entries over, reloads the history, adds the newer draws
// of the draw page, confirms the last draw with the user and ends on the history page.
#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "data/downloads.h"
#include "data/session.h"
#include "forms/form.h"

namespace data {

inline constexpr const char* kSupportContact = "客服邮箱 service@ferno.invalid";
// Shown when the container or the index could not be fetched.
std::string DownloadFailedMessage();
// Shown when the container failed its check three times.
std::string ContainerFailedMessage();
inline constexpr const char* kDamagedDownloadMessage = "下载的文件被损坏,请选择其他服务器下载";
inline constexpr const char* kHistoryPageHintMessage = "请点击第2项:<<历史成绩查看>> 就可以使用软件了";
// The time an update may take to fetch its files, all its attempts and transfers together; one
// that has not fetched them by then ends as a failed download.
inline constexpr std::chrono::minutes kUpdateTimeLimit{10};
// The settings entries that keep their local values over an update (besides the start count).
inline constexpr std::array<int, 4> kCarriedEntries = {20, 35, 52, 53};

// The 15 lines of an index file (GBK text, CR LF), lines 1 to 15 at [1] to [15]; a line the file
// lacks reads empty.
using IndexLines = std::array<std::string, 16>;
IndexLines ReadIndexLines(const std::string& gbkBytes);

// One part of the container, cut and ready to install.
struct UpdatePart {
    std::string name;
    std::string bytes;
};

// Cuts the four parts from the container by the sizes of lines 6 to 9 and names them by lines 11
// to 14. Nothing when the index is unusable: a size that is not a non-negative decimal integer,
// sizes summing beyond the container, a name that is no single plain name, two equal names, a
// hidden name (one of the program's own writes) for parts 2 to 4, or a first part not named
// historyFileName.
std::optional<std::vector<UpdatePart>> CutParts(const IndexLines& index, const std::string& container,
                                                const std::string& historyFileName);
// The number of the first part whose check value differs from its index line (1 to 4); 0 when
// all four match.
int FirstFailingPart(const std::vector<UpdatePart>& parts, const IndexLines& index, char salt);

// The confirmation text of the newest record by game.
std::string LastDrawQuestion(int lotteryKind, const std::string& lastRecord, const forms::Form& form1);

// The state of the online update that lives with the main window.
struct OnlineUpdate {
    OnlineUpdate(forms::Form& form1, Session& s) : form1(form1), session(s), downloads(form1, s) {}
    forms::Form& form1;
    Session& session;
    DownloadService downloads;  // the one download control of the window
    int serverIndex = 1;        // UpdateServerIndex: the server of the running update
    bool pendingMergeMode = false;
    std::chrono::seconds timeLimit = kUpdateTimeLimit;  // of each update from its start
};

// UpdateDrawHistory: the whole update from server 1, 2 or 3. A settings part whose entry 6 does
// not name the first part counts as a damaged download, as a failed part check does: an update
// that installs anything leaves a history that passes the next start's check. So does a merged
// table whose entries 14, 15 and 18 (the names of the kept container and index and of the
// verification file) are not plain names, distinct from each other and from every file the
// program keeps in the data folder (the settings, the history, the caches, the web file, the work
// files, the folders, the downloads' ".TEMP" names, hidden names). A container or
// index that arrived but could not be written (a full disk, a read-only folder) is reported as a
// failed save, not as a failed download. Every attempt and transfer that fetches the update's
// files ends by the update's time limit, and one that would begin after it fails at once.
void UpdateDrawHistory(OnlineUpdate& u, int server);

// Binds the update buttons Command3(1..3), Timer3 and the draw-page buttons KHJ of Form1, and
// registers the update, the proxy reset and the web view loader in the session's hooks. The
// menu entries of the proxy dialog and the news box open those boxes; newsText is the news part
// of NEW.TXT (GBK) that the history page keeps. The returned object lives as long as the handlers.
std::shared_ptr<OnlineUpdate> bindOnlineUpdate(forms::Form& form1, Session& s, std::string& newsText);

}  // namespace data
