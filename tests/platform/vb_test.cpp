/*
 * Checks the platform layer's number conversions, text encoding and file helpers against fixed
 * tables of cases. Val reads the leading number of a string. NumberText, Str and PrintedNumber
 * turn doubles back into text. RoundHalfEvenInt and WholePart turn doubles into integers, and
 * infinities, NaN and out-of-range values give zero. The file tests work in temporary folders
 * named by the process id and remove them at the end, and the group-write test stops a write step
 * by step through killedAtFileStep before running finishInterruptedWrites. Tests that change the
 * umask or environment variables put the old values back before they end.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <map>
#include <set>

#include "platform/files.h"
#include "platform/gbk.h"
#include "platform/vb.h"
#include "stopped_writes.h"

using namespace platform;

// Val skips spaces, tabs and newlines even between digits, so "1 2" gives 12. It reads a sign, a
// decimal point and an exponent marked by e or D, and takes &H and &O prefixes as hexadecimal and
// octal. It stops at the first character that fits none of these and gives 0 when nothing numeric
// leads. A bare "1e" keeps its 1, and a leading zero as in "058" is not octal.
TEST(Val, LeadingNumber) {
    struct Case {
        const char* in;
        double out;
    };
    for (auto c : std::vector<Case>{{"", 0},
                                    {"abc", 0},
                                    {"  12ab", 12},
                                    {"1 2", 12},
                                    {"-3.5x", -3.5},
                                    {".5", .5},
                                    {"1e2", 100},
                                    {"1D2", 100},
                                    {"1e", 1},
                                    {"&H1F", 31},
                                    {"&O17", 15},
                                    {"\t\n7", 7},
                                    {"058", 58},
                                    {"+4", 4}}) {
        EXPECT_DOUBLE_EQ(Val(c.in), c.out) << c.in;
    }
}

// A number past a double's range (1D999, 1e400) gives 0 rather than infinity. So does a hex or
// octal number past a signed 64-bit integer: &H8000000000000000 is one more than
// &H7FFFFFFFFFFFFFFF, the largest value that still reads. -1D300 shows that a large value within
// the double's range still reads whole.
TEST(Val, NumbersNoDoubleOrIntegerHoldsReadAsNone) {
    struct Case {
        const char* in;
        double out;
    };
    for (auto c : std::vector<Case>{{"1D999", 0},
                                    {"-1D999", 0},
                                    {"1e400x", 0},
                                    {"&HFFFFFFFFFFFFFFFFF", 0},
                                    {"&H8000000000000000", 0},
                                    {"&O1000000000000000000000", 0},
                                    {"&H7FFFFFFFFFFFFFFF", 9223372036854775807.0},
                                    {"-1D300", -1e300}}) {
        EXPECT_DOUBLE_EQ(Val(c.in), c.out) << c.in;
    }
}

// NumberText writes at most fifteen significant digits, never an exponent and no zero before the
// point. 1/3 gives fifteen threes, 1e20 is written out in full and 1e-7 as .0000001. For 4.6 and
// 12.1, rounding to fifteen digits hides the binary error of their doubles.
TEST(NumberText, PlainDigitsFifteenSignificant) {
    struct Case {
        double in;
        const char* out;
    };
    for (auto c : std::vector<Case>{{0, "0"},
                                    {1, "1"},
                                    {-1, "-1"},
                                    {0.555, ".555"},
                                    {-0.5, "-.5"},
                                    {2.00001, "2.00001"},
                                    {1.0 / 3, ".333333333333333"},
                                    {2.5, "2.5"},
                                    {1e20, "100000000000000000000"},
                                    {1e-7, ".0000001"},
                                    {1001, "1001"},
                                    {4.6, "4.6"},
                                    {12.1, "12.1"}}) {
        EXPECT_EQ(NumberText(c.in), c.out) << c.in;
    }
    // Infinities and NaN have no digits to write and come out as 0.
    for (double v : {HUGE_VAL, -HUGE_VAL, std::nan("")}) EXPECT_EQ(NumberText(v), "0") << v;
    // Str puts a space before a non-negative number where a negative one has its minus sign, and
    // PrintedNumber also adds a trailing space.
    EXPECT_EQ(Str(1001), " 1001");
    EXPECT_EQ(Str(-2), "-2");
    EXPECT_EQ(PrintedNumber(1), " 1 ");
}

// Exact halves go to the even neighbour, so 2.5 and 12.5 round down while 3.5 and 37.5 round up,
// and -2.5 gives -2. Anything past a half, as 2.51, rounds to nearest.
TEST(RoundHalfEven, HalvesGoToEven) {
    EXPECT_EQ(RoundHalfEvenInt(2.5), 2);
    EXPECT_EQ(RoundHalfEvenInt(3.5), 4);
    EXPECT_EQ(RoundHalfEvenInt(-2.5), -2);
    EXPECT_EQ(RoundHalfEvenInt(2.51), 3);
    EXPECT_EQ(RoundHalfEvenInt(100.0 / 3), 33);
    EXPECT_EQ(RoundHalfEvenInt(37.5), 38);
    EXPECT_EQ(RoundHalfEvenInt(12.5), 12);
    // Values with no 64-bit integer to round to give 0 from both functions: infinities, NaN,
    // ±1e300, and 9223372036854775808.0, which is 2 to the 63rd, one past the largest signed
    // value.
    for (double v : {HUGE_VAL, -HUGE_VAL, std::nan(""), 1e300, -1e300, 9223372036854775808.0}) {
        EXPECT_EQ(RoundHalfEvenInt(v), 0) << v;
        EXPECT_EQ(WholePart(v), 0) << v;
    }
    // WholePart drops the fraction toward zero, so -2.9 gives -2, not -3.
    EXPECT_EQ(WholePart(-2.9), -2);
}

// The encoded string must match these bytes one for one: the three ASCII characters stay as they
// are and each of the seven others takes two bytes, 17 in all. fromGbk must then give the original
// text back.
TEST(Gbk, MarkerBytes) {
    std::string g = toGbk("9.0开始从这里开始");
    const unsigned char want[] = {0x39, 0x2E, 0x30, 0xBF, 0xAA, 0xCA, 0xBC, 0xB4, 0xD3,
                                  0xD5, 0xE2, 0xC0, 0xEF, 0xBF, 0xAA, 0xCA, 0xBC};
    ASSERT_EQ(g.size(), sizeof want);
    for (size_t i = 0; i < g.size(); ++i) EXPECT_EQ(static_cast<unsigned char>(g[i]), want[i]) << i;
    EXPECT_EQ(fromGbk(g), "9.0开始从这里开始");
}

// Writing a.txt twice must leave the second content, and a write into a missing folder must fail.
// Finding exactly one entry afterwards shows that the replacement left no temporary file beside
// a.txt.
TEST(Files, AtomicWriteReplacesAndPlainNames) {
    auto dir = std::filesystem::temp_directory_path() / ("ferno_files_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(writeFileAtomic(dir / "a.txt", "one"));
    ASSERT_TRUE(writeFileAtomic(dir / "a.txt", "two"));
    EXPECT_EQ(readFileOrEmpty(dir / "a.txt"), "two");
    EXPECT_FALSE(writeFileAtomic(dir / "missing" / "a.txt", "x"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
    std::filesystem::remove_all(dir);
    // isPlainName accepts only a bare file name and refuses an empty name, . and .., and any name
    // with a slash, backslash or drive colon. isWebAddress refuses a file scheme and an http
    // address with no host.
    EXPECT_TRUE(isPlainName("SET3DV90"));
    for (const char* bad : {"", ".", "..", "a/b", "a\\b", "C:x"}) EXPECT_FALSE(isPlainName(bad)) << bad;
    EXPECT_TRUE(isWebAddress("https://x.invalid/a"));
    EXPECT_FALSE(isWebAddress("file:///etc/passwd"));
    EXPECT_FALSE(isWebAddress("http://"));
}

// killedAtFileStep stops the group write before its step-th file step and returns whether it
// stopped it. The loop raises step until the write runs through, with at most 100 steps. After
// each stop, finishInterruptedWrites must leave a, b and c either all old, with c absent, or all
// new.
TEST(Files, GroupStoppedAtAnyStepIsFinishedOrUndoneAndOtherFilesStay) {
    auto dir = std::filesystem::temp_directory_path() / ("ferno_group_" + std::to_string(::getpid()));
    // These names look like hidden and temporary files but belong to no write, so recovery must
    // leave their bytes as they were.
    const std::map<std::string, std::string> others = {{".hidden", "h"}, {"x.tmp", "t"}, {".a.tmp-1", "short"}};
    bool killed = true;
    std::set<std::string> outcomes;
    for (int step = 0; killed; ++step) {
        SCOPED_TRACE("stopped before step " + std::to_string(step));
        ASSERT_LT(step, 100);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        for (const auto& [name, bytes] : others) ASSERT_TRUE(writeFileAtomic(dir / name, bytes));
        ASSERT_TRUE(writeFileAtomic(dir / "a", "old a"));
        ASSERT_TRUE(writeFileAtomic(dir / "b", "old b"));
        // killed turns false at the first step the write gets through, which ends the loop after
        // that step's checks.
        killed = testing_support::killedAtFileStep(step, [&] {
            writeFilesTogether(dir, {{"a", "new a"}, {"b", "new b"}, {"c", "new c"}});
        });
        finishInterruptedWrites(dir);
        std::map<std::string, std::string> files;
        for (auto& e : std::filesystem::directory_iterator(dir))
            files[e.path().filename().string()] = readFileOrEmpty(e.path());
        // operator[] inserts an empty c when c was never made, so the undone outcome reads "old
        // a|old b|". The size check therefore counts a, b and c either way, and any extra entry is
        // a leftover file.
        std::string pair = files["a"] + "|" + files["b"] + "|" + files["c"];
        EXPECT_TRUE(pair == "old a|old b|" || pair == "new a|new b|new c") << pair;
        outcomes.insert(pair);
        for (const auto& [name, bytes] : others) EXPECT_EQ(files[name], bytes) << name;
        EXPECT_EQ(files.size(), others.size() + 3);
    }
    // Both outcomes must occur: early stops undo the group and late ones finish it.
    EXPECT_EQ(outcomes.size(), 2u);
    std::filesystem::remove_all(dir);
}

TEST(Files, GroupUnderANameOfTheProgramsOwnWritesReplacesNothing) {
    // A file named as another's staged file would be renamed over it, and then over its target;
    // one named as a temporary, the note or the lock would be taken by the program's own steps.
    namespace fs = std::filesystem;
    auto dir = fs::temp_directory_path() / ("ferno_group_names_" + std::to_string(::getpid()));
    // Each group holds one name the program uses for its own steps, placed first or second.
    // writeFilesTogether must refuse the whole group before it touches anything, so only a with
    // "old" remains.
    const std::vector<std::vector<NamedBytes>> groups = {
        {{".a.staged", "raw"}, {"a", "checked"}},
        {{"a", "checked"}, {".a.staged", "raw"}},
        {{"a", "new"}, {".b.staged", "x"}},
        {{"a", "new"}, {".a.tmp-Ab12Cd", "x"}},
        {{"a", "new"}, {".replace-together", "a\n"}},
        {{"a", "new"}, {".lock", "x"}},
    };
    for (const auto& group : groups) {
        SCOPED_TRACE(group[0].name + " " + group[1].name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        ASSERT_TRUE(writeFileAtomic(dir / "a", "old"));
        EXPECT_FALSE(writeFilesTogether(dir, group));
        std::map<std::string, std::string> files;
        for (auto& e : fs::directory_iterator(dir)) files[e.path().filename().string()] = readFileOrEmpty(e.path());
        EXPECT_EQ(files, (std::map<std::string, std::string>{{"a", "old"}}));
    }
    fs::remove_all(dir);
}

// A replaced file keeps its own mode whatever the umask, while a new file gets 0666 less the
// umask: 077 gives 0600, 022 gives 0644 and 002 gives 0664. The group write follows the same
// rules.
TEST(Files, ReplacementKeepsTheFilesModeAndANewFileFollowsTheUmask) {
    namespace fs = std::filesystem;
    auto dir = fs::temp_directory_path() / ("ferno_modes_" + std::to_string(::getpid()));
    struct Case {
        const char* what;
        mode_t umask;
        int existing;  // the mode of the file replaced; -1: no file
        bool together;
        int expected;
    };
    // The process's umask is kept and restored at the end. 022 is in force while each case is set
    // up, so the case's umask holds only during the write.
    const mode_t kept = ::umask(022);
    for (const Case& c : std::vector<Case>{
             {"a new file under umask 077", 077, -1, false, 0600},
             {"a new file under umask 022", 022, -1, false, 0644},
             {"a new file under umask 002", 002, -1, false, 0664},
             {"a private file under umask 022", 022, 0600, false, 0600},
             {"a group-readable file under umask 077", 077, 0640, false, 0640},
             {"a new file of a group under umask 077", 077, -1, true, 0600},
             {"a private file of a group under umask 022", 022, 0600, true, 0600},
         }) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        if (c.existing >= 0) {
            ASSERT_TRUE(writeFileAtomic(dir / "a", "old"));
            fs::permissions(dir / "a", static_cast<fs::perms>(c.existing));
        }
        ::umask(c.umask);
        const bool written =
            c.together ? writeFilesTogether(dir, {{"a", "new"}, {"b", "other"}}) : writeFileAtomic(dir / "a", "new");
        ::umask(022);
        ASSERT_TRUE(written);
        EXPECT_EQ(readFileOrEmpty(dir / "a"), "new");
        EXPECT_EQ(static_cast<int>(fs::status(dir / "a").permissions() & fs::perms::all), c.expected);
    }
    ::umask(kept);
    fs::remove_all(dir);
}

// dataHome uses XDG_DATA_HOME only when it is set to an absolute path. When it is unset, empty or
// relative, dataHome falls back to HOME followed by .local/share.
TEST(Files, DataHomeFollowsXdgDataHome) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    // The old values are copied into strings before setenv can change what getenv returned. They
    // are restored at the end, and a variable that was unset is unset again.
    const std::string keepXdg = oldXdg ? oldXdg : "", keepHome = oldHome ? oldHome : "";
    setenv("HOME", "/home/player", 1);
    struct Case {
        const char* xdg;
        const char* home;
    };
    for (auto c : std::vector<Case>{{"/tmp/xdg", "/tmp/xdg"},
                                    {nullptr, "/home/player/.local/share"},
                                    {"", "/home/player/.local/share"},
                                    {"relative/dir", "/home/player/.local/share"}}) {
        if (c.xdg)
            setenv("XDG_DATA_HOME", c.xdg, 1);
        else
            unsetenv("XDG_DATA_HOME");
        EXPECT_EQ(dataHome(), std::filesystem::path(c.home)) << (c.xdg ? c.xdg : "(unset)");
    }
    if (oldXdg)
        setenv("XDG_DATA_HOME", keepXdg.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    if (oldHome)
        setenv("HOME", keepHome.c_str(), 1);
    else
        unsetenv("HOME");
}
