/*
 * Tests the online update that a Command3 button starts. It fetches a container and an index from
 * one of three servers, checks the container and cuts it into parts, and installs those parts
 * while keeping local settings entries. It then adds new draws from a draw page and asks the user
 * to confirm the last one. Each test builds an UpdateRun, publishes a sealed Publication (damaging
 * some first), queues answers, clicks, and then compares the data folder before and after, the
 * host's messages, request counts per server and the next start's history check. The last tests
 * cover the progress bar, transfer time limits, question wording, CutParts and ReadIndexLines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "update_fixture.h"

using namespace data;
using forms::Answer;
using forms::Icon;
using update_test::Publication;
using update_test::UpdateRun;

namespace {

// A name counts as temporary if it contains ".TEMP" anywhere or if the platform's own rule calls
// it temporary.
bool hasTempFile(const std::map<std::string, std::string>& files) {
    for (const auto& [name, bytes] : files)
        if (name.find(".TEMP") != std::string::npos || platform::isTemporaryName(name)) return true;
    return false;
}

// The entry of the settings part (part 2) holds the given name; the container and index follow.
void nameInSettings(Publication& p, int entry, const std::string& name) {
    SettingsTable t;
    ParseSettings(t, p.parts[1].bytes);
    t[entry] = name;
    p.parts[1].bytes = SettingsFileBytes(t);
    p.seal(CheckSalt(kD3));
}
void nameHistory(Publication& p, const std::string& name) { nameInSettings(p, kHistoryFileName, name); }

// Part k (from 0) installs under the given name.
void namePart(Publication& p, std::size_t k, const std::string& name) {
    p.parts[k].name = name;
    p.seal(CheckSalt(kD3));
}

}  // namespace

TEST(OnlineUpdate, InstallsThePartsAndKeepsTheLocalEntries) {
    // The local history holds the first two of the four published records.
    UpdateRun u(kD3, {"2007350111", "2007351222"});
    const std::vector<std::string> published = {"2007350111", "2007351222", "2007352333", "2007353444"};
    SettingsTable serverSettings = u.serverSettings();
    Publication p = u.publication(published, serverSettings);
    // Server 2 publishes; server 1 has nothing. The draw page holds only known draws.
    u.publish(2, p, "2007352:333# 2007353:444#");
    // The queued OK answers the question about the last draw.
    u.d.host.answer(Answer::OK);

    // The button's index picks the server, here server 2.
    u.form.click("Command3", 2);

    for (const char* name :
         {"ALLDATA999/ALL3DV70.JPG", "ALLDATA999/SETALL3DV70.JPG", "allsoft.htm", "kaijiang/fc3d.htm"})
        EXPECT_EQ(u.requests(2, name), 1) << name;
    // The container's Referer is the server base, while the draw page's Referer is the page's own
    // address.
    EXPECT_EQ(u.server.lastReferer("/s2/ALLDATA999/ALL3DV70.JPG"), u.base(2));
    EXPECT_EQ(u.server.lastReferer("/s2/kaijiang/fc3d.htm"), u.base(2) + "kaijiang/fc3d.htm");
    EXPECT_EQ(u.server.totalRequests(), 4) << "nothing from servers 1 and 3";

    auto files = u.files();
    EXPECT_FALSE(hasTempFile(files));
    EXPECT_FALSE(files.count("te5"));
    EXPECT_EQ(files["ALL3DV70.JPG"], p.container);
    EXPECT_EQ(files["SETALL3DV70.JPG"], p.indexBytes());
    EXPECT_EQ(files["data3dV70"], p.parts[0].bytes);
    EXPECT_EQ(files["check3dV70"], p.parts[2].bytes);
    EXPECT_EQ(files["NEW.TXT"], p.parts[3].bytes);

    SettingsTable disk = u.settingsOnDisk();
    // The server's "serverN" values and start count 999 are discarded, while the tutorial address
    // is taken from the downloaded settings.
    for (int e : {20, 35, 52, 53}) EXPECT_EQ(disk[e], "local" + std::to_string(e)) << e;
    EXPECT_EQ(disk[kStartCount], "7");
    EXPECT_EQ(disk[kHistoryCheckValue], p.index[1]);
    EXPECT_EQ(disk[kTutorialUrl], "http://tutorial.example.invalid/new.htm");
    EXPECT_EQ(u.s().settings.entries, disk.entries);
    EXPECT_TRUE(u.nextStartCheckPasses());

    // The page names only draws the history already has, so the list holds exactly the four
    // published records.
    EXPECT_EQ(u.listItems(), published);
    EXPECT_EQ(HistoryCountLabel(u.form).caption(), "共有历史开奖号 4期");
    ASSERT_FALSE(u.d.host.messages.empty());
    // The question comes from the last record, 2007353444: issue 2007353 and the numbers 444.
    EXPECT_EQ(u.d.host.messages.back().text, "上一期的是[2007353期,当期开奖号是[444]请问是否正确,正确请按  [确定]  ");
    EXPECT_EQ(u.d.host.messages.size(), 1u);
    EXPECT_EQ(u.pages, std::vector<int>{1});
    EXPECT_TRUE(u.s().historyReloadPending);
    EXPECT_TRUE(u.form.enabled());
    EXPECT_FALSE(u.form.control("Command1", 2).enabled());
    EXPECT_EQ(u.form.get<forms::Grid>("W21F5MSFV", 1).rows(), 1);
}

// In each game, draws from the page that come after the newest record are added in order until an
// entry fails to parse. Each case starts from an empty local history and takes its records from
// the container.
TEST(OnlineUpdate, AddsTheNewDrawsOfTheDrawPageInEachGame) {
    struct Case {
        int kind;
        std::vector<std::string> published;  // the history of the container
        std::string page;
        std::vector<std::string> added;
        std::string question;
    };
    // The 3d case: 2007356 and 2007357 are known. 2007358 is added, then 2008001 across the year
    // turn. "2008002:89" has two digits, so the walk stops and 2008003 is never added.
    const std::string closing = "]请问是否正确,正确请按  [确定]  ";
    const std::vector<Case> cases = {
        // Across the turn of the year (358 draws a year); a known draw on the page is not added again,
        // and ":89" is no draw: the walk ends there.
        {kD3,
         {"2007356111", "2007357222"},
         "2007356:111# 2007357:222# 2007358:123# 2008001:456# 2008002:89# 2008003:777#",
         {"2007358123", "2008001456"},
         "上一期的是[2008001期,当期开奖号是[456" + closing},
        {kP3,
         {"2010100000"},
         "第2010101期 开奖号码 905#",
         {"2010101905"},
         "上一期的是[2010101期,当期开奖号是[905" + closing},
        {kSSL,
         {"2020010522555"},
         "2020010523 666# 2020010601 777#",
         {"2020010523666", "2020010601777"},
         "上一期的数据是[20200106-01期,开奖时间10:30 ,当期开奖号是[777" + closing},
        {kSSC,
         {"20200225022123"},
         "时时彩 20200225023期 开奖 456#",
         {"20200225023456"},
         "上一期的数据是[20200225-023期  ,当期开奖号是[456" + closing},
        // An empty history has no newest draw to walk from: the page adds nothing.
        {kSSL, {}, "2020010523 666#", {}, "上一期的数据是[-期,开奖时间 ,当期开奖号是[" + closing},
    };
    // Each game gets its own UpdateRun, because the kind fixes the file names, the salt and the
    // record length.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        UpdateRun u(c.kind, {});
        Publication p = u.publication(c.published, u.serverSettings());
        u.publish(1, p, c.page);
        u.d.host.answer(Answer::OK);

        u.form.click("Command3", 1);

        std::vector<std::string> want = c.published;
        want.insert(want.end(), c.added.begin(), c.added.end());
        EXPECT_EQ(u.listItems(), want);
        ASSERT_EQ(u.d.host.messages.size(), 1u);
        EXPECT_EQ(u.d.host.messages[0].text, c.question);
        EXPECT_EQ(u.d.host.messages[0].buttons, forms::Buttons::OKCancel);
        const std::string onDisk = DecodeHistoryBytes(c.kind, u.d.read(u.historyName()));
        EXPECT_EQ(onDisk, update_test::joined(want));
        // When no draw is added, the installed history keeps the index's check value. When draws
        // are added, the value is computed again over the longer history. Either way, the next
        // start's check has to pass.
        if (c.added.empty())
            EXPECT_EQ(u.s().settings[kHistoryCheckValue], p.index[1]);
        else
            EXPECT_NE(u.s().settings[kHistoryCheckValue], p.index[1]);
        EXPECT_TRUE(u.nextStartCheckPasses());
        EXPECT_EQ(u.pages, std::vector<int>{1});
        // The busy state and Timer3 are both off again once the draw page is done.
        EXPECT_FALSE(u.s().downloadBusy);
        EXPECT_FALSE(u.form.control("Timer3").enabled());
    }
}

TEST(OnlineUpdate, ContainerFailingItsCheckIsFetchedThreeTimesPerPress) {
    UpdateRun u(kD3, {"2007350111"});
    Publication p = u.publication({"2007350111", "2007351222"}, u.serverSettings());
    p.index[5] = p.index[4];  // the container's check value is wrong
    u.publish(1, p, "");
    auto before = u.files();

    u.form.click("Command3", 1);

    // One press makes three attempts, and each attempt fetches the container, the index and
    // allsoft.htm again. The draw page is never fetched because no container passed its check.
    for (const char* name : {"ALLDATA999/ALL3DV70.JPG", "ALLDATA999/SETALL3DV70.JPG", "allsoft.htm"})
        EXPECT_EQ(u.requests(1, name), 3) << name;
    EXPECT_EQ(u.requests(1, "kaijiang/fc3d.htm"), 0);
    ASSERT_EQ(u.d.host.messages.size(), 1u);
    EXPECT_EQ(u.d.host.messages[0].text, ContainerFailedMessage());
    EXPECT_EQ(u.d.host.messages[0].icon, Icon::Information);
    auto after = u.files();
    // Every file that existed before keeps its bytes. Only the last attempt's download is left
    // under the .TEMP name, and nothing is installed under the container's name.
    for (const auto& [name, bytes] : before) EXPECT_EQ(after[name], bytes) << name;
    EXPECT_TRUE(after.count("ALL3DV70.JPG.TEMP")) << "the last attempt's download stays as it came";
    EXPECT_FALSE(after.count("ALL3DV70.JPG"));
    EXPECT_TRUE(u.form.enabled());

    // A second press starts a fresh run of three attempts: 3 + 3 = 6 container requests.
    u.form.click("Command3", 1);
    EXPECT_EQ(u.requests(1, "ALLDATA999/ALL3DV70.JPG"), 6);
}

TEST(OnlineUpdate, UpdateThatOutlastsItsTimeLimitEndsAsAFailedDownload) {
    // A limit of 2 seconds in place of 10 minutes; the server sends each container in pieces,
    // 100 ms apart, so that it takes `pieces` tenths of a second.
    struct Case {
        const char* what;
        bool containerPassesItsCheck;
        int pieces;
    };
    for (const Case& c : std::vector<Case>{
             {"one container that takes longer than the whole update may", true, 60},
             {"containers that arrive in time but fail their check", false, 12},
         }) {
        SCOPED_TRACE(c.what);
        UpdateRun u(kD3, {"2007350111"});
        u.update->timeLimit = std::chrono::seconds(2);
        Publication p = u.publication({"2007350111", "2007351222"}, u.serverSettings());
        if (!c.containerPassesItsCheck) p.index[5] = p.index[4];
        u.publish(1, p, "2007351:222#");
        // The container is split into pieces of size/pieces + 1 bytes, so it takes at most
        // `pieces` pauses of 100 ms. With 60 pieces that is about 6 s, beyond the 2 s limit. With
        // 12 pieces each attempt takes about 1.2 s: the second attempt ends near 2.4 s, so no
        // third attempt starts.
        const std::size_t piece = p.container.size() / static_cast<std::size_t>(c.pieces) + 1;
        // Replaces the container route published above with one sent in pieces, with status 200
        // and pauses between the pieces.
        u.server.serve("/s1/ALLDATA999/ALL3DV70.JPG", p.container, 200, piece, std::chrono::milliseconds(100));
        auto before = u.files();

        u.form.click("Command3", 1);

        ASSERT_EQ(u.d.host.messages.size(), 1u);
        EXPECT_EQ(u.d.host.messages[0].text, DownloadFailedMessage());
        EXPECT_EQ(u.d.host.messages[0].icon, Icon::Information);
        // Whichever way the time runs out, fewer than three container requests reach the server.
        EXPECT_LT(u.requests(1, "ALLDATA999/ALL3DV70.JPG"), 3) << "no attempt begins after the time is up";
        EXPECT_EQ(u.requests(1, "kaijiang/fc3d.htm"), 0);
        auto after = u.files();
        for (const auto& [name, bytes] : before) EXPECT_EQ(after[name], bytes) << name;
        EXPECT_FALSE(after.count("ALL3DV70.JPG"));
        EXPECT_FALSE(after.count("check3dV70"));
        // No page is shown after a failed download.
        EXPECT_EQ(u.pages, std::vector<int>{});
        EXPECT_TRUE(u.form.enabled());
    }
}

TEST(OnlineUpdate, ContainerNotFoundEndsAfterOneAttempt) {
    UpdateRun u(kD3, {"2007350111"});
    Publication p = u.publication({"2007350111"}, u.serverSettings());
    u.publish(3, p, "");
    // The container answers with not found while the index and allsoft.htm are still served; a
    // not-found container is not retried.
    u.server.remove("/s3/ALLDATA999/ALL3DV70.JPG");
    auto before = u.files();

    u.form.click("Command3", 3);

    for (const char* name : {"ALLDATA999/ALL3DV70.JPG", "ALLDATA999/SETALL3DV70.JPG", "allsoft.htm"})
        EXPECT_EQ(u.requests(3, name), 1) << name;
    ASSERT_EQ(u.d.host.messages.size(), 1u);
    EXPECT_EQ(u.d.host.messages[0].text, DownloadFailedMessage());
    // The failure message includes a hint about a proxy server.
    EXPECT_NE(u.d.host.messages[0].text.find("<<代理服务器>>"), std::string::npos);
    auto after = u.files();
    for (const auto& [name, bytes] : before) EXPECT_EQ(after[name], bytes) << name;
    EXPECT_EQ(u.pages, std::vector<int>{});
    EXPECT_TRUE(u.form.enabled());
}

TEST(OnlineUpdate, DownloadThatCannotBeWrittenIsReportedAsAFailedSave) {
    struct Case {
        const char* what;
        // The fault is applied to the data folder and returns a function that removes it again.
        std::function<std::function<void()>(const fs::path& folder)> fault;  // returns its undo
        bool rootWritesAnyway;  // permissions do not stop root: the case runs for other users
    };
    for (const Case& c : std::vector<Case>{
             {"a full disk",
              [](const fs::path&) -> std::function<void()> {
                  // The limit stays in force as long as the shared pointer holds it, and the undo
                  // resets the pointer. The container holds a 2000-character record, so it cannot
                  // fit in 1000 bytes.
                  auto full = std::make_shared<data_test::FileSizeLimit>(1000);  // the container does not fit
                  return [full]() mutable { full.reset(); };
              },
              false},
             {"a read-only data folder",
              [](const fs::path& folder) -> std::function<void()> {
                  fs::permissions(folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                                  fs::perm_options::remove);
                  return [folder] { fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add); };
              },
              true},
         }) {
        SCOPED_TRACE(c.what);
        UpdateRun u(kD3, {"2007350111"});
        // The second record is 2000 characters of '2', so the container is larger than the
        // 1000-byte limit.
        Publication p = u.publication({"2007350111", std::string(2000, '2')}, u.serverSettings());
        u.publish(1, p, "");
        auto before = u.files();
        // Root writes despite the folder permissions, so under root the read-only case is skipped
        // after the run has been built.
        if (c.rootWritesAnyway && ::geteuid() == 0) continue;

        auto undo = c.fault(u.s().dataFolder);
        u.form.click("Command3", 1);
        // The undo runs before any assertion, because a failing ASSERT returns from the test early
        // and would otherwise leave the fault in place.
        undo();

        ASSERT_EQ(u.d.host.messages.size(), 1u);
        EXPECT_EQ(u.d.host.messages[0].text, kSaveFailedMessage);
        EXPECT_EQ(u.d.host.messages[0].icon, Icon::Critical);
        auto after = u.files();
        for (const auto& [name, bytes] : before) EXPECT_EQ(after[name], bytes) << name;
        // A failed save leaves no download under its .TEMP name and no other temporary file.
        EXPECT_FALSE(after.count("ALL3DV70.JPG.TEMP"));
        for (const auto& [name, bytes] : after) EXPECT_FALSE(platform::isTemporaryName(name)) << name;
        EXPECT_TRUE(u.form.enabled());
    }
}

TEST(OnlineUpdate, DamagedIndexOrPartInstallsNothing) {
    struct Case {
        const char* what;
        std::function<void(Publication&)> damage;
    };
    const std::vector<Case> cases = {
        {"parent folder as a name", [](Publication& p) { p.index[13] = ".."; }},
        {"a drive in the name", [](Publication& p) { p.index[14] = "C:NEW.TXT"; }},
        {"a folder in the name", [](Publication& p) { p.index[13] = "sub/check3dV70"; }},
        {"a backslash in the name", [](Publication& p) { p.index[13] = "sub\\check3dV70"; }},
        {"an empty name", [](Publication& p) { p.index[14] = ""; }},
        {"two parts of one name", [](Publication& p) { p.index[14] = p.index[13]; }},
        {"the first part is not the history", [](Publication& p) { p.index[11] = "other"; }},
        {"a part check value differs", [](Publication& p) { p.index[3] = p.index[4]; }},
        {"a check value in lower case",
         [](Publication& p) { std::transform(p.index[2].begin(), p.index[2].end(), p.index[2].begin(), ::tolower); }},
        {"a size that is no number", [](Publication& p) { p.index[7] = "abc"; }},
        {"a negative size", [](Publication& p) { p.index[8] = "-1"; }},
        {"an empty size", [](Publication& p) { p.index[9] = ""; }},
        {"sizes beyond the container", [](Publication& p) { p.index[9] = std::to_string(std::stoll(p.index[9]) + 1); }},
        // A settings part that names another history would leave every later start failing its check.
        {"the settings part names another history", [](Publication& p) { nameHistory(p, "data3dV71"); }},
        {"the settings part names the verification file as the history",
         [](Publication& p) { nameHistory(p, "check3dV70"); }},
        {"the settings part names no history", [](Publication& p) { nameHistory(p, ""); }},
        // The next update would move its downloads over a data file before the parts are checked,
        // and the backups could not keep a verification file that shares a name.
        {"the index under the settings file's name",
         [](Publication& p) { nameInSettings(p, kIndexFileName, "SET3DV90"); }},
        {"the container under the history's name",
         [](Publication& p) { nameInSettings(p, kContainerFileName, "data3dV70"); }},
        {"the index under the history's name", [](Publication& p) { nameInSettings(p, kIndexFileName, "data3dV70"); }},
        {"the verification file under the settings file's name",
         [](Publication& p) { nameInSettings(p, kVerificationFileName, "SET3DV90"); }},
        {"the verification file under the history's name",
         [](Publication& p) { nameInSettings(p, kVerificationFileName, "data3dV70"); }},
        {"the container and the index under one name",
         [](Publication& p) { nameInSettings(p, kIndexFileName, "ALL3DV70.JPG"); }},
        {"the verification file under the container's name",
         [](Publication& p) { nameInSettings(p, kVerificationFileName, "ALL3DV70.JPG"); }},
        {"the index under the container's download name",
         [](Publication& p) { nameInSettings(p, kIndexFileName, "ALL3DV70.JPG.TEMP"); }},
        {"the container under the result cache's name",
         [](Publication& p) { nameInSettings(p, kContainerFileName, "DA1.TXT"); }},
        {"the index under the news file's name", [](Publication& p) { nameInSettings(p, kIndexFileName, "NEW.TXT"); }},
        {"the verification file under the web file's name",
         [](Publication& p) { nameInSettings(p, kVerificationFileName, "allsoft.htm"); }},
        {"the container under the draw page's work file",
         [](Publication& p) { nameInSettings(p, kContainerFileName, "te5"); }},
        {"the index under the proxy file's name", [](Publication& p) { nameInSettings(p, kIndexFileName, "server"); }},
        {"the container under the backup folder's name",
         [](Publication& p) { nameInSettings(p, kContainerFileName, "数据备份"); }},
        {"the verification file under another game's settings",
         [](Publication& p) { nameInSettings(p, kVerificationFileName, "SETP3V90"); }},
        {"the index under the name of a group's note",
         [](Publication& p) { nameInSettings(p, kIndexFileName, ".replace-together"); }},
        // A part may install only what an update brings: not over the staged merged settings, the
        // lock, a temporary, a file the program keeps for itself, the downloads or another game's
        // settings.
        {"a raw settings part staged where the merged settings are staged",
         [](Publication& p) {
             // Builds a settings part whose history entry names "SET3DV90" and places it under the
             // staged name, before the real settings part and NEW.TXT. The verification part is
             // dropped and the whole set is sealed again.
             SettingsTable raw;
             ParseSettings(raw, p.parts[1].bytes);
             raw[kHistoryFileName] = "SET3DV90";
             p.parts = {p.parts[0], {".SET3DV90.staged", SettingsFileBytes(raw)}, p.parts[1], p.parts[3]};
             p.seal(CheckSalt(kD3));
         }},
        {"a part under the lock's name", [](Publication& p) { namePart(p, 2, ".lock"); }},
        {"a part under the name of a group's note", [](Publication& p) { namePart(p, 3, ".replace-together"); }},
        {"a part under a temporary's name", [](Publication& p) { namePart(p, 2, ".NEW.TXT.tmp-Ab12Cd"); }},
        {"a part under a hidden name", [](Publication& p) { namePart(p, 2, ".check3dV70"); }},
        {"a part under the proxy file's name", [](Publication& p) { namePart(p, 2, "server"); }},
        {"a part under the draw page's work file", [](Publication& p) { namePart(p, 3, "te5"); }},
        {"a part under the history's work file", [](Publication& p) { namePart(p, 2, "TEMP5977984584521478"); }},
        {"a part under the container's name", [](Publication& p) { namePart(p, 2, "ALL3DV70.JPG"); }},
        {"a part under the index's download name", [](Publication& p) { namePart(p, 3, "SETALL3DV70.JPG.TEMP"); }},
        {"a part under the next container's name",
         [](Publication& p) {
             // The settings part names ALL3DV71.JPG as the next container, and a part then tries
             // to install under that same name.
             nameInSettings(p, kContainerFileName, "ALL3DV71.JPG");
             namePart(p, 2, "ALL3DV71.JPG");
         }},
        {"a part under another game's settings", [](Publication& p) { namePart(p, 2, "SETP3V90"); }},
        {"a container name with a folder",
         [](Publication& p) { nameInSettings(p, kContainerFileName, "sub/ALL3DV70.JPG"); }},
        {"no verification file name", [](Publication& p) { nameInSettings(p, kVerificationFileName, ""); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UpdateRun u(kD3, {"2007350111"});
        Publication p = u.publication({"2007350111", "2007351222"}, u.serverSettings());
        // The damage is applied before publishing, so the server sends the damaged container or
        // index.
        c.damage(p);
        u.publish(1, p, "2007351:222#");
        auto before = u.files();
        SettingsTable table = u.s().settings;

        u.form.click("Command3", 1);

        ASSERT_EQ(u.d.host.messages.size(), 1u);
        EXPECT_EQ(u.d.host.messages[0].text, kDamagedDownloadMessage);
        EXPECT_EQ(u.d.host.messages[0].icon, Icon::Critical);
        auto after = u.files();
        for (const auto& [name, bytes] : before) EXPECT_EQ(after[name], bytes) << name;
        // The container and index stay in the folder under their names even though no part is
        // installed.
        EXPECT_EQ(after["ALL3DV70.JPG"], p.container);
        EXPECT_EQ(after["SETALL3DV70.JPG"], p.indexBytes());
        EXPECT_FALSE(after.count("NEW.TXT"));
        EXPECT_FALSE(after.count("check3dV70"));
        EXPECT_FALSE(hasTempFile(after));
        EXPECT_EQ(u.s().settings.entries, table.entries);
        // The history, its check value and the settings are untouched, so the next start's check
        // still passes.
        EXPECT_TRUE(u.nextStartCheckPasses());
        EXPECT_EQ(u.requests(1, "kaijiang/fc3d.htm"), 0);
        EXPECT_TRUE(u.form.enabled());
    }
}

// A settings part may give new names to the container, the index and the verification file, and
// the update must take those names over.
TEST(OnlineUpdate, NewNamesOfTheirOwnForTheDownloadsAndTheVerificationFileAreTakenOver) {
    UpdateRun u(kD3, {"2007350111"});
    SettingsTable server = u.serverSettings();
    server[kContainerFileName] = "ALL3DV71.JPG";
    server[kIndexFileName] = "SETALL3DV71.JPG";
    server[kVerificationFileName] = "check3dV71";
    u.publish(1, u.publication({"2007350111", "2007351222"}, server), "2007351:222#");
    u.d.host.answer(Answer::OK);

    u.form.click("Command3", 1);

    const SettingsTable disk = u.settingsOnDisk();
    EXPECT_EQ(disk[kContainerFileName], "ALL3DV71.JPG");
    EXPECT_EQ(disk[kIndexFileName], "SETALL3DV71.JPG");
    EXPECT_EQ(disk[kVerificationFileName], "check3dV71");
    EXPECT_EQ(u.listItems(), (std::vector<std::string>{"2007350111", "2007351222"}));
    EXPECT_TRUE(u.nextStartCheckPasses());
}

TEST(OnlineUpdate, PartThatCannotBeInstalledLeavesEveryOtherFileAsItWas) {
    // The last part is named like a folder of the data folder: no file can take its place, so
    // neither the history nor the settings may change either.
    UpdateRun u(kD3, {"2007350111"});
    Publication p = u.publication({"2007350111", "2007351222"}, u.serverSettings());
    u.publish(1, p, "2007352:333#");
    // A folder named like the last part means no file can replace it. The history and settings
    // installed earlier in the same update must then stay as they were.
    fs::create_directory(u.s().dataFolder / "NEW.TXT");
    auto before = u.files();
    SettingsTable table = u.s().settings;

    u.form.click("Command3", 1);

    auto after = u.files();
    for (const auto& [name, bytes] : before) EXPECT_EQ(after[name], bytes) << name;
    EXPECT_FALSE(after.count("check3dV70"));
    EXPECT_FALSE(hasTempFile(after));
    EXPECT_TRUE(fs::is_directory(u.s().dataFolder / "NEW.TXT"));
    EXPECT_EQ(u.s().settings.entries, table.entries);
    EXPECT_TRUE(u.nextStartCheckPasses());
    ASSERT_EQ(u.d.host.messages.size(), 1u);
    // This is reported as a failed save, not as a damaged download, because the index and parts
    // passed their checks.
    EXPECT_EQ(u.d.host.messages[0].text, kSaveFailedMessage);
    EXPECT_EQ(u.d.host.messages[0].icon, Icon::Critical);
    EXPECT_EQ(u.requests(1, "kaijiang/fc3d.htm"), 0);
    EXPECT_TRUE(u.form.enabled());
}

// The local newest version is 9.0. Only a newer published version shows three old-version boxes
// and opens the pressed server's base address. An older version shows none of them.
TEST(OnlineUpdate, EndingsByVersionNoticeAndAnswer) {
    struct Case {
        const char* what;
        const char* newestVersion;
        const char* notice;
        Answer answer;
        int boxesAfterQuestion;
        std::vector<int> pages;
        bool opensHome;
    };
    // The text must match exactly three boxes when the published version is 9.1.
    const std::string oldVersion =
        "你所使用的是旧版软件(旧版软件不再更新数据),请下载使用新版软件 现在最新的新版本是: 9.1";
    // In the Cancel case the question is followed by one more box, the history-page hint, and no
    // page is shown. A new-product notice is shown twice after the question, and pages 1 and 12
    // are shown whatever the answer.
    for (const Case& c : std::vector<Case>{
             {"same version, OK", "9.0", nullptr, Answer::OK, 0, {1}, false},
             {"older version, Cancel", "8.5", nullptr, Answer::Cancel, 1, {}, false},
             {"newer version", "9.1", nullptr, Answer::OK, 0, {1}, true},
             {"new product, Cancel does not matter", "", "新软件=三码组选10.0", Answer::Cancel, 2, {1, 12}, false},
         }) {
        SCOPED_TRACE(c.what);
        UpdateRun u(kD3, {"2007350111"});
        SettingsTable t = u.serverSettings();
        t[kNewestVersion] = c.newestVersion;
        if (c.notice) t[kNewSoftwareNotice] = c.notice;
        u.publish(1, u.publication({"2007350111"}, t), "");
        u.d.host.answer(c.answer);
        // A second Cancel is queued for the notice's boxes, and allAnswersUsed below checks that
        // every queued answer was consumed.
        if (c.notice) u.d.host.answer(Answer::Cancel);

        u.form.click("Command3", 1);

        auto texts = u.d.host.messageTexts();
        // The three old-version boxes come first, then the question, then any boxes that follow
        // it.
        std::size_t versionBoxes = c.opensHome ? 3 : 0;
        ASSERT_EQ(texts.size(), versionBoxes + 1 + c.boxesAfterQuestion);
        for (std::size_t i = 0; i < versionBoxes; ++i) EXPECT_EQ(texts[i], oldVersion);
        EXPECT_EQ(u.d.host.opened, c.opensHome ? std::vector<std::string>{u.base(1)} : std::vector<std::string>{});
        EXPECT_EQ(u.pages, c.pages);
        if (c.notice) {
            const std::string notice = "尊敬的用户你好,现在我们出了新软件<<三码组选10.0>>,请下载试用";
            EXPECT_EQ(texts[versionBoxes + 1], notice);
            EXPECT_EQ(texts[versionBoxes + 2], notice);
            EXPECT_EQ(u.d.host.messages.back().icon, Icon::Exclamation);
        } else if (c.answer == Answer::Cancel) {
            EXPECT_EQ(texts.back(), kHistoryPageHintMessage);
        }
        EXPECT_TRUE(u.d.host.allAnswersUsed());
        EXPECT_TRUE(u.form.enabled());
    }
}

TEST(OnlineUpdate, AddressesFromTheDownloadedSettingsOpenOnlyWhenWeb) {
    UpdateRun u(kD3, {"2007350111"});
    SettingsTable t = u.serverSettings();
    // Version 10 is newer than 9.0, so the three old-version boxes and the question make 4
    // messages. The base address comes from the downloaded settings and is not a web address, so
    // nothing is opened.
    t[kNewestVersion] = "10";
    t[kServerBaseUrl1] = "file:///etc/passwd";
    u.publish(1, u.publication({"2007350111"}, t), "");
    u.d.host.answer(Answer::OK);
    u.form.click("Command3", 1);
    EXPECT_EQ(u.d.host.messages.size(), 4u);
    EXPECT_TRUE(u.d.host.opened.empty());
}

// The percentage is done/total × 100 rounded half to even: 1/3 gives 33.3, so 33; 2/3 gives 66.7,
// so 67; 1/8 gives 12.5, so 12; 3/8 gives 37.5, so 38; 5/8 gives 62.5, so 62.
TEST(DownloadProgress, RoundsHalfToEvenAndKeepsStillWhileBusy) {
    data_test::DataFolder d;
    forms::Form f("Form1");
    auto& bar = f.add<forms::ProgressBar>("XPPRT1");
    struct Case {
        double done, total;
        int want;
    };
    for (const Case& c : std::vector<Case>{{1, 3, 33}, {2, 3, 67}, {1, 8, 12}, {3, 8, 38}, {5, 8, 62}, {8, 8, 100}}) {
        bar.setValue(0);
        // The arguments come in the order total, then done.
        DownloadProgress(f, d.session, c.total, c.done);
        EXPECT_EQ(bar.value(), c.want) << c.done << "/" << c.total;
    }
    bar.setValue(40);
    DownloadProgress(f, d.session, 0, 5);
    EXPECT_EQ(bar.value(), 40) << "an unknown total moves nothing";
    d.session.downloadBusy = true;
    DownloadProgress(f, d.session, 3, 1);
    EXPECT_EQ(bar.value(), 40) << "the busy animation owns the bar";

    // Each tick adds 1 until the bar reaches 94, and the next tick wraps it to 1. Starting from 1,
    // seen[0] is 2, seen[92] is 94 and seen[93] is 1.
    bar.setValue(1);
    std::vector<int> seen;
    for (int i = 0; i < 95; ++i) {
        BusyAnimationTick(f);
        seen.push_back(bar.value());
    }
    EXPECT_EQ(seen.front(), 2);
    EXPECT_EQ(seen[92], 94);
    EXPECT_EQ(seen[93], 1);
    EXPECT_EQ(seen[94], 2);
}

TEST(DownloadProgress, BarFollowsASlowTransferAndTheBusyAnimationTheDrawPage) {
    UpdateRun u(kD3, {"2007350111"});
    // Eight pieces of 4096 bytes with 20 ms pauses, so the host yields between pieces and the bar
    // has values in between.
    u.server.serve("/slow.bin", std::string(8 * 4096, 'x'), 200, 4096, std::chrono::milliseconds(20));
    auto& bar = u.form.get<forms::ProgressBar>("XPPRT1");
    bar.setValue(55);
    ASSERT_TRUE(u.update->downloads.DownloadUrlToFile(u.server.base() + "slow.bin", "", u.s().dataFolder, "slow.bin",
                                                      kPageCap));
    // The bar was set to 55, so a first recorded value of 0 shows that the download reset it.
    EXPECT_EQ(u.barValues.front(), 0) << "a download starts the bar at 0";
    EXPECT_EQ(bar.value(), 100);
    EXPECT_TRUE(std::any_of(u.barValues.begin(), u.barValues.end(), [](int v) { return v > 0 && v < 100; }));

    // The draw page: the timer moves the bar from 1 on, the transfer's progress does not.
    u.barValues.clear();
    // The draw page is 32 KiB of spaces followed by one draw, served slowly enough for several
    // yields. The history holds 2007350111, so the draw 2007351:222 is new.
    u.server.serve("/s1/" + u.drawPagePath(), std::string(8 * 4096, ' ') + "2007351:222#", 200, 4096,
                   std::chrono::milliseconds(20));
    HistoryList(u.form).addItem("2007350111");
    DownloadDrawPage(u.update->downloads, 1);
    ASSERT_GT(u.barValues.size(), 3u);
    EXPECT_EQ(u.barValues[0], 1);
    for (std::size_t i = 1; i < u.barValues.size(); ++i) {
        int prev = u.barValues[i - 1];
        // While the page loads, each yield's Tick advances the busy animation by one and wraps
        // from 94 to 1, whatever the transfer's progress.
        EXPECT_EQ(u.barValues[i], prev == 94 ? 1 : prev + 1) << i;
    }
    EXPECT_EQ(bar.value(), 100);
    EXPECT_FALSE(u.s().downloadBusy);
    EXPECT_FALSE(u.form.control("Timer3").enabled());
    EXPECT_TRUE(u.form.enabled());
    // The page's work file te5 is removed, and the added draw's numbers appear in cell (0, 1) of
    // the first grid.
    EXPECT_FALSE(fs::exists(u.s().dataFolder / "te5"));
    EXPECT_EQ(u.form.get<forms::Grid>("W21F5MSFV", 1).text(0, 1), "222");
}

TEST(DownloadService, TransferThatOutlastsItsSizeCapsTimeFails) {
    // A cap of 256 KiB allows 2 seconds. A server that sends 2 bytes a second never stalls, and
    // without the limit its 120 bytes would arrive after a minute.
    struct Case {
        // With a 256 KiB cap the transfer may take 2 seconds. The trickle sends 120 bytes at 2
        // bytes a second, which would take 60 s, so the download fails and "old" stays. The steady
        // body is 16 pieces with 10 ms pauses, about 0.16 s, so it is stored.
        const char* what;
        std::size_t bodyBytes, pieceBytes;
        int pauseMs;
        bool stored;
    };
    for (const Case& c : std::vector<Case>{
             {"a trickle of 2 bytes a second", 120, 2, 1000, false},
             {"a steady body within its time", 64 * 1024, 4096, 10, true},
         }) {
        SCOPED_TRACE(c.what);
        UpdateRun u(kD3, {"2007350111"});
        ASSERT_EQ(TransferTimeLimit(256 * 1024), 2);
        u.server.serve("/body", std::string(c.bodyBytes, 'x'), 200, c.pieceBytes, std::chrono::milliseconds(c.pauseMs));
        // The existing "old" content shows that a failed download leaves the target file alone.
        u.d.write("body", "old");
        const bool stored =
            u.update->downloads.DownloadUrlToFile(u.server.base() + "body", "", u.s().dataFolder, "body", 256 * 1024);
        EXPECT_EQ(stored, c.stored) << u.update->downloads.lastResult().error;
        EXPECT_EQ(u.d.read("body"), c.stored ? std::string(c.bodyBytes, 'x') : "old");
        EXPECT_FALSE(hasTempFile(u.files()));
    }
}

TEST(LastDrawQuestion, WordingOfEachGame) {
    // The run supplies a form that has the fixture's list of draw times.
    update_test::UpdateRun u(kSSL, {});
    const std::string closing = "]请问是否正确,正确请按  [确定]  ";
    struct Case {
        int kind;
        const char* record;
        std::string want;
    };
    // An ssl draw number indexes the 23 fixture times: 01 is 10:30 and 23 is 21:30. Draw 24 is
    // past the list, so its time is left blank. ssc shows no time, and an empty record leaves
    // every field empty.
    for (const Case& c : std::vector<Case>{
             {kD3, "2020045123", "上一期的是[2020045期,当期开奖号是[123" + closing},
             {kP3, "2020045123", "上一期的是[2020045期,当期开奖号是[123" + closing},
             {kSSL, "2020010501123", "上一期的数据是[20200105-01期,开奖时间10:30 ,当期开奖号是[123" + closing},
             {kSSL, "2020010523123", "上一期的数据是[20200105-23期,开奖时间21:30 ,当期开奖号是[123" + closing},
             {kSSL, "2020010524123", "上一期的数据是[20200105-24期,开奖时间 ,当期开奖号是[123" + closing},
             {kSSC, "20200225023456", "上一期的数据是[20200225-023期  ,当期开奖号是[456" + closing},
             {kD3, "", "上一期的是[期,当期开奖号是[" + closing},
         }) {
        EXPECT_EQ(LastDrawQuestion(c.kind, c.record, u.form), c.want) << c.record;
    }
}

TEST(CutParts, SizesCutTheContainerInOrder) {
    IndexLines index;
    const std::string names[] = {"h", "a", "b", "c"};
    auto cut = [&](std::vector<std::string> sizes, const std::string& container) {
        for (int k = 0; k < 4; ++k) {
            index[static_cast<std::size_t>(6 + k)] = sizes[static_cast<std::size_t>(k)];
            index[static_cast<std::size_t>(11 + k)] = names[k];
        }
        return CutParts(index, container, "h");
    };
    // Sizes 0, 5, 0 and 3 cut the first 8 bytes in order, into "", "12345", "" and "678"; bytes
    // after their sum are ignored.
    auto parts = cut({"0", "5", "0", "3"}, "12345678SURPLUS");
    ASSERT_TRUE(parts);
    std::vector<std::string> bytes;
    for (auto& p : *parts) bytes.push_back(p.bytes);
    EXPECT_EQ(bytes, (std::vector<std::string>{"", "12345", "", "678"}));
    EXPECT_TRUE(cut({"0", "5", "0", "3"}, "12345678"));
    // A container shorter than the sizes' sum fails, as does a size with a leading space or one of
    // 20 digits, which is too large for a 64-bit integer.
    EXPECT_FALSE(cut({"0", "5", "0", "3"}, "1234567"));
    EXPECT_FALSE(cut({"0", "5", "0", " 3"}, "12345678"));
    EXPECT_FALSE(cut({"0", "5", "0", "99999999999999999999"}, "12345678"));
}

// The index is read as 15 lines counted from 1 and decoded from GBK; a line the text lacks reads
// as empty.
TEST(ReadIndexLines, FifteenLinesMissingOnesEmpty) {
    IndexLines lines = ReadIndexLines(platform::toGbk("A\r\nB\r\n\r\n名字\r\n"));
    EXPECT_EQ(lines[1], "A");
    EXPECT_EQ(lines[2], "B");
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], "名字");
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[15], "");
}

TEST(OnlineUpdate, ContainerNameThatIsNoPlainNameIsNeverFetched) {
    UpdateRun u(kD3, {"2007350111"});
    u.publish(1, u.publication({"2007350111"}, u.serverSettings()), "");
    // The name is changed only in memory, after the publication was built with the plain name.
    u.s().settings[kContainerFileName] = "../ALL3DV70.JPG";
    u.form.click("Command3", 1);
    // Neither the path with "../" nor a path outside ALLDATA999/ is requested, and no download
    // appears in the parent of the data folder.
    EXPECT_EQ(u.server.requests("/s1/ALLDATA999/../ALL3DV70.JPG") + u.requests(1, "ALL3DV70.JPG"), 0);
    ASSERT_EQ(u.d.host.messages.size(), 1u);
    EXPECT_EQ(u.d.host.messages[0].text, DownloadFailedMessage());
    EXPECT_FALSE(fs::exists(u.s().dataFolder.parent_path() / "ALL3DV70.JPG.TEMP"));
}
