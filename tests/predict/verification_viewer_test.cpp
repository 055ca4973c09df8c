// The verification viewer: the file's layouts per game, the colouring, the question of how many
// recent issues, malformed rows, and the controls that every way out enables again.
#include "predict/verification_viewer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/form1.h"
#include "app/program.h"
#include "data/settings.h"
#include "platform/gbk.h"
#include "scripted_host.h"
#include "temp_folder.h"

using forms::Colour;
using forms::Grid;
using forms::rgb;

namespace {

// The colours the tests expect: green behind a filter hit and blue behind the best result, each
// with white bold text. The error count gets white bold text on the grid's plain background.
constexpr Colour kGreen = rgb(0, 175, 0);
constexpr Colour kBlue = rgb(0, 175, 255);
constexpr Colour kWhite = rgb(255, 255, 255);
// Every input box the load opens must carry exactly this prompt. RecordingHost checks it on each
// call, so a changed prompt fails every test that loads.
constexpr const char* kPrompt = "请问读取最近多少期的验证数据,输入 0 则代表读取全部数据";

// Records the input box's title and default answer, and the state of the load's controls at the
// moment the person is asked.
struct RecordingHost : testing_support::ScriptedHost {
    // Runs inside the input box call, before the scripted answer is returned, so a test can look
    // at the controls while the load is still waiting on the person.
    std::function<void()> whileAsked;
    std::vector<std::pair<std::string, std::string>> asked;  // title, default answer
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& initial) override {
        EXPECT_EQ(prompt, kPrompt);
        asked.emplace_back(title, initial);
        if (whileAsked) whileAsked();
        // Hands back the queued answer, or nullopt for Cancel, so the scripted answer still drives
        // the load after it has been recorded.
        return ScriptedHost::inputBox(prompt, title, initial);
    }
};

// A 3D record of 36 characters: issue, number, base, ten filters, best result, error count.
std::string record3d(int k, const std::string& filters = "0102030405060708091*") {
    // For k from 0 to 999 the issue is seven characters. For example, k = 71 gives 2020071, which
    // matches the fixture's 4 year digits plus 3 issue digits.
    char issue[8];
    std::snprintf(issue, sizeof issue, "2020%03d", k);
    // The widths add up to 36: 7 for the issue, 3 for the number, 2 for the base, ten filters of 2
    // (20), and 2 each for the best result and the error count.
    return std::string(issue) + "123" + "OK" + filters + "B1" + "E0";
}

// The first line is a header that never becomes a row. Each record ends in CR LF, and the tail
// goes after the last one so a test can add empty lines.
std::string fileOf(const std::vector<std::string>& records, const std::string& tail = "") {
    std::string text = "header line of the verification file\r\n";
    for (const auto& r : records) text += r + "\r\n";
    return text + tail;
}

// Both ends are inclusive. records3d(1, 0) is empty, which gives a file with only its header.
std::vector<std::string> records3d(int from, int to) {
    std::vector<std::string> out;
    for (int k = from; k <= to; ++k) out.push_back(record3d(k));
    return out;
}

struct VerificationViewer : ::testing::Test {
    TempFolder folder;
    RecordingHost host;
    // The program folder points nowhere. The verification file is read from the session's data
    // folder, which the constructor points at the temporary folder.
    app::Program prog{host, "/nonexistent"};
    forms::Form& f = prog.form1;
    Grid& grid = app::verificationGrid(f);

    VerificationViewer() {
        prog.session.dataFolder = folder.path;
        // The 4 year digits plus the 3 issue digits give the 7-character issue that record3d
        // writes. A test that changes either sum gets no rows.
        prog.session.settings[data::kYearDigits] = "4";
        prog.session.settings[data::kIssueDigits] = "3";
        prog.session.settings[data::kVerificationFileName] = "check3dV70";
        predict::bindVerificationViewer(prog);
    }

    // Binary mode writes CR LF and GBK bytes unchanged, so the viewer sees exactly the bytes the
    // test built.
    void writeBytes(const std::string& bytes, const std::string& name = "check3dV70") {
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }
    // Loads with the given answer; true when the question was asked.
    bool load(std::optional<std::string> answer) {
        // The answer is queued before the click, so it is ready when the viewer opens its input
        // box.
        const std::size_t before = host.asked.size();
        host.answerInput(answer);
        f.click("Command561", 1);
        const bool asked = host.asked.size() > before;
        // When the load ends before asking, the queued answer would otherwise be taken by the next
        // load. It is used up here through the base class, so this call is neither recorded nor
        // prompt-checked.
        if (!asked) (void)host.ScriptedHost::inputBox(kPrompt, "", "0");  // use up the answer queued for nothing
        return asked;
    }
    // Starts at row 1 to leave out the caption row.
    std::vector<std::string> column(int c) const {
        std::vector<std::string> out;
        for (int r = 1; r < grid.rows(); ++r) out.push_back(grid.text(r, c));
        return out;
    }
    // All four controls must be enabled: the navigation bar, the load button Command561(1), and
    // both Command784 buttons.
    bool controlsEnabled() const {
        return app::navBar(f).enabled() && f.control("Command561", 1).enabled() &&
               f.control("Command784", 0).enabled() && f.control("Command784", 1).enabled();
    }
};

TEST_F(VerificationViewer, EachGameCutsTheRecordByItsIssueLength) {
    struct Case {
        const char* what;
        int kind;
        std::string record;
        std::vector<std::string> cells;
        double issueWidth;
    };
    // These fields split as the base "大1", ten two-character filters from "1*" to "FX", then "B1"
    // and "E0". Only the issue in front differs between the games.
    const std::string fields = "大11*2F3F4F5F6F7F8F9FFXB1E0";
    const std::vector<Case> cases = {
        {"3D",
         0,
         "2024001"
         "579" +
             fields,
         {"2024001", "579", "大1", "1*", "2F", "3F", "4F", "5F", "6F", "7F", "8F", "9F", "FX", "B1", "E0"},
         800},
        {"P3",
         1,
         "2024001"
         "579" +
             fields,
         {"2024001", "579", "大1", "1*", "2F", "3F", "4F", "5F", "6F", "7F", "8F", "9F", "FX", "B1", "E0"},
         800},
        {"SSL",
         2,
         "2024031523"
         "057" +
             fields,
         {"2024031523", "057", "大1", "1*", "2F", "3F", "4F", "5F", "6F", "7F", "8F", "9F", "FX", "B1", "E0"},
         1000},
        {"SSC",
         5,
         "20240315120"
         "908" +
             fields,
         {"20240315120", "908", "大1", "1*", "2F", "3F", "4F", "5F", "6F", "7F", "8F", "9F", "FX", "B1", "E0"},
         1100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prog.session.lotteryKind = c.kind;
        prog.session.settings[data::kYearDigits] = "";
        // With both settings empty, the issue length comes from the game: 7 for kinds 0 and 1, 10
        // for kind 2 and 11 for kind 5. The cells listed for each case are cut at those lengths.
        prog.session.settings[data::kIssueDigits] = "";  // both missing: the game's issue length serves
        // The text is encoded as GBK, so "大" takes two bytes in the file but one character in a
        // field. The text after the last field is not shown.
        writeBytes(platform::toGbk(fileOf({c.record + "ignored tail"})));
        ASSERT_TRUE(load("0"));
        ASSERT_EQ(grid.rows(), 2);
        ASSERT_EQ(grid.cols(), 15);
        for (int col = 0; col < 15; ++col) EXPECT_EQ(grid.text(1, col), c.cells[static_cast<std::size_t>(col)]) << col;
        // The issue column widens with the issue length: 800, 800, 1000 and 1100. The last case,
        // SSC, leaves 1100, which is what widths[0] checks below.
        EXPECT_EQ(grid.colWidth(0), c.issueWidth);
        EXPECT_EQ(host.messages.back().text, "读取完成");
        EXPECT_EQ(host.messages.back().icon, forms::Icon::Information);
    }
    const std::vector<std::string> captions = {"期号",  "开奖号", "大底",   "过滤1",    "过滤2",
                                               "过滤3", "过滤4",  "过滤5",  "过滤6",    "过滤7",
                                               "过滤8", "过滤9",  "过滤10", "最佳结果", "错误个数"};
    // The best result and the error count get width 0, so they stay in the grid but take no space
    // on screen.
    const std::vector<double> widths = {1100, 600, 500, 600, 600, 600, 600, 600, 600, 600, 600, 600, 600, 0, 0};
    for (int col = 0; col < 15; ++col) {
        EXPECT_EQ(grid.text(0, col), captions[static_cast<std::size_t>(col)]);
        EXPECT_EQ(grid.colWidth(col), widths[static_cast<std::size_t>(col)]) << col;
    }
    // Each of the four loads asked once, with an empty title and "0" as the default answer.
    EXPECT_EQ(host.asked, (std::vector<std::pair<std::string, std::string>>(4, {"", "0"})));
}

TEST_F(VerificationViewer, ColoursHitsBestResultAndErrorCount) {
    // Filters 1..10: a hit, "*", "注", empty (the line is short from there on).
    writeBytes(platform::toGbk(
        fileOf({"2020001123OK01**注x", "2020002123OK0102030405060708091*B1E0", "2020003123OK01020304050607080910B1"})));
    // An empty answer loads every record, just as "0" does.
    ASSERT_TRUE(load(""));
    ASSERT_EQ(grid.rows(), 4);
    // Row 1 ends after its third filter, "注x". Rows 2 and 3 hold "03" in that column.
    EXPECT_EQ(column(5), (std::vector<std::string>{"注x", "03", "03"}));
    struct Cell {
        const char* what;
        int r, c;
        bool styled;
        Colour back, fore;
    };
    // The plain background is taken from the grid, so unstyled cells are compared with whatever
    // default it uses.
    const Colour plain = grid.cellDefaultBack();
    const std::vector<Cell> cells = {
        {"a hit", 1, 3, true, kGreen, kWhite},
        {"a star", 1, 4, false, plain, 0},
        {"注", 1, 5, false, plain, 0},
        {"an empty filter field", 1, 6, false, plain, 0},
        {"best result, empty", 1, 13, true, kBlue, kWhite},
        {"error count, empty", 1, 14, false, plain, 0},
        {"the tenth filter's star", 2, 12, false, plain, 0},
        {"the tenth filter", 3, 12, true, kGreen, kWhite},
        {"best result", 2, 13, true, kBlue, kWhite},
        {"error count", 2, 14, true, plain, kWhite},
        {"issue", 2, 0, false, grid.fixedBack(), 0},
        {"number", 2, 1, false, plain, 0},
        {"base", 2, 2, false, plain, 0},
        {"error count, short line", 3, 14, false, plain, 0},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(grid.cellBold(c.r, c.c), c.styled);
        EXPECT_EQ(grid.cellBackColor(c.r, c.c), c.back);
        // An unstyled cell must have no style entry at all, not just default values in one.
        if (c.styled)
            EXPECT_EQ(grid.cellForeColor(c.r, c.c), c.fore);
        else
            EXPECT_FALSE(grid.hasCellStyle(c.r, c.c));
    }
}

TEST_F(VerificationViewer, FieldsCountCharactersOfTheDecodedLine) {
    // "注" is two bytes of the file and one character; an invalid byte decodes as one "?".
    const std::string gbk = platform::toGbk("2020001123注注注*") + "\xFF" + "9";
    writeBytes(platform::toGbk("header\r\n") + gbk + "\r\n");
    ASSERT_TRUE(load("0"));
    ASSERT_EQ(grid.rows(), 2);
    EXPECT_EQ(grid.text(1, 2), "注注");
    EXPECT_EQ(grid.text(1, 3), "注*");
    EXPECT_EQ(grid.text(1, 4), "?9");
    EXPECT_EQ(grid.text(1, 5), "");
    // The star keeps filter 1 plain, while "?9" counts as a hit and is bold.
    EXPECT_FALSE(grid.hasCellStyle(1, 3));
    EXPECT_TRUE(grid.cellBold(1, 4));

    // A line shorter than the issue length puts what it has into the first field and leaves the
    // remaining fields empty.
    EXPECT_EQ(predict::VerificationFields("12", 7)[0], "12");
    EXPECT_EQ(predict::VerificationFields("12", 7)[1], "");
}

TEST_F(VerificationViewer, TheAnswerChoosesTheMostRecentIssues) {
    struct Case {
        const char* what;
        std::optional<std::string> answer;
        int records;
        int first, last;  // the records shown, 0 for none
    };
    const std::vector<Case> cases = {
        {"0", "0", 100, 1, 100},        {"empty", "", 100, 1, 100},
        {"a text", "abc", 100, 1, 100}, {"Cancel", std::nullopt, 100, 1, 100},
        {"30", "30", 100, 71, 100},     {"30 and more", "30期", 100, 71, 100},
        {"30 of 20", "30", 20, 1, 20},  {"2.5", "2.5", 100, 98, 100},
        {"0.2", "0.2", 100, 100, 100},  {"-5", "-5", 100, 1, 100},
        {"header alone", "0", 0, 0, 0}, {"header alone, 30", "30", 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(fileOf(records3d(1, c.records)));
        ASSERT_TRUE(load(c.answer));
        // The row count is the record count plus the caption row. With no records (first = last =
        // 0) it is 1, the caption row alone.
        EXPECT_EQ(grid.rows(), c.last - c.first + 1 + (c.last ? 1 : 0));
        if (c.last) {
            EXPECT_EQ(grid.text(1, 0), record3d(c.first).substr(0, 7));
            EXPECT_EQ(grid.text(grid.rows() - 1, 0), record3d(c.last).substr(0, 7));
        }
        EXPECT_EQ(host.messages.back().text, "读取完成");
        EXPECT_TRUE(controlsEnabled());
    }
    // Every queued answer was taken, so each of the twelve loads asked exactly once.
    EXPECT_TRUE(host.allAnswersUsed());
}

TEST_F(VerificationViewer, MalformedRowsGoThemselvesBeforeTheRecentIssuesAreCounted) {
    std::vector<std::string> records = records3d(1, 100);
    records.insert(records.begin() + 50, "20200X");  // a malformed row in the middle
    writeBytes(fileOf(records, "\r\n\r\n"));         // and two empty lines at the end
    ASSERT_TRUE(load("30"));
    // If the two trailing empty lines counted among the 30, only 28 records (from 2020073) would
    // show. Dropping them first leaves 2020071 to 2020100.
    ASSERT_EQ(grid.rows(), 31);
    EXPECT_EQ(grid.text(1, 0), "2020071");
    EXPECT_EQ(grid.text(30, 0), "2020100");

    ASSERT_TRUE(load("0"));
    ASSERT_EQ(grid.rows(), 101);
    // Loading everything shows the 100 records in order, and the malformed row is gone.
    for (int r = 1; r <= 100; ++r) ASSERT_EQ(grid.text(r, 0), record3d(r).substr(0, 7)) << r;

    // Year and issue digits that do not add up to the issue's length leave no row.
    prog.session.settings[data::kIssueDigits] = "4";
    ASSERT_TRUE(load("0"));
    EXPECT_EQ(grid.rows(), 1);
    EXPECT_EQ(host.messages.back().text, "读取完成");
}

TEST_F(VerificationViewer, ASecondLoadStartsFromAnEmptyGrid) {
    writeBytes(fileOf(records3d(1, 50)));
    ASSERT_TRUE(load("0"));
    ASSERT_EQ(grid.rows(), 51);
    // Every record3d row has hit filters, so the first load styles far more cells than the 20 the
    // second load leaves.
    const std::size_t firstStyles = grid.styledCellCount();

    std::vector<std::string> misses;
    // Filters made only of stars give no hits, so the second load styles no filter cells.
    for (int k = 1; k <= 50; ++k) misses.push_back(record3d(k, "********************"));
    writeBytes(fileOf(misses));
    ASSERT_TRUE(load("10"));
    ASSERT_EQ(grid.rows(), 11);
    // The last 10 of 50 issues start at 2020041.
    EXPECT_EQ(grid.text(1, 0), "2020041");
    // Only the best result and the error count of the ten rows keep a style.
    EXPECT_EQ(grid.styledCellCount(), 20u);
    EXPECT_GT(firstStyles, 20u);
    for (int c = 3; c <= 12; ++c) EXPECT_FALSE(grid.hasCellStyle(1, c)) << c;
}

TEST_F(VerificationViewer, AFileThatCannotServeEndsSilentlyAndKeepsTheGrid) {
    writeBytes(fileOf(records3d(1, 3)));
    ASSERT_TRUE(load("0"));
    const std::size_t shown = host.messages.size();

    struct Case {
        const char* what;
        std::function<void()> prepare;
    };
    // The cases build on each other, since each prepare runs after the previous one. The lines
    // after the loop remove the folder and restore the name.
    const std::vector<Case> cases = {
        {"14 bytes", [&] { writeBytes("header\r\n202000"); }},
        {"empty", [&] { writeBytes(""); }},
        {"missing", [&] { std::filesystem::remove(folder / "check3dV70"); }},
        {"a folder of that name", [&] { std::filesystem::create_directory(folder / "check3dV70"); }},
        {"no name in the settings", [&] { prog.session.settings[data::kVerificationFileName] = ""; }},
        {"a name that is a path",
         [&] {
             writeBytes(fileOf(records3d(1, 9)), "other");
             // The name leads back into the same folder through "..", yet the load still ends
             // without asking.
             prog.session.settings[data::kVerificationFileName] = "../" + folder.path.filename().string() + "/other";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare();
        // Each case ends before the question: no message is shown, the three rows of the first
        // load stay, and the controls come back enabled.
        EXPECT_FALSE(load("0"));
        EXPECT_EQ(host.messages.size(), shown);
        EXPECT_EQ(grid.rows(), 4);
        EXPECT_EQ(grid.text(3, 0), "2020003");
        EXPECT_TRUE(controlsEnabled());
    }

    std::filesystem::remove(folder / "check3dV70");
    prog.session.settings[data::kVerificationFileName] = "check3dV70";
    // This file is one byte longer than the "14 bytes" case, and it loads one row.
    writeBytes("header\r\n2020001");  // 15 bytes: loaded
    EXPECT_TRUE(load("0"));
    EXPECT_EQ(grid.rows(), 2);
    EXPECT_EQ(grid.text(1, 0), "2020001");
}

TEST_F(VerificationViewer, TheLeftBarAndTheButtonsAreDisabledWhileTheLoadAsks) {
    writeBytes(fileOf(records3d(1, 3)));
    bool enabledWhileAsked = true;
    // The controls are read inside the input box, while the load is still running.
    host.whileAsked = [&] { enabledWhileAsked = controlsEnabled(); };
    ASSERT_TRUE(load(std::nullopt));
    EXPECT_FALSE(enabledWhileAsked);
    EXPECT_TRUE(controlsEnabled());

    // Command561(0) has no action.
    f.click("Command561", 0);
    // Clicking index 0 asks nothing, so the count stays at the 1 from the load above.
    EXPECT_EQ(host.asked.size(), 1u);
}

}  // namespace
