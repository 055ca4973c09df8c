#include "data/update.h"

#include <algorithm>
#include <set>

#include "data/draw_entry.h"
#include "data/draw_page.h"
#include "data/history_file.h"
#include "data/later_steps.h"
#include "data/news_box.h"
#include "data/proxy_dialog.h"
#include "data/settings.h"
#include "forms/utf8.h"
#include "platform/files.h"
#include "platform/folder_lock.h"
#include "platform/gbk.h"
#include "platform/vb.h"

namespace data {

namespace fs = std::filesystem;
using forms::Answer;
using forms::Buttons;
using forms::Icon;

namespace {

constexpr const char* kOldVersionMessage =
    "你所使用的是旧版软件(旧版软件不再更新数据),请下载使用新版软件 现在最新的新版本是: ";
constexpr const char* kNoticePrefix = "新软件=";

// Left, Mid and Right of a text, counted in characters; out of range gives what there is.
std::string left(const std::string& s, std::size_t n) {
    std::size_t bytes = forms::utf8::byteOffset(s, static_cast<int>(n));
    return s.substr(0, bytes);
}
std::string mid(const std::string& s, std::size_t from1, std::size_t n) {
    std::size_t a = forms::utf8::byteOffset(s, static_cast<int>(from1 - 1));
    std::size_t b = forms::utf8::byteOffset(s, static_cast<int>(from1 - 1 + n));
    return s.substr(a, b - a);
}
std::string right(const std::string& s, std::size_t n) {
    int len = forms::utf8::length(s);
    int from = std::max(0, len - static_cast<int>(n));
    return s.substr(forms::utf8::byteOffset(s, from));
}

std::string withoutNotice(std::string s) {
    const std::string prefix = kNoticePrefix;
    for (std::size_t p; (p = s.find(prefix)) != std::string::npos;) s.erase(p, prefix.size());
    return s;
}

// A size of the index: a non-negative decimal integer small enough to add up safely.
std::optional<long long> sizeOf(const std::string& line) {
    if (line.empty() || line.size() > 15) return std::nullopt;
    long long v = 0;
    for (char c : line) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return v;
}

void emptyPendingGrids(forms::Form& f) {
    for (int i = 1; i <= 2; ++i) {
        forms::Control* c = f.find("W21F5MSFV", i);
        if (c && c->kind() == forms::Kind::Grid) EmptyGrid(static_cast<forms::Grid&>(*c));
    }
}

const forms::Grid* pendingGrid(const forms::Form& f, int i) {
    forms::Control* c = f.find("W21F5MSFV", i);
    return c && c->kind() == forms::Kind::Grid ? static_cast<forms::Grid*>(c) : nullptr;
}

// Reloads the history list from the installed history file.
void reloadHistory(OnlineUpdate& u) {
    Session& s = u.session;
    forms::ListBox& list = HistoryList(u.form1);
    list.clear();
    s.historyText = ReadHistoryText(s);
    std::vector<std::string> records = SplitRecords(s.historyText, RecordLength(s));
    u.form1.host().yield();
    std::stable_sort(records.begin(), records.end());
    const auto n = static_cast<long long>(records.size());
    list.setItems(std::move(records));
    HistoryCountLabel(u.form1).setCaption(HistoryCountText(n));
    s.historyReloadPending = false;
    s.historyLoaded = true;
}

// Adds the pending draws to the history list and saves the history.
void mergePendingDraws(OnlineUpdate& u) {
    forms::Form& f = u.form1;
    Session& s = u.session;
    const forms::Grid* g1 = pendingGrid(f, 1);
    const forms::Grid* g2 = pendingGrid(f, 2);
    const forms::Grid* g = g1 && (!g2 || g1->rows() > g2->rows()) ? g1 : g2;
    if (!g || g->rows() <= 1) return;

    forms::ListBox& list = HistoryList(f);
    const KnownRecords known = KnownRecordsOf(list);
    u.pendingMergeMode = true;
    const std::size_t rest = s.lotteryKind == kSSL ? 6 : s.lotteryKind == kSSC ? 7 : 3;
    for (int r = 0; r < g->rows(); ++r) {
        const std::string& issue = g->text(r, 0);
        const std::string& number = g->text(r, 1);
        if (forms::utf8::length(number) != 3) break;
        DrawEntryBox(f, 0).setText(left(issue, 4));
        DrawEntryBox(f, 1).setText(right(issue, rest));
        DrawEntryBox(f, 2).setText(number);
        AddDraw(f, known);
    }
    u.pendingMergeMode = false;
    std::string text;
    for (const auto& item : list.items()) text += item;
    s.historyText = text;
    SaveHistory(s, f.host(), text);
    s.historyReloadPending = true;
    SetLaterStepsEnabled(f, false);
}

// The steps after the settings merge: version notice, history reload, the draws of the draw
// page, the confirmation of the last draw, the new-software notice and the closing page.
void afterInstall(OnlineUpdate& u, const std::string& heldNotice) {
    forms::Form& f = u.form1;
    Session& s = u.session;
    forms::Host& host = f.host();

    if (platform::Val(s.settings[kNewestVersion]) > platform::Val(s.versionText)) {
        for (int i = 0; i < 3; ++i)
            host.message(kOldVersionMessage + s.settings[kNewestVersion], Buttons::OK, Icon::Information);
        if (platform::isWebAddress(s.settings[kServerBaseUrl1])) host.openWithDesktop(s.settings[kServerBaseUrl1]);
    }

    reloadHistory(u);
    DownloadDrawPage(u.downloads, u.serverIndex);
    mergePendingDraws(u);

    emptyPendingGrids(f);
    f.setEnabled(true);

    const forms::ListBox& list = HistoryList(f);
    const std::string last = list.listCount() > 0 ? list.item(list.listCount() - 1) : std::string();
    const Answer answer = host.message(LastDrawQuestion(s.lotteryKind, last, f), Buttons::OKCancel, Icon::Information);

    SetLaterStepsEnabled(f, false);
    f.setEnabled(true);

    const std::string oldNotice = withoutNotice(heldNotice);
    const std::string newNotice = withoutNotice(s.settings[kNewSoftwareNotice]);
    if (oldNotice != newNotice) {
        s.historyReloadPending = true;
        if (s.hooks.showPage) s.hooks.showPage(1);
        const std::string text = "尊敬的用户你好,现在我们出了新软件<<" + newNotice + ">>,请下载试用";
        host.message(text, Buttons::OKCancel, Icon::Exclamation);
        host.message(text, Buttons::OK, Icon::Exclamation);
        if (s.hooks.showPage) s.hooks.showPage(12);
        return;
    }
    if (answer == Answer::Cancel) {
        host.message(kHistoryPageHintMessage, Buttons::OK, Icon::Exclamation);
        return;
    }
    s.historyReloadPending = true;
    if (s.hooks.showPage) s.hooks.showPage(1);
}

// What the steps of one update share.
struct UpdateRun {
    UpdateRun(OnlineUpdate& u, int server)
        : u(u),
          s(u.session),
          host(u.form1.host()),
          server(server),
          base(s.settings[kServerBaseUrl1 - 1 + server]),
          containerName(s.settings[kContainerFileName]),
          indexName(s.settings[kIndexFileName]),
          folder(s.dataFolder) {}

    fs::path containerTemp() const { return folder / (containerName + ".TEMP"); }
    fs::path indexTemp() const { return folder / (indexName + ".TEMP"); }

    OnlineUpdate& u;
    Session& s;
    forms::Host& host;
    const int server;
    const std::string base;  // the server's base address
    const std::string containerName, indexName;
    const fs::path folder;
    std::string heldNotice;         // entry 62 as the last attempt began
    IndexLines index;               // the index of the container that passed
    std::vector<UpdatePart> parts;  // cut from it, then the merged settings among them
    SettingsTable table;            // the settings as the merge leaves them
};

// One attempt's downloads: the container, its index and the page of further software. False,
// after the message, when the container or the index was not stored.
bool fetchUpdateFiles(UpdateRun& r) {
    r.heldNotice = r.s.settings[kNewSoftwareNotice];
    r.u.serverIndex = r.server;
    const bool plainNames = platform::isPlainName(r.containerName) && platform::isPlainName(r.indexName);
    const std::string path = r.base + r.s.settings[kServerDataPath];
    // A file that arrived but could not be written is a failed save, not a failed download.
    bool notStored = false;
    auto fetch = [&](const std::string& name, long long cap) {
        if (!plainNames) return false;
        if (r.u.downloads.DownloadUrlToFile(path + name, r.base, r.folder, name + ".TEMP", cap)) return true;
        notStored = notStored || r.u.downloads.lastResult().status == platform::DownloadStatus::NotStored;
        return false;
    };
    const bool gotContainer = fetch(r.containerName, kContainerCap);
    const bool gotIndex = fetch(r.indexName, kPageCap);
    r.u.downloads.DownloadUrlToFile(r.base + "allsoft.htm", r.base, r.folder, "allsoft.htm", kPageCap);
    r.u.downloads.Stop();
    if (gotContainer && gotIndex) return true;
    r.u.downloads.Stop();
    if (notStored)
        ReportSaveFailure(r.host);
    else
        r.host.message(DownloadFailedMessage(), Buttons::OK, Icon::Information);
    return false;
}

// Up to three attempts while the container fails the check value of its index. False, after
// the message, when the update ends here.
bool fetchCheckedContainer(UpdateRun& r) {
    for (int attempts = 1;; ++attempts) {
        if (!fetchUpdateFiles(r)) return false;
        r.index = ReadIndexLines(platform::readFileOrEmpty(r.indexTemp()));
        if (FileCheckValue(r.containerTemp(), CheckSalt(r.s.lotteryKind)) == r.index[5]) return true;
        if (attempts >= 3) {
            r.host.message(ContainerFailedMessage(), Buttons::OK, Icon::Information);
            return false;
        }
    }
}

// The container passed: the copies of the previous update give way to it and its index.
void keepContainerAndIndex(UpdateRun& r) {
    std::error_code ec;
    fs::remove(r.folder / r.indexName, ec);
    fs::remove(r.folder / r.containerName, ec);
    fs::rename(r.indexTemp(), r.folder / r.indexName, ec);
    fs::rename(r.containerTemp(), r.folder / r.containerName, ec);
}

// The four parts cut from the container, each proved against its index line. False after the
// damaged-download message.
bool cutAndCheckParts(UpdateRun& r) {
    const std::string container = platform::readFileOrEmpty(r.folder / r.containerName);
    auto parts = CutParts(r.index, container, r.s.settings[kHistoryFileName]);
    if (!parts || FirstFailingPart(*parts, r.index, CheckSalt(r.s.lotteryKind)) != 0) {
        r.host.message(kDamagedDownloadMessage, Buttons::OK, Icon::Critical);
        return false;
    }
    r.parts = std::move(*parts);
    return true;
}

// The files and folders that the program keeps in the data folder for itself: its work files, the
// proxy settings, the scratch and backup folders (the backup folder as the local and as the merged
// settings name it) and the lock. No download takes their names.
std::set<std::string> namesOfTheProgram(const SettingsTable& table, const SettingsTable& local) {
    return {kDrawPageWorkFile,         kHistoryWorkFileName,      kProxyFileName, "QZQTEMP", platform::kFolderLockName,
            table[kBackupFolderName], local[kBackupFolderName]};
}

// Whether the table keeps the downloaded container and index and the verification file (entries
// 14, 15 and 18) under plain names of their own: distinct from each other and from every file
// the program keeps in the data folder, the downloads' ".TEMP" names included. The next update
// moves its downloads over the first two before the parts are checked, and the backups keep the
// third beside the history and the settings.
bool keepsFilesUnderNamesOfTheirOwn(const SettingsTable& table, const SettingsTable& local) {
    std::set<std::string> taken = namesOfTheProgram(table, local);
    taken.insert({"NEW.TXT", "DA1.TXT", "allsoft.htm", table[kHistoryFileName]});
    for (int kind : {kD3, kP3, kSSL, kSSC}) taken.insert(SettingsFileName(kind));
    for (const std::string& name : {table[kContainerFileName], table[kIndexFileName], table[kVerificationFileName],
                                    table[kContainerFileName] + ".TEMP", table[kIndexFileName] + ".TEMP"}) {
        // A hidden name is one of the program's own writes: a temporary, a staged file, a note.
        if (!platform::isPlainName(name) || name.front() == '.' || !taken.insert(name).second) return false;
    }
    return true;
}

// Whether parts 2 to 4 replace only files that an update may bring: not one the program keeps for
// itself, not the container or the index of this or the next update or their downloads, not the
// settings file of another game (a folder without a per-game name is shared). Hidden names, the
// program's own writes, were refused when the parts were cut.
bool partsUnderNamesOfTheirOwn(const std::vector<UpdatePart>& parts, const SettingsTable& table,
                               const SettingsTable& local, int lotteryKind) {
    std::set<std::string> taken = namesOfTheProgram(table, local);
    for (const SettingsTable* t : {&table, &local})
        for (int entry : {kContainerFileName, kIndexFileName})
            taken.insert({(*t)[entry], (*t)[entry] + ".TEMP"});
    for (int kind : {kD3, kP3, kSSL, kSSC})
        if (kind != lotteryKind) taken.insert(SettingsFileName(kind));
    return std::none_of(parts.begin() + 1, parts.end(), [&](const UpdatePart& p) { return taken.count(p.name) > 0; });
}

// The settings as the merge leaves them: the table read from the settings file that the
// installation leaves (a part, or the local file), the local entries put back, and the result
// among the files to install. False after the damaged-download message when they would name
// another history, which would fail the next start's check for good, keep a download or the
// verification file under the name of a data file, or install a part over a file that is not one
// an update brings.
bool mergeSettings(UpdateRun& r) {
    const Session& s = r.s;
    SettingsTable& table = r.table;
    table = s.settings;
    const std::string settingsName = SettingsFileName(s.lotteryKind);
    auto settingsPart =
        std::find_if(r.parts.begin(), r.parts.end(), [&](const UpdatePart& p) { return p.name == settingsName; });
    if (settingsPart != r.parts.end())
        ParseSettings(table, settingsPart->bytes);
    else if (auto local = platform::readFile(r.folder / settingsName))
        ParseSettings(table, *local);
    if (table[kHistoryFileName] != r.parts.front().name || !keepsFilesUnderNamesOfTheirOwn(table, s.settings) ||
        !partsUnderNamesOfTheirOwn(r.parts, table, s.settings, s.lotteryKind)) {
        r.host.message(kDamagedDownloadMessage, Buttons::OK, Icon::Critical);
        return false;
    }
    for (int e : kCarriedEntries) table[e] = s.settings[e];
    table[kHistoryCheckValue] = r.index[1];
    table[kStartCount] = s.settings[kStartCount];
    table[kForumPageSwitch] = kForumPageSwitchText;
    const std::string settingsBytes = SettingsFileBytes(table);
    if (settingsPart != r.parts.end())
        settingsPart->bytes = settingsBytes;
    else
        r.parts.push_back({settingsName, settingsBytes});
    return true;
}

// Every part and the merged settings replace their files together. False after the
// save-failure message; otherwise the merged settings are the program's.
bool installParts(UpdateRun& r) {
    std::vector<platform::NamedBytes> files;
    for (auto& part : r.parts) files.push_back({part.name, std::move(part.bytes)});
    if (!platform::writeFilesTogether(r.folder, files)) {
        ReportSaveFailure(r.host);
        return false;
    }
    r.s.settings = r.table;
    return true;
}

}  // namespace

std::string DownloadFailedMessage() {
    return std::string(
               "下载失败,请换别的服务器下载或关了防火墙再试或者看看  <<代理服务器>> 是否设置正确,如果还是不行请联系 ") +
           kSupportContact + " 我们会帮助你的!";
}

std::string ContainerFailedMessage() {
    return std::string("下载失败,请换别的服务器下载或关了防火墙再试,如果还是不行请联系 ") + kSupportContact +
           " 我们会帮助你的!";
}

IndexLines ReadIndexLines(const std::string& gbkBytes) {
    IndexLines lines;
    const std::string text = platform::fromGbk(gbkBytes);
    std::size_t pos = 0;
    for (int k = 1; k <= 15 && pos < text.size(); ++k) {
        std::size_t end = text.find('\n', pos);
        std::string line = text.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines[static_cast<std::size_t>(k)] = line;
        if (end == std::string::npos) break;
        pos = end + 1;
    }
    return lines;
}

std::optional<std::vector<UpdatePart>> CutParts(const IndexLines& index, const std::string& container,
                                                const std::string& historyFileName) {
    std::vector<UpdatePart> parts;
    std::set<std::string> names;
    long long offset = 0;
    for (int k = 1; k <= 4; ++k) {
        auto size = sizeOf(index[static_cast<std::size_t>(5 + k)]);
        const std::string& name = index[static_cast<std::size_t>(10 + k)];
        if (!size || !platform::isPlainName(name) || !names.insert(name).second) return std::nullopt;
        // A hidden name is one of the program's own writes: a staged file would install a part
        // over the checked and merged file staged under that name.
        if (k > 1 && name.front() == '.') return std::nullopt;
        if (*size > static_cast<long long>(container.size()) - offset) return std::nullopt;
        parts.push_back({name, container.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(*size))});
        offset += *size;
    }
    if (parts[0].name != historyFileName) return std::nullopt;
    return parts;
}

int FirstFailingPart(const std::vector<UpdatePart>& parts, const IndexLines& index, char salt) {
    for (std::size_t k = 0; k < parts.size(); ++k)
        if (BytesCheckValue(parts[k].bytes, salt) != index[k + 1]) return static_cast<int>(k) + 1;
    return 0;
}

std::string LastDrawQuestion(int lotteryKind, const std::string& L, const forms::Form& form1) {
    const std::string closing = "]请问是否正确,正确请按  [确定]  ";
    if (lotteryKind == kSSL) {
        std::string t;
        double n = platform::Val(mid(L, 9, 2));
        if (n >= 1 && n <= 23) {
            forms::Control* c = form1.find("L45is57t1");
            if (c && c->kind() == forms::Kind::ListBox)
                t = static_cast<forms::ListBox*>(c)->item(static_cast<int>(n) - 1);
        }
        return "上一期的数据是[" + left(L, 8) + "-" + mid(L, 9, 2) + "期,开奖时间" + t + " ,当期开奖号是[" +
               right(L, 3) + closing;
    }
    if (lotteryKind == kSSC)
        return "上一期的数据是[" + left(L, 8) + "-" + mid(L, 9, 3) + "期  ,当期开奖号是[" + right(L, 3) + closing;
    return "上一期的是[" + left(L, 7) + "期,当期开奖号是[" + right(L, 3) + closing;
}

void UpdateDrawHistory(OnlineUpdate& u, int server) {
    if (server < 1 || server > 3) return;
    u.form1.setEnabled(false);
    u.downloads.setDeadline(std::chrono::steady_clock::now() + u.timeLimit);
    // Every ending below gives the window back and the download control its time.
    struct Enable {
        OnlineUpdate& u;
        ~Enable() {
            u.downloads.setDeadline(std::nullopt);
            u.form1.setEnabled(true);
        }
    } enable{u};

    UpdateRun r(u, server);
    if (!fetchCheckedContainer(r)) return;
    // The files are here: the steps that follow cannot end as a failed download, and the draw
    // page keeps the limit of its own transfer.
    u.downloads.setDeadline(std::nullopt);
    keepContainerAndIndex(r);
    // Nothing is installed before every part has passed and the merged settings are known.
    if (!cutAndCheckParts(r) || !mergeSettings(r) || !installParts(r)) return;
    afterInstall(u, r.heldNotice);
}

std::shared_ptr<OnlineUpdate> bindOnlineUpdate(forms::Form& form1, Session& s, std::string& newsText) {
    auto u = std::make_shared<OnlineUpdate>(form1, s);
    form1.on("Command3", forms::Event::Click, [u](forms::EventArgs& e) { UpdateDrawHistory(*u, e.index); });
    form1.on("Timer3", forms::Event::Tick, [](forms::EventArgs& e) { BusyAnimationTick(e.form); });
    form1.on("KHJ", forms::Event::Click, [u](forms::EventArgs&) { DownloadDrawPage(u->downloads, u->serverIndex); });
    // The menu entries of the proxy dialog and the news box (never shown by the menu bar).
    form1.on("mnuProxy", forms::Event::Click, [&s](forms::EventArgs& e) { ShowProxyDialog(e.form, s, e.form.host()); });
    form1.on("mnuNews", forms::Event::Click,
             [&s, &newsText, &form1](forms::EventArgs& e) { ShowNewsBox(form1, s, newsText, e.form.host()); });
    s.hooks.updateDrawHistory = [u](int server) { UpdateDrawHistory(*u, server); };
    s.hooks.disableProxy = [&s] { DisableProxy(s); };
    s.hooks.loadWebPage = [&form1](forms::WebView& view, const std::string& address) {
        LoadWebPage(form1.host(), view, address);
    };
    return u;
}

}  // namespace data
