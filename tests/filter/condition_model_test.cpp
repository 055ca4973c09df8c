// The conditions that the literal-rule comparison does not reach (the digit-count family beyond the
// even digits, the sum-tail/span condition, the single-number condition, the banker groups, the
// pair-sum/difference line and the import's normalisation) against a small model written from
// their rules as words: texts searched as texts, lists walked three digits at a time.
#include <algorithm>
#include <random>

#include "filter/import_dialog.h"
#include "filter/pair_table.h"
#include "filter/tolerance.h"
#include "filter/tolerance_run.h"
#include "filter_fixture.h"
#include "forms/utf8.h"

using namespace filter_test;

namespace {

// ---- the model ----------------------------------------------------------------------------------

std::vector<std::string> groupsOf(const std::string& text) {
    // Only ASCII digit bytes survive, so separators and multibyte text vanish. For example, '12
    // 3,45x6' gives 123 and 456, and a rest of one or two digits is dropped.
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9') digits += c;
    std::vector<std::string> out;
    for (std::size_t i = 0; i + 3 <= digits.size(); i += 3) out.push_back(digits.substr(i, 3));
    return out;
}

// Group form is the digits sorted, so 321 and 213 both become 123.
std::string ascending(std::string n) {
    std::sort(n.begin(), n.end());
    return n;
}

// Re-encodes code points as UTF-8 so that a decoded slice can be compared with byte strings.
std::string encoded(const std::u32string& t) {
    std::string out;
    for (char32_t c : t) out += forms::utf8::encode(c);
    return out;
}

// Returns false for any repeated digit, so both 112 and the triple 555 belong on the group-3 side.
bool allDifferent(const std::string& n) { return n[0] != n[1] && n[0] != n[2] && n[1] != n[2]; }
bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
int digitValue(char c) { return c - '0'; }

// The value of one character of a range text: its digit, 0 for anything else.
int charValue(char32_t c) { return c >= U'0' && c <= U'9' ? static_cast<int>(c - U'0') : 0; }

// The six rewrites that turn a picker range into a hit range.
std::string hitRangeWording(std::string s) {
    // Replaces every occurrence of from, scanning left to right and resuming after each
    // replacement, so replaced text is never scanned again.
    auto replace = [&](const std::string& from, const std::string& to) {
        std::string out;
        for (std::size_t i = 0; i < s.size();) {
            if (s.compare(i, from.size(), from) == 0) {
                out += to;
                i += from.size();
            } else {
                out += s[i++];
            }
        }
        s = out;
    };
    // Worked through: '1,3,最少出1个,最多出2个' becomes '1,3,容错1个,最多出2个', then '1,3,容错1-2个', '1,3,容错1-2',
    // '1,3,最少出1-2' and '1,3,最少出1个,最多出2'. The closing '个' restores the starting text.
    replace("最少出", "容错");
    replace("个,最多出", "-");
    replace("个", "");
    replace("容错", "最少出");
    replace("-", "个,最多出");
    if (contains(s, "最多")) s += "个";
    return s;
}

// A hit range as entries 0 and 6 read it: without "最少" the lowest is 0, without "最多" there is
// no upper bound.
struct HitRange {
    bool has = false;
    std::string valuePart;
    long a = 0, b = 0;
    bool open = false;
    // When open is set, only the lower bound a is checked.
    bool holds(long n) const { return a <= n && (open || n <= b); }
};

HitRange hitRangeOf(const std::string& text) {
    HitRange r;
    // Searching the decoded text makes each Chinese character one position. Without any '最',
    // substr to npos keeps the whole text as the value part.
    const std::u32string t = forms::utf8::decode(text);
    const std::size_t most = t.find(U'最');
    r.has = most != std::u32string::npos;
    r.valuePart = encoded(t.substr(0, most));
    if (!r.has) return r;
    auto after = [&](const std::u32string& word, long& out) {
        std::size_t at = t.find(word);
        if (at == std::u32string::npos) return false;
        // Digits are read from up to four characters starting three past the word, which skips
        // '最少' or '最多' and the next character. Non-digits in that window are skipped rather than
        // ending the number, so '最少出12个' gives 12.
        for (std::size_t i = at + 3; i < at + 7 && i < t.size(); ++i)
            if (t[i] >= U'0' && t[i] <= U'9') out = out * 10 + (t[i] - U'0');
        return true;
    };
    after(U"最少", r.a);
    // A missing '最少' leaves a at 0, and only a missing '最多' makes the range open.
    r.open = !after(U"最多", r.b);
    return r;
}

// The banker condition with "保留" selected: the numbers of both lists, as they stand, that it keeps.
std::string bankerKeeps(const std::string& line, const std::string& l6, const std::string& l3) {
    // The six list is walked first, then the three list, with numbers as they stand. For example,
    // the value part '135  ' with range 2 to 3 keeps 136 (which holds 1 and 3) and drops 146
    // (which holds only 1).
    const HitRange r = hitRangeOf(line);
    std::string out;
    auto pass = [&](const std::string& list) {
        for (const std::string& n : groupsOf(list)) {
            long count = 0;
            // Each digit character of the value part adds one when the number holds it, so a digit
            // listed twice counts twice.
            for (char c : r.valuePart)
                if (c >= '0' && c <= '9' && contains(n, std::string(1, c))) ++count;
            // Without any '最', a single hit is enough.
            if (r.has ? r.holds(count) : count >= 1) out += n + " ";
        }
    };
    pass(l6);
    pass(l3);
    return out;
}

// The single-number condition: the normalised value and the two new lists.
struct SingleResult {
    std::string value, six, three;
};

SingleResult singleNumbers(const std::string& valueText, bool add, const std::string& l6, const std::string& l3) {
    SingleResult r;
    // The value becomes its three-digit groups in group form, each followed by a space, and a
    // short rest is ignored.
    for (const std::string& g : groupsOf(valueText)) r.value += ascending(g) + " ";
    if (!add) {
        // Delete mode removes a number when its group form occurs in the value. Each group there
        // ends in a space, so a three-digit search cannot straddle two groups. The survivors are
        // written in group form.
        for (const std::string& n : groupsOf(l6))
            if (!contains(r.value, ascending(n))) r.six += ascending(n) + " ";
        for (const std::string& n : groupsOf(l3))
            if (!contains(r.value, ascending(n))) r.three += ascending(n) + " ";
        return r;
    }
    // Add mode rewrites both lists in group form, keeping their own repeats. It then appends each
    // value group to the side chosen by allDifferent, unless that side already holds it.
    for (const std::string& n : groupsOf(l6)) r.six += ascending(n) + " ";
    for (const std::string& n : groupsOf(l3)) r.three += ascending(n) + " ";
    for (const std::string& g : groupsOf(r.value)) {
        std::string& side = allDifferent(g) ? r.six : r.three;
        if (!contains(side, g)) side += g + " ";
    }
    return r;
}

// ---- random inputs --------------------------------------------------------------------------------

std::string pick(std::mt19937& rng, const std::vector<std::string>& pieces, int maxPieces) {
    std::string s;
    // n runs from 0 to maxPieces, so the result may be empty.
    int n = static_cast<int>(rng() % static_cast<unsigned>(maxPieces + 1));
    for (int i = 0; i < n; ++i) s += pieces[rng() % pieces.size()];
    return s;
}

// Numbers as a person's lists can hold them: unsorted, repeated, triples, odd separators, now and
// then a short rest.
std::string randomList(std::mt19937& rng) {
    // A list holds up to 13 numbers. Each digit is drawn from 0 to 9, or one time in three from 0
    // to 3, which makes repeats and triples likelier. The space is left out one time in five, and
    // one list in eight ends in a stray digit.
    std::string s;
    int n = static_cast<int>(rng() % 14);
    for (int i = 0; i < n; ++i) {
        for (int k = 0; k < 3; ++k) s += static_cast<char>('0' + rng() % (rng() % 3 ? 10 : 4));
        s += rng() % 5 ? " " : "";
    }
    if (rng() % 8 == 0) s += static_cast<char>('0' + rng() % 10);
    return s;
}

const std::vector<std::string> kDigits = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

struct ConditionModel : FilterPage {
    // Inside a tolerance run the lists are read back as the pass wrote them, not re-sorted.
    void runSilently(int index) {
        filter::RunFlag tolerance(state->run.toleranceRunActive);
        filter::ApplyCondition(f, prog.session.undo, state->run, index);
    }
};

// Entries 4, 5 and 11 keep or drop a number by how many of its three digits lie in their class.
// The range comes from the first and last character of the combo text.
TEST_F(ConditionModel, DigitCountConditionsCountTheDigitsOfTheirClass) {
    std::mt19937 rng(4103);
    struct Member {
        int index, combo, keep, drop;
        std::string classText;
    };
    // Each member gives the entry index, its range combo, its keep and drop option indexes, and
    // the class digits as text searched for single characters.
    const Member members[] = {{4, 6, 22, 23, "5 6 7 8 9"}, {5, 7, 24, 25, "0 2 4 6 8"}, {11, 8, 26, 27, "1 2 3 5 7"}};
    const std::vector<std::string> pieces = {"0", "1", "2", "3", "4", "-", " ", "a", "最", "个"};
    for (int round = 0; round < 200; ++round) {
        const std::string range = pick(rng, pieces, 4);
        const std::string l6 = randomList(rng), l3 = randomList(rng);
        const bool keep = rng() % 2;
        const std::u32string t = forms::utf8::decode(range);
        // Only the first and last characters count, and any non-digit is 0. So '1-3' gives 1 to 3,
        // '2' gives 2 to 2, 'a3' gives 0 to 3, '3-1' holds no count and empty text gives 0 to 0.
        const int a = t.empty() ? 0 : charValue(t.front()), b = t.empty() ? 0 : charValue(t.back());
        for (const Member& m : members) {
            SCOPED_TRACE(testing::Message() << "entry " << m.index << " range [" << range << "] keep " << keep
                                            << " lists [" << l6 << "] [" << l3 << "]");
            setLists(l6, l3);
            combo(m.combo).setText(range);
            option(keep ? m.keep : m.drop).setValue(true);
            runSilently(m.index);
            auto expected = [&](const std::string& list) {
                std::string out;
                for (const std::string& n : groupsOf(list)) {
                    int count = 0;
                    // Every digit position counts, so 558 holds three digits of '5 6 7 8 9', two
                    // of '1 2 3 5 7' and one of '0 2 4 6 8'.
                    for (char c : n) count += contains(m.classText, std::string(1, c));
                    // Numbers are compared as they stand, since the silent run does not re-sort
                    // them. With keep false, the numbers outside the range stay.
                    if ((a <= count && count <= b) == keep) out += n + " ";
                }
                return out;
            };
            EXPECT_EQ(six(), expected(l6));
            EXPECT_EQ(three(), expected(l3));
        }
    }
}

TEST_F(ConditionModel, SingleNumbersDeleteOrAddByGroupForm) {
    std::mt19937 rng(4105);
    const std::vector<std::string> pieces = {"0", "1", "2", "3", "5", "9", " ", ",", "a"};
    for (int round = 0; round < 300; ++round) {
        const std::string value = pick(rng, pieces, 12);
        const std::string l6 = randomList(rng), l3 = randomList(rng);
        const bool add = rng() % 2;
        // One round in four is a nested run, which writes only the silent results.
        const bool nested = rng() % 4 == 0;
        SCOPED_TRACE(testing::Message() << "value [" << value << "] add " << add << " nested " << nested << " lists ["
                                        << l6 << "] [" << l3 << "]");
        setLists(l6, l3);
        // These markers show whether the run wrote the silent lists at all.
        state->run.silentGroup6List = "old6";
        state->run.silentGroup3List = "old3";
        box(9).setText(value);
        option(add ? 11 : 10).setValue(true);
        if (nested) {
            filter::RunFlag flag(state->run.nestedConditionActive);
            filter::ApplyCondition(f, prog.session.undo, state->run, 15);
        } else {
            runSilently(15);
        }
        // A value that is empty or holds only spaces ends the run: the box keeps its text, the
        // marker survives and the lists stay as given. A value such as 'a' is not blank and yields
        // an empty normalised value.
        if (value.find_first_not_of(' ') == std::string::npos) {
            EXPECT_EQ(box(9).text(), value);
            EXPECT_EQ(state->run.silentGroup6List, "old6");
            EXPECT_EQ(six(), l6);
            continue;
        }
        const SingleResult want = singleNumbers(value, add, l6, l3);
        EXPECT_EQ(box(9).text(), want.value);
        EXPECT_EQ(state->run.silentGroup6List, want.six);
        EXPECT_EQ(state->run.silentGroup3List, want.three);
        // The counts are decimal text of the number of groups in each silent list.
        EXPECT_EQ(state->run.silentGroup6Count, std::to_string(groupsOf(want.six).size()));
        EXPECT_EQ(state->run.silentGroup3Count, std::to_string(groupsOf(want.three).size()));
        // A nested run leaves the visible lists as given, and otherwise they equal the silent
        // lists.
        EXPECT_EQ(six(), nested ? l6 : want.six);
        EXPECT_EQ(three(), nested ? l3 : want.three);
    }
}

TEST_F(ConditionModel, SumTailSpanCodesGoThroughTheSingleNumberFrame) {
    std::mt19937 rng(4104);
    // The kind text picks the code by substring. With '积' the product code wins, even in '积和'.
    // Otherwise '和' gives the sum code, and any other text, including '' and '合值跨度差', gives the
    // difference.
    const std::vector<std::string> kinds = {"合值跨度和尾", "合值跨度差", "合跨乘积尾", "合值跨度和", "", "积和", "x"};
    const std::vector<std::string> pieces = {"0", "00", "01", "03", "05", "07", "09", ",", " ", "1", "最"};
    for (int round = 0; round < 300; ++round) {
        const std::string value = pick(rng, pieces, 6);
        const std::string kind = kinds[rng() % kinds.size()];
        const std::string l6 = randomList(rng), l3 = randomList(rng);
        const bool keep = rng() % 2;
        const bool singleAdd = rng() % 2;
        // Box 9 and options 10 and 11 get random settings so that the run's effect on them can be
        // checked afterwards.
        const std::string singleText = rng() % 2 ? "" : "123 ";
        SCOPED_TRACE(testing::Message() << "value [" << value << "] kind [" << kind << "] keep " << keep << " lists ["
                                        << l6 << "] [" << l3 << "]");
        setLists(l6, l3);
        box(7).setText(value);
        combo(19).setText(kind);
        option(keep ? 37 : 36).setValue(true);
        box(9).setText(singleText);
        option(singleAdd ? 11 : 10).setValue(true);
        runSilently(9);
        if (value.find_first_not_of(' ') == std::string::npos) {
            EXPECT_EQ(six(), l6);
            EXPECT_EQ(three(), l3);
            continue;
        }
        // The code of each candidate, "0" and one digit, searched in the value text.
        std::string matched;
        for (const std::string& n : groupsOf(l6 + l3)) {
            // Example for 246: s is 12 mod 10 = 2 and p is 6 - 2 = 4, so the sum code is 6, the
            // difference 2 and the product 8. These are searched as '06', '02' and '08'.
            int s = (digitValue(n[0]) + digitValue(n[1]) + digitValue(n[2])) % 10;
            int p =
                digitValue(*std::max_element(n.begin(), n.end())) - digitValue(*std::min_element(n.begin(), n.end()));
            // Each code is one digit. The modulo keeps (s + p) % 10 and s * p % 10 in range, and
            // |s - p| stays below 10 because s and p both lie in 0 to 9.
            int code = contains(kind, "和") ? (s + p) % 10 : std::abs(s - p);
            if (contains(kind, "积")) code = s * p % 10;
            std::string zeroCode = "0";  // appended, not joined: GCC 12 misreads the join as overlapping copies
            zeroCode += std::to_string(code);
            // The search ignores separators, so '007' holds both '00' and '07' and matches codes 0
            // and 7.
            if (contains(value, zeroCode)) matched += n + " ";
        }
        // Keep starts from empty lists and delete from the lists as given. When nothing matched,
        // keep ends with both lists empty and delete leaves them exactly as given, not rewritten
        // into group form.
        std::string want6 = keep ? "" : l6, want3 = keep ? "" : l3;
        if (!matched.empty()) {
            // Matched numbers go through the single-number model. Keep adds their group forms to
            // the empty lists, while delete removes them and rewrites the rest in group form.
            const SingleResult r = singleNumbers(matched, keep, want6, want3);
            want6 = r.six;
            want3 = r.three;
        }
        EXPECT_EQ(six(), want6);
        EXPECT_EQ(three(), want3);
        // The single-number controls end as they were set, and the chosen keep or delete option is
        // still selected.
        EXPECT_EQ(box(9).text(), singleText);
        EXPECT_EQ(option(11).value(), singleAdd);
        EXPECT_EQ(option(10).value(), !singleAdd);
        EXPECT_EQ(option(keep ? 37 : 36).value(), true);
    }
}

TEST_F(ConditionModel, BankerGroupsKeepTheNumbersThatEnoughLinesHit) {
    std::mt19937 rng(4106);
    const std::vector<std::string> noise = {"1", "5", "最", "少", "出", "多", "个", "-", " ", "最少出", "最多出"};
    for (int round = 0; round < 250; ++round) {
        std::vector<std::string> lines;
        // Each round has one to four lines, and each digit joins a line one time in four. A line
        // may then get a proper range, a random scrap of range words, or nothing.
        int n = 1 + static_cast<int>(rng() % 4);
        for (int k = 0; k < n; ++k) {
            std::string line;
            for (int d = 0; d <= 9; ++d)
                if (rng() % 4 == 0) line += static_cast<char>('0' + d);
            switch (rng() % 4) {
                case 0:
                    line += "  最少出" + std::to_string(rng() % 3) + "个最多出" + std::to_string(1 + rng() % 3) + "个";
                    break;
                case 1: line += pick(rng, noise, 4); break;
                default: break;
            }
            // A line with no digit gets a 3.
            if (line.find_first_of("0123456789") == std::string::npos) line += "3";
            lines.push_back(line);
        }
        // Bounds run from 0 to n + 1, so both refusals occur: a bound above the line count, or a
        // lower bound above the upper one.
        const long lo = static_cast<long>(rng() % static_cast<unsigned>(n + 2));
        const long hi = static_cast<long>(rng() % static_cast<unsigned>(n + 2));
        const std::string l6 = randomList(rng), l3 = randomList(rng);
        const bool userKeeps = rng() % 2;
        const std::string userText = rng() % 2 ? "7,8," : "1,2,最少出1个,最多出2个";
        SCOPED_TRACE(testing::Message() << "lines " << testing::PrintToString(lines) << " range " << lo << ".." << hi
                                        << " keep " << userKeeps << " lists [" << l6 << "] [" << l3 << "]");
        auto& list = f.get<forms::ListBox>("List2");
        list.clear();
        for (const auto& line : lines) list.addItem(line);
        combo(9).setText(std::to_string(lo));
        combo(10).setText(std::to_string(hi));
        box(11).setText(userText);
        option(userKeeps ? 0 : 1).setValue(true);
        // The box is read after the option is selected, since selecting '删除' can rewrite it.
        const std::string shownText = box(11).text();
        setLists(l6, l3);
        host.messages.clear();
        runSilently(19);

        // With both lists empty, the round checks nothing further.
        if (l6.empty() && l3.empty()) continue;
        // The line-count message is expected whenever either bound exceeds n, even when lo also
        // exceeds hi.
        if (hi > n || lo > n || hi < lo) {
            ASSERT_EQ(host.messages.size(), 1u);
            EXPECT_EQ(host.messages[0].text, hi > n || lo > n ? "容错数量不可以大于输入的胆码组数据"
                                                              : "左边的容错数量不可以大于右边的容错数量");
            EXPECT_EQ(host.messages[0].icon, forms::Icon::Critical);
            EXPECT_EQ(six(), l6);
            EXPECT_EQ(three(), l3);
            continue;
        }
        EXPECT_TRUE(host.messages.empty());
        // Each line's result in group form; the first line is rewritten when selecting "保留"
        // changed the person's choice.
        std::vector<std::string> results;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const std::string text = k == 0 && !userKeeps ? hitRangeWording(lines[k]) : lines[k];
            std::string result;
            for (const std::string& m : groupsOf(bankerKeeps(text, l6, l3))) result += ascending(m) + " ";
            results.push_back(result);
        }
        auto expected = [&](const std::string& listText) {
            std::string out;
            for (const std::string& m : groupsOf(listText)) {
                long hits = 0;
                // A number is searched as it stands in results written in group form, so an
                // unsorted number such as 321 gets no hits and stays only when lo is 0. A line
                // counts once, however often the number appears in its result.
                for (const auto& r : results) hits += contains(r, m);
                if (lo <= hits && hits <= hi) out += m + " ";
            }
            return out;
        };
        EXPECT_EQ(six(), expected(l6));
        EXPECT_EQ(three(), expected(l3));
        EXPECT_EQ(option(0).value(), userKeeps);
        EXPECT_EQ(option(1).value(), !userKeeps);
        // Selecting "删除" again rewrites the box, as any selection of that option does.
        EXPECT_EQ(box(11).text(), userKeeps ? shownText : hitRangeWording(shownText));
    }
}

// The model builds, for each number, the set of features its three digit pairs give. It then
// counts how many digits of the line's value are among them.
TEST_F(ConditionModel, PairSumDiffLineCountsTheValuesAmongThePairFeatures) {
    std::mt19937 rng(4114);
    const std::vector<std::string> kinds = {
        "两码合=", "两码差=", "两码合差=", "两码合积=", "两码差积=", "两码积尾=", ""};
    const std::vector<std::string> tails = {" 保留", " 删除", "", " 保留 删除"};
    const std::vector<std::string> captions = {"当前合差表: 绝对值表", "当前合差表: 加10表", "当前合差表:"};
    for (int round = 0; round < 400; ++round) {
        // The lines include the empty kind, stray commas, ranges with any bounds, a bare '容错', and
        // tails naming keep, delete, neither or both.
        std::string line = kinds[rng() % kinds.size()] + pick(rng, {"0", "1", "2", "4", "5", "9", ",", "1,"}, 5);
        if (rng() % 3 == 0) line += "容错" + std::to_string(rng() % 4) + "-" + std::to_string(rng() % 12);
        if (rng() % 6 == 0) line += "容错";
        line += tails[rng() % tails.size()];
        const std::string numbers = randomList(rng);
        const std::string caption = captions[rng() % captions.size()];
        SCOPED_TRACE(testing::Message() << "line [" << line << "] caption [" << caption << "] numbers [" << numbers
                                        << "]");
        f.control("Label14").setCaption(caption);
        // Any caption holding '10' makes each difference also count 10 minus itself.
        const bool plus10 = contains(caption, "10");

        // The range: a from the two characters after "容错", b from the two after the first "-"
        // (the first two characters of the line without one), each read as a leading number.
        const std::u32string t = forms::utf8::decode(line);
        auto leading = [&](std::size_t from) {
            long v = 0;
            for (std::size_t i = from; i < from + 2 && i < t.size() && t[i] >= U'0' && t[i] <= U'9'; ++i)
                v = v * 10 + (t[i] - U'0');
            return v;
        };
        const std::size_t rangeAt = t.find(U"容错");
        const bool ranged = rangeAt != std::u32string::npos;
        const std::size_t dash = t.find(U'-');
        const long a = ranged ? leading(rangeAt + 2) : 0;
        const long b = ranged ? leading(dash == std::u32string::npos ? 0 : dash + 1) : 0;
        int kind = 0;
        // The kind is the position of the matching text plus one. The empty kind stays 0, which
        // gives no features and so no hits.
        for (int k = 0; k < 6; ++k)
            if (contains(line, kinds[static_cast<std::size_t>(k)])) kind = k + 1;
        // A range always keeps. Otherwise '保留' keeps only without '删除', '删除' deletes, and a line
        // naming neither returns nothing.
        const bool keep = ranged || (contains(line, "保留") && !contains(line, "删除"));
        const bool drop = !ranged && contains(line, "删除");
        // With a range, only digits before '容错' are values. Otherwise every digit of the line is a
        // value, each occurrence counted.
        std::string values;
        for (char c : ranged ? encoded(t.substr(0, rangeAt)) : line)
            if (c >= '0' && c <= '9') values += c;

        std::string want;
        for (const std::string& n : groupsOf(numbers)) {
            std::set<int> features;
            // Example for 157 with kind 1: the pairs 1+5, 1+7 and 5+7 give 6, 8 and 2, so the
            // values '26' give 2 hits.
            const int pairs[3][2] = {{0, 1}, {0, 2}, {1, 2}};
            for (const auto& p : pairs) {
                const int u = digitValue(n[static_cast<std::size_t>(p[0])]),
                          w = digitValue(n[static_cast<std::size_t>(p[1])]);
                const int x = std::min(u, w), y = std::max(u, w);
                bool sums = kind == 1 || kind == 3 || kind == 4;
                bool diffs = kind == 2 || kind == 3 || kind == 5;
                bool products = kind == 4 || kind == 5 || kind == 6;
                if (sums) features.insert((x + y) % 10);
                if (diffs) {
                    features.insert(y - x);
                    // A difference of 3 also adds 7, and a difference of 0 adds 0 again through
                    // the modulo.
                    if (plus10) features.insert((10 - (y - x)) % 10);
                }
                if (products) features.insert(x * y % 10);
            }
            long hits = 0;
            // A feature given by two pairs counts once, but a value digit listed twice counts
            // twice.
            for (char v : values) hits += features.count(digitValue(v)) > 0;
            // Ranged lines need between a and b hits, and unranged ones need just one.
            bool matches = ranged ? a <= hits && hits <= b : hits > 0;
            if ((keep && matches) || (drop && !matches)) want += n + " ";
        }
        EXPECT_EQ(filter::MatchPairSumDiffLine(f, line, numbers), want);
    }
}

// Digits, full-width ones included, are read three at a time into group form, and each group form
// is kept once across both lists.
TEST(ImportModel, PastedTextBecomesDistinctGroupNumbersSplitBySort) {
    std::mt19937 rng(4110);
    const std::vector<std::string> pieces = {"0",  "1", "2", "5",    "9", "０", "１", "５",
                                             "９", " ", ",", "\r\n", "a", "、", "ｘ"};
    for (int round = 0; round < 300; ++round) {
        const std::string pasted = pick(rng, pieces, 16);
        SCOPED_TRACE(testing::Message() << "pasted [" << pasted << "]");
        // Full-width digits count as digits; everything else that is not a digit goes.
        std::string digits;
        // Full-width digits map to their ASCII digit. The full-width 'ｘ', '、', letters and line
        // breaks are dropped.
        for (char32_t c : forms::utf8::decode(pasted)) {
            if (c >= U'０' && c <= U'９')
                digits += static_cast<char>('0' + (c - U'０'));
            else if (c >= U'0' && c <= U'9')
                digits += static_cast<char>(c);
        }
        std::string six, three;
        int n6 = 0, n3 = 0;
        // Example: '321１２３' gives the digits 321123 and the groups 321 and 123, so the result is a
        // single '123 ' with a count of 1.
        for (const std::string& g : groupsOf(digits)) {
            const std::string form = ascending(g);
            if (contains(six, form) || contains(three, form)) continue;
            (allDifferent(form) ? six : three) += form + " ";
            ++(allDifferent(form) ? n6 : n3);
        }
        const filter::ImportedNumbers got = filter::NormaliseImport(pasted);
        EXPECT_EQ(got.group6, six);
        EXPECT_EQ(got.group3, three);
        EXPECT_EQ(got.group6Count, n6);
        EXPECT_EQ(got.group3Count, n3);
    }
}

}  // namespace

namespace {

// The tolerance run over random lists (repeats, unsorted numbers, triples), a random choice of ticked
// conditions and a random range: a number of the lists stays when the count of ticked conditions
// whose survivors lack its group form lies in the range (a triple too).
TEST_F(ConditionModel, ToleranceRunCountsTheConditionsThatRemoveANumber) {
    std::mt19937 rng(4109);
    // Binds the tolerance run to prog and state once, before any click.
    filter::bindToleranceRun(prog, state);
    for (int round = 0; round < 150; ++round) {
        const std::string l6 = randomList(rng), l3 = randomList(rng);
        // Tails always hold 9 and spans 0, bankers end in '5,' and singles in '123', so none of
        // these value boxes is blank.
        std::string tails, spans, bankers = pick(rng, kDigits, 3) + "5,", singles = pick(rng, kDigits, 9) + "123";
        for (int d = 0; d <= 9; ++d) {
            if (rng() % 3 == 0) tails += std::to_string(d) + ",";
            if (rng() % 3 == 0) spans += std::to_string(d) + ",";
        }
        tails += "9,";
        spans += "0,";
        if (rng() % 2) bankers += "最少出" + std::to_string(rng() % 3) + "个,最多出" + std::to_string(rng() % 4) + "个";
        const bool keepTails = rng() % 2, keepSpans = rng() % 2, addSingles = rng() % 2;
        const std::string evenRange = combo(7).item(static_cast<int>(rng() % 9));
        const bool keepEven = rng() % 2;
        std::vector<int> boxes;
        for (int b : {0, 2, 3, 7, 12})
            if (rng() % 2) boxes.push_back(b);
        // lo runs from 0 to 3 and hi from 0 to 4, so lo > hi occurs.
        const int lo = static_cast<int>(rng() % 4), hi = static_cast<int>(rng() % 5);
        SCOPED_TRACE(testing::Message() << "boxes " << testing::PrintToString(boxes) << " range " << lo << ".." << hi
                                        << " lists [" << l6 << "] [" << l3 << "] tails " << tails << keepTails
                                        << " spans " << spans << keepSpans << " bankers " << bankers << " singles "
                                        << singles << addSingles << " even " << evenRange << keepEven);

        setLists(l6, l3);
        box(2).setText(tails);
        option(keepTails ? 4 : 5).setValue(true);
        box(3).setText(spans);
        option(keepSpans ? 6 : 7).setValue(true);
        box(11).setText(bankers);
        option(0).setValue(true);
        box(9).setText(singles);
        option(addSingles ? 11 : 10).setValue(true);
        combo(7).setText(evenRange);
        option(keepEven ? 24 : 25).setValue(true);
        // Check1 boxes 0, 2, 3, 7 and 12 are cleared and then ticked for the drawn conditions,
        // while box 10 is ticked in every round.
        for (int b : {0, 2, 3, 7, 12}) f.get<forms::CheckBox>("Check1", b).setValue(0);
        f.get<forms::CheckBox>("Check1", 10).setValue(1);
        for (int b : boxes) f.get<forms::CheckBox>("Check1", b).setValue(1);
        f.control("Combo8", 0).setText(std::to_string(lo));
        f.control("Combo8", 1).setText(std::to_string(hi));
        const int undoBefore = undoCounter();
        host.messages.clear();
        f.click("Command4568", 0);

        // Empty lists end the click without a message, before any refusal is checked.
        if (l6.empty() && l3.empty()) {
            EXPECT_TRUE(host.messages.empty());
            continue;
        }
        // The refusals are checked in this order: no condition ticked, only one, then lo above hi.
        // Each refusal leaves the lists and the undo counter alone.
        const char* refusal = boxes.empty()       ? "请先选择条件"
                              : boxes.size() == 1 ? "条件不能少于2个"
                              : lo > hi           ? "最小错不能大于最大错"
                                                  : nullptr;
        if (refusal) {
            ASSERT_EQ(host.messages.size(), 1u);
            EXPECT_EQ(host.messages[0].text, refusal);
            EXPECT_EQ(six(), l6);
            EXPECT_EQ(three(), l3);
            EXPECT_EQ(undoCounter(), undoBefore);
            continue;
        }

        // Who each condition keeps, by group form.
        auto forms = [](const std::string& list) {
            std::set<std::string> out;
            for (const std::string& n : groupsOf(list)) out.insert(ascending(n));
            return out;
        };
        // Keeps the numbers of both lists whose feature, as decimal text, occurs or does not occur
        // in the values, as keep asks, and returns their group forms.
        auto featureKeeps = [&](const std::string& values, bool keep, auto feature) {
            std::string kept;
            for (const std::string& list : {l6, l3})
                for (const std::string& n : groupsOf(list))
                    if (contains(values, std::to_string(feature(n))) == keep) kept += n + " ";
            return forms(kept);
        };
        std::vector<std::set<std::string>> survivors;
        for (int b : boxes) {
            // The banker value is judged with option 0 selected, matching bankerKeeps.
            if (b == 0) survivors.push_back(forms(bankerKeeps(bankers, l6, l3)));
            if (b == 2)
                survivors.push_back(featureKeeps(tails, keepTails, [](const std::string& n) {
                    return (digitValue(n[0]) + digitValue(n[1]) + digitValue(n[2])) % 10;
                }));
            if (b == 3)
                survivors.push_back(featureKeeps(spans, keepSpans, [](const std::string& n) {
                    return digitValue(*std::max_element(n.begin(), n.end())) -
                           digitValue(*std::min_element(n.begin(), n.end()));
                }));
            if (b == 7) {
                const std::u32string t = forms::utf8::decode(evenRange);
                // The range text is read as in the digit-count test: first and last character,
                // with non-digits counting 0.
                const int a = charValue(t.front()), z = charValue(t.back());
                std::string kept;
                for (const std::string& list : {l6, l3})
                    for (const std::string& n : groupsOf(list)) {
                        int count = 0;
                        for (char c : n) count += digitValue(c) % 2 == 0;
                        if ((a <= count && count <= z) == keepEven) kept += n + " ";
                    }
                survivors.push_back(forms(kept));
            }
            if (b == 12) {
                const SingleResult r = singleNumbers(singles, addSingles, l6, l3);
                survivors.push_back(forms(r.six + r.three));
            }
        }
        // Each group form of either list is judged once, so repeats and unsorted copies collapse
        // into one number.
        std::set<std::string> saved = forms(l6);
        for (const std::string& n : forms(l3)) saved.insert(n);
        std::string want6, want3;
        for (const std::string& n : saved) {  // ascending
            int misses = 0;
            // Example: with boxes 2 and 3 ticked and range 1 to 1, a number kept by exactly one of
            // the two conditions stays. A number kept by both or by neither goes.
            for (const auto& s : survivors) misses += s.count(n) == 0;
            if (misses < lo || misses > hi) continue;
            (allDifferent(n) ? want6 : want3) += n + " ";
        }
        EXPECT_EQ(six(), want6);
        EXPECT_EQ(three(), want3);
        // Updated captions, one more undo step and a success message with the information icon
        // mark a finished run.
        EXPECT_EQ(caption6(), "本次预测组选6数据总共有" + std::to_string(groupsOf(want6).size()) + "注");
        EXPECT_EQ(caption3(), "本次预测组选3数据总共有" + std::to_string(groupsOf(want3).size()) + "注");
        EXPECT_EQ(undoCounter(), undoBefore + 1);
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text, "恭喜你,运算成功");
        EXPECT_EQ(host.messages[0].icon, forms::Icon::Information);
    }
}

}  // namespace
