// An installation in a temporary data folder with the update page's controls, bound to the online
// update, and a loopback server that publishes containers, indexes and draw pages built with the
// program's own check values.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/draw_entry.h"
#include "data/draw_page.h"
#include "data/history_file.h"
#include "data/installation.h"
#include "data/settings.h"
#include "data/update.h"
#include "data_fixture.h"
#include "forms/form.h"
#include "loopback_server.h"
#include "numbers/text_cipher.h"
#include "platform/gbk.h"
#include "publication.h"

namespace update_test {

namespace fs = std::filesystem;
using namespace data;

// Concatenates the records with no separator, which is how history text is held before scrambling.
// For example, {"2007350111", "2007351222"} becomes "20073501112007351222".
inline std::string joined(const std::vector<std::string>& records) {
    std::string out;
    for (const auto& r : records) out += r;
    return out;
}

using testing_support::Publication;

// Holds one installation per test. The constructor's order matters: the controls exist before the
// host is set, the settings are complete before they are written and bound, and the history check
// value is computed from the exact bytes written.
struct UpdateRun {
    data_test::DataFolder d;
    testing_support::LoopbackServer server;
    forms::Form form{"Form1"};
    // The text handed to bindOnlineUpdate.
    std::string news;
    std::shared_ptr<OnlineUpdate> update;
    // Every page number passed to the session's showPage hook, in order.
    std::vector<int> pages;
    std::vector<int> barValues;  // XPPRT1 as each yield saw it

    Session& s() { return d.session; }
    // The three servers are the path prefixes s1/, s2/ and s3/ on one loopback server, so request
    // counts per prefix show which server was asked.
    std::string base(int server) const { return this->server.base() + "s" + std::to_string(server) + "/"; }
    std::string drawPagePath() const {
        return numbers::BlowfishText(d.session.settings[kDrawPagePath], DrawPageKey(d.session.settings), false);
    }
    std::string historyName() const { return d.session.settings[kHistoryFileName]; }

    // Points the three server addresses at the loopback server. It marks entries 20, 35, 52 and 53
    // with "localN" and sets the start count to 7, so tests can see whether the update keeps local
    // values over the server's.
    UpdateRun(int kind, const std::vector<std::string>& localRecords) : d(kind) {
        buildControls();
        form.setHost(&d.host);
        s().settings = ShippedSettings(kind);
        // This relies on the three address entries being consecutive: k = 1 gives kServerBaseUrl1,
        // and k = 3 gives the entry two after it.
        for (int k = 1; k <= 3; ++k) s().settings[kServerBaseUrl1 - 1 + k] = base(k);
        for (int e : {20, 35, 52, 53}) s().settings[e] = "local" + std::to_string(e);
        s().settings[kStartCount] = "7";
        // The stored history is the joined records plus CRLF, scrambled for the kind. Its check
        // value is taken over those same stored bytes with the kind's salt, so the next-start
        // check passes before any update.
        const std::string stored = ScrambleBytes(kind, joined(localRecords) + "\r\n");
        d.write(historyName(), stored);
        s().settings[kHistoryCheckValue] = BytesCheckValue(stored, CheckSalt(kind));
        // Written after the check value is set, so the settings on disk and in memory agree from
        // the start.
        WriteSettingsFile(s());
        s().hooks.showPage = [this](int p) { pages.push_back(p); };
        update = bindOnlineUpdate(form, s(), news);
        // No real timer runs. Each time the host yields, the bar's value is recorded and, if
        // Timer3 is enabled, one Tick is raised. The busy animation therefore advances exactly
        // once per yield.
        d.host.onYield([this] {
            barValues.push_back(form.get<forms::ProgressBar>("XPPRT1").value());
            auto& t = form.get<forms::Timer>("Timer3");
            if (t.enabled()) form.raise(t, forms::Event::Tick);
        });
    }

    void buildControls() {
        using namespace forms;
        for (int i = 1; i <= 3; ++i) form.add<CommandButton>("Command3", i);
        form.add<ProgressBar>("XPPRT1");
        auto& timer = form.add<Timer>("Timer3");
        timer.setInterval(200);
        timer.setEnabled(false);
        for (int i = 1; i <= 3; ++i) {
            auto& g = form.add<Grid>("W21F5MSFV", i);
            g.setFixedRows(0);
            g.setFixedCols(0);
            g.setRows(1);
        }
        for (int i = 0; i < 3; ++i) form.add<CommandButton>("KHJ", i);
        form.add<ListBox>("MEUPDATALIST1").setSorted(true);
        form.add<Label>("Label1", 50);
        for (int i = 0; i < 3; ++i) form.add<TextBox>("MEUPDATAText", i);
        for (int i = 0; i <= 13; ++i) form.add<CommandButton>("Command1", i);
        std::vector<std::string> times;
        // Builds 23 half-hour times from 10:30: half 0 gives 630 minutes, "10:30", and half 22
        // gives 630 + 660 = 1290 minutes, "21:30". Starting at 630 and stepping by 30 leaves
        // minutes % 60 at 0 or 30 only.
        for (int half = 0; half < 23; ++half) {
            int minutes = 10 * 60 + 30 + 30 * half;
            times.push_back(std::to_string(minutes / 60) + (minutes % 60 == 0 ? ":00" : ":30"));
        }
        form.add<ListBox>("L45is57t1").setItems(times);
    }

    // The settings file a server sends: the local one with server-side values in every entry that
    // the update carries over, a new tutorial address and a stale check value.
    SettingsTable serverSettings() const {
        // Entries 20, 35, 52, 53 and the start count get server values the tests expect the update
        // to discard. The STALE check value must not reach disk either; the tests expect the value
        // from the index instead.
        SettingsTable t = d.session.settings;
        for (int e : {20, 35, 52, 53}) t[e] = "server" + std::to_string(e);
        t[kStartCount] = "999";
        t[kHistoryCheckValue] = "STALE";
        t[kTutorialUrl] = "http://tutorial.example.invalid/new.htm";
        return t;
    }

    // Parts: the history, the settings file, the verification file and NEW.TXT.
    Publication publication(const std::vector<std::string>& records, const SettingsTable& settings) const {
        // The parts are cut from the container in this order, and the first one is the history.
        // Tests that change the parts afterwards call seal again; tests that edit p.index directly
        // skip that step to leave a damaged index.
        const int kind = d.session.lotteryKind;
        Publication p;
        p.parts = {{historyName(), ScrambleBytes(kind, joined(records) + "\r\n")},
                   {SettingsFileName(kind), SettingsFileBytes(settings)},
                   {d.session.settings[kVerificationFileName], "verification of the server"},
                   {"NEW.TXT", platform::toGbk("新消息\r\n9.0开始从这里开始\r\n")}};
        // Uses the kind's salt, the same one the installed history's check value is computed with.
        p.seal(CheckSalt(kind));
        return p;
    }

    // The container and index are served under ALLDATA999/ with the names the local settings give
    // them. The draw page is served at the deciphered path, and the prefix /sN/ matches base(N).
    void publish(int serverIndex, const Publication& p, const std::string& drawPage) {
        const std::string b = "/s" + std::to_string(serverIndex) + "/";
        server.serve(b + "ALLDATA999/" + d.session.settings[kContainerFileName], p.container);
        server.serve(b + "ALLDATA999/" + d.session.settings[kIndexFileName], p.indexBytes());
        server.serve(b + "allsoft.htm", platform::toGbk("<html><body>更多彩票软件</body></html>"));
        server.serve(b + drawPagePath(), platform::toGbk(drawPage));
    }
    int requests(int serverIndex, const std::string& name) const {
        return server.requests("/s" + std::to_string(serverIndex) + "/" + name);
    }

    // Every file of the data folder with its bytes.
    std::map<std::string, std::string> files() const {
        std::map<std::string, std::string> out;
        for (auto& e : fs::directory_iterator(d.session.dataFolder))
            if (e.is_regular_file()) out[e.path().filename().string()] = d.read(e.path().filename().string());
        return out;
    }
    std::vector<std::string> listItems() const { return HistoryList(form).items(); }
    // The settings table as the next start would load it.
    SettingsTable settingsOnDisk() const {
        SettingsTable t;
        ParseSettings(t, d.read(SettingsFileName(d.session.lotteryKind)));
        return t;
    }
    // The next start's history check: the history file on disk against entry 7 on disk.
    bool nextStartCheckPasses() const {
        Session fresh;
        fresh.lotteryKind = d.session.lotteryKind;
        fresh.dataFolder = d.session.dataFolder;
        LoadSettings(fresh);
        return !fresh.settings[kHistoryCheckValue].empty() &&
               HistoryCheckValue(fresh) == fresh.settings[kHistoryCheckValue];
    }
};

}  // namespace update_test
