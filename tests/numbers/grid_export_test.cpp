/*
 * Tests ExportGridToExcel, which writes a forms::Grid to a workbook file and reports the outcome
 * in one host message. Grids come from makeGrid and are read back with the test Workbook reader.
 * Each test counts the regular files in its folder to show that no temporary is left. The failure
 * tests check that the old file survives a bad path, an oversized cell, a kill at each file step
 * through killedAtFileStep followed by finishInterruptedWrites, and a full disk. The full disk is
 * simulated in a forked child under RLIMIT_FSIZE, whose messages come back over a pipe.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <regex>

#include "numbers/grid_export.h"
#include "platform/files.h"
#include "platform/workbook.h"
#include "scripted_host.h"
#include "stopped_writes.h"
#include "temp_folder.h"
#include "workbook_reader.h"

using namespace numbers;
using testing_support::Workbook;

namespace {

// Subfolders do not count, only regular files.
int filesIn(const std::filesystem::path& dir) {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir)) n += e.is_regular_file();
    return n;
}

// The column count comes from the first row, and rows[r][c] is read unchecked, so every row needs
// at least as many cells as the first.
forms::Grid makeGrid(const std::vector<std::vector<std::string>>& rows) {
    forms::Grid g("MSFV5", -1);
    g.setRows(static_cast<int>(rows.size()));
    g.setCols(static_cast<int>(rows.empty() ? 0 : rows[0].size()));
    for (int r = 0; r < g.rows(); ++r)
        for (int c = 0; c < g.cols(); ++c) g.setText(r, c, rows[r][c]);
    return g;
}

// The message texts and icons that an export shows in a child process whose files may not grow
// past limitBytes, as a full disk stops them.
std::vector<std::pair<forms::Icon, std::string>> exportUnderFileSizeLimit(const std::filesystem::path& path,
                                                                          const forms::Grid& grid, rlim_t limitBytes) {
    int out[2];
    if (::pipe(out) != 0) return {};
    // The file size limit and the SIGXFSZ setting must apply only to the forked child, so the test
    // process itself can still write freely.
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(out[0]);
        ::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending the process
        // The soft and hard limits are both limitBytes, so the child cannot raise its limit again.
        const rlimit limit{limitBytes, limitBytes};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        testing_support::ScriptedHost host;
        ExportGridToExcel(host, path.string(), grid);
        // Each message becomes one digit for its icon, then its text, then a NUL, which is the
        // record the parent splits on below.
        std::string report;
        for (const auto& m : host.messages) {
            report += static_cast<char>('0' + static_cast<int>(m.icon));
            report += m.text;
            report += '\0';
        }
        (void)!::write(out[1], report.data(), report.size());
        ::_exit(0);
    }
    ::close(out[1]);
    // The read loop ends at end-of-file, which comes only because the parent closed its own write
    // end above and the child's copy closes when it exits.
    std::string report;
    char buf[4096];
    for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;) report.append(buf, static_cast<std::size_t>(n));
    ::close(out[0]);
    ::waitpid(pid, nullptr, 0);
    std::vector<std::pair<forms::Icon, std::string>> messages;
    // Example: for a report of "3abc\0", end is 4, the icon comes from report[0] and the text is
    // substr(1, 3), which is "abc". The scan stops when no NUL is left.
    for (std::size_t at = 0, end; (end = report.find('\0', at)) != std::string::npos; at = end + 1)
        messages.emplace_back(static_cast<forms::Icon>(report[at] - '0'), report.substr(at + 1, end - at - 1));
    return messages;
}

}  // namespace

TEST(ExportGridToExcel, WritesHeaderAndShownRowsAsText) {
    TempFolder dir;
    // The cells hold a formula-like text, an empty cell, leading zeros, a trailing blank, markup
    // characters and control characters, all of which must come back unchanged.
    forms::Grid grid = makeGrid({{"期号", "开奖号", "=A1", ""},
                                 {"2024001", "007", "=1+1", "<a&b>"},
                                 {"skipped", "100", "twips", "x"},
                                 {"2024003", "010 ", "行\r\n二\t\x01", " 1.50"},
                                 {"hidden", "0", "twips", "x"}});
    // A row is exported only when it is higher than 100 twips, so rows 2 and 4 are dropped and row
    // 3 is kept. Column 3 has width 0 but still appears in every exported row.
    grid.setRowHeight(2, 100);
    grid.setRowHeight(3, 101);
    grid.setRowHeight(4, 0);
    grid.setColWidth(3, 0);
    testing_support::ScriptedHost host;
    const auto path = dir / "kill.xlsx";

    ExportGridToExcel(host, path.string(), grid);

    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "输出成功");
    EXPECT_EQ(host.messages[0].icon, forms::Icon::Information);
    Workbook wb(path);
    EXPECT_EQ(wb.sheetNames, std::vector<std::string>{"三码组选软件"});
    ASSERT_EQ(wb.rows.size(), 3u) << "rows of 100 twips or less leave no gap";
    EXPECT_EQ(wb.texts(1), (std::vector<std::string>{"期号", "开奖号", "=A1", ""}));
    EXPECT_EQ(wb.texts(2), (std::vector<std::string>{"2024001", "007", "=1+1", "<a&b>"}));
    EXPECT_EQ(wb.texts(3), (std::vector<std::string>{"2024003", "010 ", "行\r\n二\t\x01", " 1.50"}));
    // The header is filled and has no text format. Body cells carry the text format and store
    // non-empty values as text, which keeps "007" from turning into 7.
    for (const auto& c : wb.rows.at(1)) {
        EXPECT_TRUE(c.filled) << c.text;
        EXPECT_FALSE(c.textFormat) << "the header is written plain: " << c.text;
    }
    for (int r : {2, 3}) {
        for (const auto& c : wb.rows.at(r)) {
            EXPECT_FALSE(c.filled) << c.text;
            EXPECT_TRUE(c.textFormat) << c.text;
            if (!c.text.empty()) {
                EXPECT_TRUE(c.isText) << c.text;
            }
        }
    }
    // Skipping a row while exporting does not change the grid.
    EXPECT_EQ(grid.text(2, 0), "skipped");
    EXPECT_EQ(filesIn(dir.path), 1) << "no temporary file stays behind";
}

TEST(ExportGridToExcel, HeaderOnlyGridReplacingAnOldFile) {
    TempFolder dir;
    const auto path = dir / "old.xlsx";
    platform::writeFileAtomic(path, "old file");
    testing_support::ScriptedHost host;

    // The old file at the target is not a workbook, and it is replaced anyway.
    ExportGridToExcel(host, path.string(), makeGrid({{"期号", "开奖号"}}));

    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"输出成功"});
    Workbook wb(path);
    ASSERT_EQ(wb.rows.size(), 1u);
    EXPECT_EQ(wb.texts(1), (std::vector<std::string>{"期号", "开奖号"}));
    EXPECT_EQ(filesIn(dir.path), 1);
}

TEST(ExportGridToExcel, FailureReportsAndKeepsTheOldFile) {
    TempFolder dir;
    const auto path = dir / "old.xlsx";
    platform::writeFileAtomic(path, "old file");
    struct Case {
        std::filesystem::path path;
        forms::Grid grid;
    };
    for (auto& c :
         std::vector<Case>{{path, makeGrid({{"h"}, {std::string(40000, '1')}})},  // longer than a cell can hold
                           {dir / "no-folder" / "x.xlsx", makeGrid({{"h"}, {"1"}})}}) {
        testing_support::ScriptedHost host;
        ExportGridToExcel(host, c.path.string(), c.grid);
        ASSERT_EQ(host.messages.size(), 1u);
        // The text, two line breaks, the error number, ":", its description and one blank.
        EXPECT_TRUE(std::regex_match(host.messages[0].text, std::regex("未知错误！ \r\n\r\n-?\\d+:[^\r\n]+ ")))
            << host.messages[0].text;
        EXPECT_EQ(host.messages[0].icon, forms::Icon::Exclamation);
    }
    // After both failures the old file is unchanged and no folder was created.
    EXPECT_EQ(platform::readFileOrEmpty(path), "old file");
    EXPECT_EQ(filesIn(dir.path), 1);
    EXPECT_FALSE(std::filesystem::exists(dir / "no-folder"));
}

TEST(ExportGridToExcel, StoppedAtAnyPointLeavesTheOldFileAndOnlyTemporariesTheCleanUpKnows) {
    TempFolder dir;
    const auto path = dir / "old.xlsx";
    const forms::Grid grid = makeGrid({{"期号", "开奖号"}, {"2024001", "007"}, {"2024002", "123"}});
    // The folder after a stopped export: the old file, and nothing the clean-up leaves standing.
    auto expectOnlyTheOldFile = [&] {
        EXPECT_EQ(platform::readFileOrEmpty(path), "old file");
        // The clean-up runs before counting, so temporaries it finishes or removes do not count;
        // any other file left over does.
        platform::finishInterruptedWrites(dir.path);
        EXPECT_EQ(filesIn(dir.path), 1);
    };

    int kills = 0;
    bool killed = true;
    // Each pass restores the old file and then kills the export before file step number step. The
    // loop ends with the first step the export never reaches, and the bound of 100 keeps it from
    // running forever.
    for (int step = 0; killed; ++step) {
        SCOPED_TRACE("killed before file step " + std::to_string(step));
        ASSERT_LT(step, 100) << "the export never ran to its end";
        ASSERT_TRUE(platform::writeFileAtomic(path, "old file"));
        killed = testing_support::killedAtFileStep(step, [&] {
            testing_support::ScriptedHost host;
            ExportGridToExcel(host, path.string(), grid);
        });
        if (!killed) break;
        ++kills;
        expectOnlyTheOldFile();
    }
    // More than two kills shows the export passes through several file steps.
    EXPECT_GT(kills, 2) << "the export goes through the file steps of the program's writes";
    // The last pass ran to its end, so its workbook must be complete down to row 3.
    EXPECT_EQ(Workbook(path).texts(3), (std::vector<std::string>{"2024002", "123"})) << "the export that ran through";

    // Killed while the library writes the rows.
    SCOPED_TRACE("killed in the middle of the rows");
    ASSERT_TRUE(platform::writeFileAtomic(path, "old file"));
    // The cell callback kills the process while row 50 of 100 is being written, a point inside the
    // library that no file step of the program marks.
    platform::TextSheet sheet{"sheet", 0xFFFF99, 100, 2, [](std::size_t r, int, std::string& out) {
                                  if (r == 50) ::kill(::getpid(), SIGKILL);
                                  out = "cell";
                              }};
    // Step 1000 lies beyond any step the write reaches, so the kill can come only from the
    // callback.
    EXPECT_TRUE(testing_support::killedAtFileStep(1000, [&] { platform::writeTextWorkbook(path, sheet); }));
    expectOnlyTheOldFile();
}

// The library keeps the sheet's rows and the workbook's parts in temporary files and does not tell
// when a write to them fails; a full disk must not leave a cut workbook in place of the old file.
TEST(ExportGridToExcel, WritesCutShortByAFullDiskReportAndKeepTheOldFile) {
    // 20,000 rows of nine columns give enough data to pass each of the file size limits below.
    std::vector<std::vector<std::string>> cells{
        {"期号", "开奖号", "方法1", "方法2", "方法3", "方法4", "方法5", "方法6", "方法7"}};
    for (int r = 1; r < 20'000; ++r) {
        cells.push_back({std::to_string(2'000'000 + r), std::to_string(r % 1000)});
        for (int c = 2; c < 9; ++c) cells.back().push_back(std::to_string((r + c) % 7));
    }
    const forms::Grid grid = makeGrid(cells);
    // The exact message expected when a write fails with EFBIG: the fixed text, two line breaks,
    // the number, a colon, the system description and a blank.
    const std::string fileTooLarge = "未知错误！ \r\n\r\n" + std::to_string(EFBIG) + ":" + std::strerror(EFBIG) + " ";
    struct Case {
        const char* what;
        rlim_t limit;
        bool libraryTells;  // the workbook file itself cannot grow, and the library reports that
    };
    // 1 << 20 bytes lets the theme part through but cuts the sheet's rows, 6 << 10 cuts the theme
    // part too, and 600 cuts the workbook file itself. Only in that last case does the library
    // report the error, so its message text is not checked exactly.
    for (const Case& c : {Case{"the sheet's rows cut", 1 << 20, false}, Case{"the theme part cut too", 6 << 10, false},
                          Case{"the workbook file cut", 600, true}}) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        const auto path = dir / "old.xlsx";
        ASSERT_TRUE(platform::writeFileAtomic(path, "old file"));

        const auto messages = exportUnderFileSizeLimit(path, grid, c.limit);

        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].first, forms::Icon::Exclamation);
        EXPECT_TRUE(std::regex_match(messages[0].second, std::regex("未知错误！ \r\n\r\n-?\\d+:[^\r\n]+ ")))
            << messages[0].second;
        if (!c.libraryTells) {
            EXPECT_EQ(messages[0].second, fileTooLarge) << "the error of the failed write";
        }
        // A cut workbook must never replace the old file, whichever write stopped.
        EXPECT_TRUE(platform::readFileOrEmpty(path) == "old file") << "the old file was replaced";
        EXPECT_EQ(filesIn(dir.path), 1) << "no temporary file stays behind";
    }
}
