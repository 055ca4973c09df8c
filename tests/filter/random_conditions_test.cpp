// The conditions against a literal reading of their rules (text searches, character by character)
// on random value texts and random lists, as a person could type them.
#include <random>

#include "filter_fixture.h"
#include "forms/utf8.h"

using namespace filter_test;

namespace {

// Random texts are built from these pieces: digits, separators, each character of the hit-range
// wording alone, "-", a letter, and the two longer pieces "最少出" and "个,最多出". The longer pieces
// make whole wordings such as "1,2,最少出1个,最多出2个" turn up far more often than single characters
// alone would.
const std::vector<std::string> kPieces = {"0", "1",  "2",  "3",  "4",  "5",  "6", "7",      "8",         "9", ",",
                                          " ", "最", "少", "出", "多", "个", "-", "最少出", "个,最多出", "a"};

std::string randomText(std::mt19937& rng, int maxPieces) {
    std::string s;
    // rng() % (maxPieces + 1) gives 0 to maxPieces inclusive, so with 8 a text has up to eight
    // pieces and can be empty.
    int n = static_cast<int>(rng() % static_cast<unsigned>(maxPieces + 1));
    for (int i = 0; i < n; ++i) s += kPieces[rng() % kPieces.size()];
    return s;
}

std::string randomList(std::mt19937& rng) {
    std::string s;
    // A list holds up to eleven numbers. Each digit is drawn on its own, so repeats and triples
    // such as "777" occur.
    int n = static_cast<int>(rng() % 12);
    for (int i = 0; i < n; ++i) {
        s += std::to_string(rng() % 10) + std::to_string(rng() % 10) + std::to_string(rng() % 10);
        // Three times in four a space follows (rng() % 4 non-zero). Otherwise the next number runs
        // straight on, as in "123456 ", so the lists are not always separated number by number.
        s += rng() % 4 ? " " : "";
    }
    return s;
}

// The hit range as the rule reads it, one character at a time.
struct Range {
    // True when the text contains '最' at all; the bounds below matter only then.
    bool has = false;
    // Holds the text before the first '最', or the whole text when there is none. Its digits are
    // the values the rule looks for.
    std::string valuePart;
    // Lower and upper hit counts; each stays 0 when its wording is missing.
    long a = 0, b = 0;
    // Set when no "最多" is found. The upper bound is then ignored, so any count from a upwards
    // hits.
    bool open = false;
};

// Concatenates every digit among the four characters that follow a three-character lead such as
// "最少出", skipping anything else rather than stopping. In "最少出12个" it reads 12, and in "最少出1个,2" it
// also reads 12. With no digits there, or past the end of the text, the result is 0.
long boundAfter(const std::u32string& t, std::size_t at) {
    long v = 0;
    for (std::size_t i = at + 3; i < at + 7 && i < t.size(); ++i)
        if (t[i] >= U'0' && t[i] <= U'9') v = v * 10 + static_cast<long>(t[i] - U'0');
    return v;
}

Range readRange(const std::string& text) {
    Range r;
    // The text is decoded to code points so that '最' is one character and the offsets boundAfter
    // adds count characters, not UTF-8 bytes.
    std::u32string t = forms::utf8::decode(text);
    std::size_t most = t.find(U'最');
    if (most == std::u32string::npos) {
        r.valuePart = text;
        return r;
    }
    r.has = true;
    // The value part is rebuilt by re-encoding each character before the first '最'.
    for (std::size_t i = 0; i < most; ++i) r.valuePart += forms::utf8::encode(t[i]);
    // The first "最少" anywhere sets the lower bound, even one written after "最多". Without it the
    // lower bound stays 0.
    std::size_t least = t.find(U"最少");
    if (least != std::u32string::npos) r.a = boundAfter(t, least);
    std::size_t upper = t.find(U"最多");
    if (upper != std::u32string::npos)
        r.b = boundAfter(t, upper);
    else
        r.open = true;
    return r;
}

// Empty text and text of spaces only both count as blank.
bool IsBlankText(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// With a above b and an upper bound, no count is in range, so nothing hits.
bool inRange(const Range& r, long count) { return r.a <= count && (r.open || count <= r.b); }

// Walks the list's numbers in their order and writes each one that stays, followed by a space, the
// form the page's lists are compared in.
std::string expected(const std::string& list, const std::function<bool(const std::string&)>& stays) {
    std::string out;
    for (const std::string& n : numbersOf(list))
        if (stays(n)) out += n + " ";
    return out;
}

struct RandomConditions : FilterPage {
    // Runs inside a tolerance run, so the lists are read back as the pass wrote them.
    void run(int index) {
        // The guard on toleranceRunActive is built before ApplyCondition and destroyed when run
        // returns, so it spans the whole call.
        filter::RunFlag tolerance(state->run.toleranceRunActive);
        filter::ApplyCondition(f, prog.session.undo, state->run, index);
    }
};

TEST_F(RandomConditions, AgreeWithTheLiteralRules) {
    // A fixed seed makes every round repeat exactly. The scoped traces print the round's value,
    // lists and keep flag when an expectation fails.
    std::mt19937 rng(20261216);
    struct Feature {
        // index is the condition passed to run, box its value box, keep and drop the options
        // selected for keeping or deleting, and text what the condition yields for a number.
        int index, box, keep, drop;
        std::function<std::string(const std::string&)> text;
    };
    auto d = [](const std::string& n, int i) { return digitAt(n, i); };
    const Feature features[] = {
        {1, 1, 2, 3,
         [&](const std::string& n) {
             // The digit sum is written with two characters: 123 gives "06" and 999 gives "27".
             int s = d(n, 0) + d(n, 1) + d(n, 2);
             std::string t = s < 10 ? "0" : "";  // appended, not joined (GCC 12's false -Wrestrict)
             t += std::to_string(s);
             return t;
         }},
        {2, 2, 4, 5, [&](const std::string& n) { return std::to_string((d(n, 0) + d(n, 1) + d(n, 2)) % 10); }},
        {3, 3, 6, 7,
         [&](const std::string& n) {
             // Span of the digits: for 195 it is 9 - 1, giving "8".
             return std::to_string(std::max({d(n, 0), d(n, 1), d(n, 2)}) - std::min({d(n, 0), d(n, 1), d(n, 2)}));
         }},
        {7, 5, 14, 15,
         [&](const std::string& n) {
             return std::to_string(std::max({d(n, 0), d(n, 1), d(n, 2)}));
         }},
        {8, 6, 16, 17,
         [&](const std::string& n) {
             return std::to_string(std::min({d(n, 0), d(n, 1), d(n, 2)}));
         }},
    };
    for (int round = 0; round < 300; ++round) {
        const std::string value = randomText(rng, 8);
        const std::string l6 = randomList(rng), l3 = randomList(rng);
        const bool keep = rng() % 2;
        SCOPED_TRACE(testing::Message() << "value [" << value << "] lists [" << l6 << "] [" << l3 << "] keep " << keep);
        // Blank values are skipped before any condition runs, so the counts section's own random
        // text is not drawn for that round.
        if (IsBlankText(value)) continue;

        for (const Feature& ft : features) {
            SCOPED_TRACE(ft.index);
            setLists(l6, l3);
            box(ft.box).setText(value);
            option(keep ? ft.keep : ft.drop).setValue(true);
            run(ft.index);
            // This is the literal rule: a number stays when its text is found anywhere in the
            // value text, and keep decides the direction. Because it is a substring search, "06"
            // is found inside "206". For the same reason, keeping a sum-tail value of "1,26" keeps
            // every number whose tail is 1, 2 or 6.
            auto stays = [&](const std::string& n) { return (value.find(ft.text(n)) != std::string::npos) == keep; };
            EXPECT_EQ(six(), expected(l6, stays));
            EXPECT_EQ(three(), expected(l3, stays));
        }

        {
            SCOPED_TRACE("banker");
            setLists(l6, l3);
            box(11).setText(value);
            option(keep ? 0 : 1).setValue(true);
            // Selecting an option rewrites the box; a run with a range selects "保留" and reads
            // the box again.
            std::string shown = box(11).text();
            run(0);
            // Only a delete round whose text has '最' is passed through HitRangeWording before the
            // range is read. Every other round reads the text as shown before the run.
            if (!keep && shown.find("最") != std::string::npos) shown = filter::HitRangeWording(shown);
            Range r = readRange(shown);
            auto stays = [&](const std::string& n) {
                long count = 0;
                // Each digit of the value part that occurs in the number counts, repeats included:
                // value part "1,1," against 123 counts 2.
                for (char c : r.valuePart)
                    if (c >= '0' && c <= '9' && n.find(c) != std::string::npos) ++count;
                bool hit = r.has ? inRange(r, count) : count >= 1;
                // With a range, the count decides alone and keep plays no part. Without one, a
                // single shared digit is a hit and keep decides the direction.
                return r.has ? hit : hit == keep;
            };
            EXPECT_EQ(six(), expected(l6, stays));
            EXPECT_EQ(three(), expected(l3, stays));
            // The option chosen for the round still reads as selected after the run.
            EXPECT_EQ(option(keep ? 0 : 1).value(), true);
        }

        {
            SCOPED_TRACE("pairs");
            setLists(l6, l3);
            box(4).setText(value);
            option(keep ? 12 : 13).setValue(true);
            const std::string shown = box(4).text();
            run(6);
            Range r = readRange(shown);
            auto stays = [&](const std::string& n) {
                // These are the six ordered pairs of digit positions. A pair text already seen is
                // skipped, so 112 yields only 11, 12 and 21 and counts at most 3.
                const int order[6][2] = {{0, 1}, {1, 0}, {0, 2}, {2, 0}, {2, 1}, {1, 2}};
                std::vector<std::string> taken;
                long count = 0;
                bool hit = false;
                for (const auto& o : order) {
                    // Every number taken from the lists has three characters, so positions 0 to 2
                    // exist.
                    std::string p{n[static_cast<std::size_t>(o[0])], n[static_cast<std::size_t>(o[1])]};
                    if (std::find(taken.begin(), taken.end(), p) != taken.end()) continue;
                    taken.push_back(p);
                    if (r.valuePart.find(p) == std::string::npos) continue;
                    ++count;
                    hit = true;
                }
                // As for the banker condition, a range decides on its own. Otherwise any pair
                // found in the value part is a hit.
                return r.has ? inRange(r, count) : hit == keep;
            };
            EXPECT_EQ(six(), expected(l6, stays));
            EXPECT_EQ(three(), expected(l3, stays));
        }

        {
            SCOPED_TRACE("counts");
            // A short range text of up to three pieces, drawn only in rounds whose value was not
            // blank.
            const std::string range = randomText(rng, 3);
            setLists(l6, l3);
            combo(7).setText(range);
            option(keep ? 24 : 25).setValue(true);
            run(5);
            std::u32string t = forms::utf8::decode(range);
            auto valueOf = [](char32_t c) { return c >= U'0' && c <= U'9' ? static_cast<int>(c - U'0') : 0; };
            // Only the first and last characters are read, and a non-digit or empty text gives 0.
            // "3-3" reads 3 and 3, "1" reads 1 and 1, "最2" reads 0 and 2, and "" reads 0 and 0.
            int a = t.empty() ? 0 : valueOf(t.front()), b = t.empty() ? 0 : valueOf(t.back());
            auto stays = [&](const std::string& n) {
                int count = 0;
                // Counts the even digits: 024 counts 3 and 135 counts 0.
                for (char c : n) count += std::string("02468").find(c) != std::string::npos;
                return (a <= count && count <= b) == keep;
            };
            EXPECT_EQ(six(), expected(l6, stays));
            EXPECT_EQ(three(), expected(l3, stays));
        }
    }
}

}  // namespace
