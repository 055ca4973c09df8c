#include "app/history_page.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "history_fixture.h"
#include "app/navigation.h"
#include "data/history_file.h"
#include "numbers/digits.h"
#include "platform/files.h"
#include "platform/gbk.h"

namespace {

using history_test::ProgramFixture;

const std::string kMarker = "9.0开始从这里开始";

std::string gbk(const std::string& utf8) { return platform::toGbk(utf8); }

struct HistoryPage : ProgramFixture {
    std::vector<int> calls;               // grid rows the base prediction was asked for
    std::set<int> hits;                   // rows whose base holds the draw
    std::vector<bool> laterStepsEnabled;  // at each call

    HistoryPage() {
        prog.session.hooks.backtestHistoryRow = [this] {
            int r = grid().row();
            calls.push_back(r);
            laterStepsEnabled.push_back(prog.form1.control("Command1", 2).enabled());
            if (hits.count(r)) grid().setText(r, 3, "正确");
        };
    }
    void writeNew(const std::string& utf8) { platform::writeFileAtomic(dataFile("NEW.TXT"), gbk(utf8)); }
    void writeDa1(const std::string& utf8) { platform::writeFileAtomic(dataFile("DA1.TXT"), gbk(utf8)); }
    std::string readBytes(const std::string& name) { return platform::readFileOrEmpty(dataFile(name)); }
    std::vector<std::string> column(int c) {
        std::vector<std::string> out;
        for (int r = 1; r < grid().rows(); ++r) out.push_back(grid().text(r, c));
        return out;
    }
    void rebuild(const std::string& history) {
        prog.session.historyText = history;
        prog.session.historyLoaded = true;
        app::RebuildHistoryGrid(prog);
    }
};

TEST_F(HistoryPage, FirstRebuildComputesUncachedRowsAndWritesBothCachesByteForByte) {
    hits = {1};
    writeNew("news\r\n" + kMarker);
    rebuild("200705095120070513332007052112");

    EXPECT_EQ(calls, (std::vector<int>{1, 3, 3}));
    EXPECT_EQ(column(0), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(column(1), (std::vector<std::string>{"2007050", "2007051", "2007052"}));
    EXPECT_EQ(column(2), (std::vector<std::string>{"951", "333", "112"}));
    EXPECT_EQ(column(3), (std::vector<std::string>{"正确", "豹子除外", ""}));
    EXPECT_EQ(column(4), (std::vector<std::string>{"组6", "豹子除外", "组三组三"}));
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(grid().text(0, c), (std::vector<std::string>{"序号", "期号", "开奖号", "大底成绩", "类型"})[c]);

    const std::string records = "2007050951A::2007051333B::2007052112B::";
    std::string newTxt = readBytes("NEW.TXT");
    EXPECT_EQ(newTxt, gbk("news\r\n" + kMarker + records + "\r\n记录7.5开始从这里开始\r\n"));
    EXPECT_EQ(newTxt.size(), 87u);
    std::string da1 = readBytes("DA1.TXT");
    EXPECT_EQ(da1, gbk(kMarker + records + "\r\n"));
    EXPECT_EQ(da1.size(), 58u);
    EXPECT_EQ(host.messageTexts(), (std::vector<std::string>{"数据检测完成,请点击  [智能生成今期大底]"}));
    EXPECT_EQ(host.messages.back().icon, forms::Icon::Information);

    // The newest row is current and shown; the second rebuild computes only it.
    EXPECT_EQ(grid().row(), 3);
    EXPECT_EQ(grid().topRow(), 3);
    calls.clear();
    rebuild(prog.session.historyText);
    EXPECT_EQ(calls, (std::vector<int>{3}));
    EXPECT_EQ(column(3), (std::vector<std::string>{"正确", "豹子除外", ""}));
    EXPECT_EQ(readBytes("NEW.TXT"), newTxt);
    EXPECT_EQ(readBytes("DA1.TXT"), da1);
}

TEST_F(HistoryPage, LaterStepsAreLockedWhileRebuildingAndUnlockedAfter) {
    for (int i = 2; i <= 13; ++i)
        if (auto* c = prog.form1.find("Command1", i)) c->setEnabled(false);
    prog.form1.control("Command3", 2).setEnabled(true);
    writeNew(kMarker);
    rebuild("2007050951");
    // Locked while the rows are computed, open again when the newest row is shown.
    EXPECT_EQ(laterStepsEnabled, (std::vector<bool>{false, true}));
    EXPECT_FALSE(prog.session.historyLoaded);
    for (int i = 0; i <= 13; ++i)
        if (auto* c = prog.form1.find("Command1", i)) {
            EXPECT_TRUE(c->enabled()) << i;
        }
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(prog.form1.control("Command3", i).enabled()) << i;
    EXPECT_EQ(prog.session.undo.counter, 1);
    EXPECT_EQ(prog.form1.control("Command19").caption(), "撤 消 上 一 步 过 滤 操 作 (1)");
}

TEST_F(HistoryPage, AFailingBacktestLeavesTheGridShownAndTheUpdateButtonsUsable) {
    struct Counter : forms::FormObserver {
        int gridChanges = 0;
        void controlChanged(forms::Control&, forms::Prop p) override { gridChanges += p == forms::Prop::Grid; }
        void controlAdded(forms::Control&) override {}
        void formChanged(forms::Prop) override {}
    } counter;
    prog.session.hooks.backtestHistoryRow = [] { throw std::runtime_error("base prediction failed"); };
    writeNew(kMarker);
    prog.session.historyText = "2007050951";
    prog.form1.setObserver(&counter);
    EXPECT_THROW(app::RebuildHistoryGrid(prog), std::runtime_error);
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(prog.form1.control("Command3", i).enabled()) << i;
    counter.gridChanges = 0;
    grid().setText(1, 3, "x");  // the batch was closed: the view hears of writes again
    EXPECT_EQ(counter.gridChanges, 1);
    prog.form1.setObserver(nullptr);
}

TEST_F(HistoryPage, UncachedRowsGoToTheParallelPassInOneCallAndOnlyTheNewestRowIsShownAfter) {
    std::vector<std::vector<int>> asked;
    prog.session.hooks.baseHitRows = [&](const std::vector<int>& rows) {
        asked.push_back(rows);
        return std::vector<int>{1, 4};
    };
    writeNew("news\r\n" + kMarker + "2007051112B::");
    rebuild(
        "2007050951"
        "2007051112"
        "2007052333"
        "2007053123"
        "2007054456");
    // The cached row and the triple are not asked for; the hits are marked, the rest stay empty.
    EXPECT_EQ(asked, (std::vector<std::vector<int>>{{1, 4, 5}}));
    EXPECT_EQ(column(3), (std::vector<std::string>{"正确", "", "豹子除外", "正确", ""}));
    EXPECT_EQ(calls, (std::vector<int>{5}));
    EXPECT_EQ(readBytes("DA1.TXT"),
              gbk(kMarker + "2007050951A::2007051112B::2007052333B::2007053123A::2007054456B::\r\n"));

    // Everything cached: the pass is not called at all.
    asked.clear();
    calls.clear();
    rebuild(prog.session.historyText);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(calls, (std::vector<int>{5}));
}

TEST_F(HistoryPage, AFailedPassWritesNoCache) {
    prog.session.hooks.baseHitRows = [](const std::vector<int>&) -> std::vector<int> {
        throw std::runtime_error("worker failed");
    };
    const std::string newTxt = "news\r\n" + kMarker;
    writeNew(newTxt);
    writeDa1(kMarker);
    prog.session.historyText = "2007050951";
    EXPECT_THROW(app::RebuildHistoryGrid(prog), std::runtime_error);
    EXPECT_EQ(readBytes("NEW.TXT"), gbk(newTxt));
    EXPECT_EQ(readBytes("DA1.TXT"), gbk(kMarker));
    EXPECT_TRUE(calls.empty());
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(prog.form1.control("Command3", i).enabled()) << i;
}

TEST_F(HistoryPage, WithoutABasePredictionNoUnknownResultIsCached) {
    prog.session.hooks.backtestHistoryRow = nullptr;
    const std::string newTxt = "news\r\n" + kMarker + "2007050951A::\r\n记录7.5开始从这里开始\r\n";
    writeNew(newTxt);
    rebuild(
        "20070509512007051333"
        "2007052112");
    // The cached row and the triple are shown; the uncomputed row stays empty and the caches
    // keep what they held, so the row is computed once a base prediction is there.
    EXPECT_EQ(column(3), (std::vector<std::string>{"正确", "豹子除外", ""}));
    EXPECT_EQ(readBytes("NEW.TXT"), gbk(newTxt));
    EXPECT_EQ(readBytes("DA1.TXT"), "");
    EXPECT_TRUE(prog.form1.control("Command1", 2).enabled());
    EXPECT_EQ(host.messageTexts(), (std::vector<std::string>{"数据检测完成,请点击  [智能生成今期大底]"}));

    prog.session.hooks.backtestHistoryRow = [this] { calls.push_back(grid().row()); };
    rebuild(prog.session.historyText);
    EXPECT_EQ(calls, (std::vector<int>{3, 3}));
    EXPECT_EQ(readBytes("DA1.TXT"), gbk(kMarker + "2007050951A::2007051333B::2007052112B::\r\n"));
}

TEST_F(HistoryPage, CachedFlagsFirstOccurrenceAndTheNewsLimit) {
    // 2007001..: the NEW.TXT part says A for 001 and B for 002; DA1.TXT repeats 001 as B (the
    // first occurrence wins) and adds 003 as A. 004 is cached nowhere.
    writeNew("n" + kMarker + "2007001123A::2007002124B::\r\n记录7.5开始从这里开始\r\n");
    writeDa1(kMarker + "2007001123B::2007003125A::\r\n");
    hits = {2, 4};  // a computed hit for 004; row 2 is cached as a miss and not asked
    rebuild("2007001123200700212420070031252007004126");
    EXPECT_EQ(column(3), (std::vector<std::string>{"正确", "", "正确", "正确"}));
    EXPECT_EQ(calls, (std::vector<int>{4, 4}));
    EXPECT_EQ(readBytes("DA1.TXT"), gbk(kMarker + "2007001123A::2007002124B::2007003125A::2007004126A::\r\n"));
}

TEST_F(HistoryPage, OnlyTheFirst99999CharactersBehindTheMarkerAreRead) {
    // Padding of 99999 - 13 characters puts the first record just inside the limit and the
    // second one just outside it.
    std::string padding(99999 - 13, 'x');
    writeNew(kMarker + padding + "2007001123A::2007002124A::\r\n");
    hits = {};
    rebuild("20070011232007002124");
    EXPECT_EQ(column(3), (std::vector<std::string>{"正确", ""}));
    EXPECT_EQ(calls, (std::vector<int>{2, 2}));

    // Found in DA1.TXT it is cached again.
    calls.clear();
    writeNew(kMarker + padding + "2007001123A::2007002124A::\r\n");
    writeDa1(kMarker + "2007002124A::\r\n");
    rebuild("20070011232007002124");
    EXPECT_EQ(column(3), (std::vector<std::string>{"正确", "正确"}));
    EXPECT_EQ(calls, (std::vector<int>{2}));
}

TEST_F(HistoryPage, NewsTextAroundTheMarker) {
    // Without a marker nothing is cached: every row is computed and the file is repaired with
    // the news part last read (empty in a fresh run).
    writeNew("no marker 2007001123A::");
    writeDa1(kMarker + "2007001123A::\r\n");
    rebuild("2007001123");
    EXPECT_EQ(calls, (std::vector<int>{1, 1}));
    EXPECT_EQ(readBytes("NEW.TXT"), gbk(kMarker + "2007001123B::\r\n记录7.5开始从这里开始\r\n"));

    // The news part is kept byte for byte, also bytes that are no GBK text.
    std::string oddNews = "\xff\x80 news \xd6\xd0\r\n";
    platform::writeFileAtomic(dataFile("NEW.TXT"), oddNews + gbk(kMarker));
    rebuild("2007001123");
    EXPECT_EQ(readBytes("NEW.TXT"), oddNews + gbk(kMarker + "2007001123B::\r\n记录7.5开始从这里开始\r\n"));

    // A file that lost its marker later in the run gets back the news read before.
    writeNew("lost");
    rebuild("2007001123");
    EXPECT_EQ(readBytes("NEW.TXT"), oddNews + gbk(kMarker + "2007001123B::\r\n记录7.5开始从这里开始\r\n"));
}

TEST_F(HistoryPage, MissingCachesAndAnEmptyHistory) {
    rebuild("");
    EXPECT_EQ(grid().rows(), 1);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(readBytes("NEW.TXT"), gbk(kMarker + "\r\n记录7.5开始从这里开始\r\n"));
    EXPECT_EQ(readBytes("DA1.TXT"), gbk(kMarker + "\r\n"));
    EXPECT_TRUE(prog.form1.control("Command1", 2).enabled());
}

TEST_F(HistoryPage, RowsPerGame) {
    struct Case {
        int kind;
        std::string history;
        std::vector<std::string> col0, col1, col2;
        std::string records;
    };
    const Case cases[] = {
        {data::kSSL,
         "2007010101951"
         "2007010103333"
         "2007010124112",
         {"1 时间:10:30", "2 时间:11:30", "3 时间:"},
         {"2007010101", "2007010103", "2007010124"},
         {"951", "333", "112"},
         "2007010101951B::2007010103333B::2007010124112B::"},
        {data::kSSC,
         "20070101001951"
         "20070101120333",
         {"1", "2"},
         {"20070101001", "20070101120"},
         {"951", "333"},
         "20070101001951B::20070101120333B::"},
        // A last piece of 6 of 10 characters gets a row (30 + 6 characters: 3.6 + 1 rounds to 5).
        {data::kP3,
         "2007001123"
         "2007002124"
         "2007003125"
         "200700",
         {"1", "2", "3", "4"},
         {"2007001", "2007002", "2007003", "200700"},
         {"123", "124", "125", "700"},
         "2007001123B::2007002124B::2007003125B::200700700B::"},
        // A last piece of 4 characters has none (3.4 + 1 rounds to 4).
        {data::kD3,
         "2007001123"
         "2007002124"
         "2007003125"
         "2007",
         {"1", "2", "3"},
         {"2007001", "2007002", "2007003"},
         {"123", "124", "125"},
         "2007001123B::2007002124B::2007003125B::"},
    };
    for (const Case& c : cases) {
        prog.session.lotteryKind = c.kind;
        writeNew(kMarker);
        platform::writeFileAtomic(dataFile("DA1.TXT"), "");
        rebuild(c.history);
        EXPECT_EQ(column(0), c.col0) << c.kind;
        EXPECT_EQ(column(1), c.col1) << c.kind;
        EXPECT_EQ(column(2), c.col2) << c.kind;
        EXPECT_EQ(readBytes("DA1.TXT"), gbk(kMarker) + c.records + "\r\n") << c.kind;
    }
    // The short piece is looked up by its own key on the next rebuild.
    prog.session.lotteryKind = data::kP3;
    rebuild(
        "2007001123"
        "2007002124"
        "2007003125"
        "200700");
    calls.clear();
    rebuild(
        "2007001123"
        "2007002124"
        "2007003125"
        "200700");
    EXPECT_EQ(calls, (std::vector<int>{4}));
}

// The shipped 3D history: its records run past the 99999 characters read from NEW.TXT, so the
// second rebuild finds the later ones only in DA1.TXT.
TEST_F(HistoryPage, ShippedHistoryIsComputedOnceAndThenTakenFromTheCaches) {
    std::ifstream csv(std::string(FERNO_SOURCE_DIR) + "/install/fc3d-history.csv");
    std::string line, history;
    std::getline(csv, line);  // header
    while (std::getline(csv, line)) history += numbers::DigitsOnly(line);
    ASSERT_EQ(history.size() % 10, 0u);
    const int draws = static_cast<int>(history.size() / 10);
    ASSERT_GT(draws * 13, 99999);

    for (int r = 1; r <= draws; r += 3) hits.insert(r);
    writeNew("news\r\n" + kMarker);
    rebuild(history);
    int triples = 0;
    for (const std::string& t : column(4)) triples += t == "豹子除外";
    EXPECT_EQ(static_cast<int>(calls.size()), draws - triples + 1);
    const std::vector<std::string> results = column(3);

    calls.clear();
    rebuild(history);
    EXPECT_EQ(calls, std::vector<int>{draws});
    EXPECT_EQ(column(3), results);
    EXPECT_EQ(grid().rows(), draws + 1);
    EXPECT_EQ(grid().text(1, 1), "2002001");
}

TEST_F(HistoryPage, ReloadFillsTheListFromTheHistoryFileOnlyWhenStale) {
    auto& s = prog.session;
    s.settings[6] = "data3dV70";
    s.settings[17] = "10";
    platform::writeFileAtomic(dataFile("data3dV70"), data::ScrambleBytes(data::kD3,
                                                                         "2007051333"
                                                                         "2007050951"
                                                                         "20070521\r\n"));
    auto& list = prog.form1.get<forms::ListBox>("MEUPDATALIST1");
    list.setItems({"old"});

    app::ReloadHistoryList(prog);  // not stale: nothing happens
    EXPECT_EQ(list.items(), std::vector<std::string>{"old"});
    EXPECT_FALSE(s.historyLoaded);

    s.historyReloadPending = true;
    app::ReloadHistoryList(prog);
    EXPECT_EQ(s.historyText, "2007051333200705095120070521");
    EXPECT_EQ(list.items(), (std::vector<std::string>{"2007050951", "2007051333", "20070521"}));
    EXPECT_EQ(prog.form1.control("Label1", 50).caption(), "共有历史开奖号 3期");
    EXPECT_FALSE(s.historyReloadPending);
    EXPECT_TRUE(s.historyLoaded);

    // A missing file reads as an empty history and is left behind empty.
    std::filesystem::remove(dataFile("data3dV70"));
    s.historyReloadPending = true;
    app::ReloadHistoryList(prog);
    EXPECT_EQ(list.listCount(), 0);
    EXPECT_EQ(prog.form1.control("Label1", 50).caption(), "共有历史开奖号 0期");
    EXPECT_EQ(platform::fileLength(dataFile("data3dV70")), 0);
}

TEST_F(HistoryPage, NavigationUnlocksTheLaterStepsOnlyWhenTheHistoryPageWasRebuilt) {
    auto& s = prog.session;
    s.settings[6] = "data3dV70";
    s.settings[17] = "10";
    platform::writeFileAtomic(dataFile("data3dV70"), data::ScrambleBytes(data::kD3, "20070509512007051333\r\n"));
    writeNew(kMarker);
    app::bindNavigation(prog);
    app::bindHistoryPage(prog);
    auto laterSteps = [&] {
        std::vector<bool> out;
        for (int i = 2; i <= 13; ++i)
            if (auto* c = prog.form1.find("Command1", i)) out.push_back(c->enabled());
        return out;
    };
    for (int i = 2; i <= 13; ++i)
        if (auto* c = prog.form1.find("Command1", i)) c->setEnabled(false);
    const std::vector<bool> locked(laterSteps().size(), false), open(laterSteps().size(), true);
    s.historyReloadPending = true;

    prog.form1.click("Command1", 0);  // the update page reloads the list, nothing more
    EXPECT_EQ(prog.form1.get<forms::ListBox>("MEUPDATALIST1").listCount(), 2);
    EXPECT_TRUE(s.historyLoaded);
    EXPECT_EQ(laterSteps(), locked);
    EXPECT_TRUE(calls.empty());

    prog.form1.click("Command1", 1);             // the history page rebuilds and unlocks
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));  // row 2 is a triple: asked only as the newest
    EXPECT_EQ(laterSteps(), open);
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"数据检测完成,请点击  [智能生成今期大底]"});
    EXPECT_TRUE(prog.form1.enabled());

    prog.form1.click("Command1", 1);  // shown again without a reload: unchanged
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(host.messages.size(), 1u);
}

TEST(DrawType, ByDigits) {
    const std::pair<const char*, const char*> cases[] = {
        {"951", "组6"},      {"112", "组三组三"}, {"121", "组三组三"}, {"333", "豹子除外"},
        {"000", "豹子除外"}, {"12", "组6"},       {"1", "组三组三"},   {"", "组三组三"},
    };
    for (const auto& [n, t] : cases) EXPECT_EQ(app::drawType(n), t) << n;
}

TEST(ResultCacheLookup, FindsWholeKeysOnlyWhereTheTextHoldsThem) {
    app::ResultCacheLookup lookup("9.0x2007050951A::2007051333B::20070521129A::", 10);
    EXPECT_EQ(lookup.find("2007050951"), std::optional<bool>(true));
    EXPECT_EQ(lookup.find("2007051333"), std::optional<bool>(false));
    // Inside a longer run of digits a key is found, and the digit behind it is no "A".
    EXPECT_EQ(lookup.find("2007052112"), std::optional<bool>(false));
    EXPECT_EQ(lookup.find("0070521129"), std::optional<bool>(true));
    EXPECT_EQ(lookup.find("0509512007"), std::nullopt);  // across records
    EXPECT_EQ(lookup.find("2007050952"), std::nullopt);
    EXPECT_EQ(lookup.find("200705"), std::optional<bool>(false));  // other lengths: plain search
}

// A cache of an SSC-sized history: the table outgrows the processor's caches and is filled with
// its slots fetched ahead. The first occurrence of a key still wins, whatever follows it.
TEST(ResultCacheLookup, ALargeCacheKeepsTheFirstOccurrenceOfEveryKey) {
    constexpr int kKeys = 200'000;
    auto key = [](int i) { return std::to_string(2'000'000'000 + 7 * i); };
    std::string text;
    for (int i = 0; i < kKeys; ++i) {
        text += key(i);
        text += i % 3 == 0 ? "A::" : "B::";
        if (i % 5 == 0) {  // a copy right behind with the other flag
            text += key(i);
            text += i % 3 == 0 ? "B::" : "A::";
        }
    }
    app::ResultCacheLookup lookup(text, 10);
    EXPECT_EQ(lookup.size(), static_cast<std::size_t>(kKeys));
    for (int i = 0; i < kKeys; ++i) {
        lookup.prefetch(key(i));
        ASSERT_EQ(lookup.find(key(i)), std::optional<bool>(i % 3 == 0)) << key(i);
    }
    EXPECT_EQ(lookup.find(key(kKeys)), std::nullopt);
    EXPECT_EQ(lookup.find("2000000001"), std::nullopt);
}

}  // namespace
