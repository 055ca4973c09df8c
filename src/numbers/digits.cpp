/*
 * Computes digit features of number texts and the small text transforms around them, with no
 * shared state. firstThree and values turn the first three characters of a text into digit values,
 * where a missing or non-digit character is 0, and most features (sum, span, largest, smallest,
 * tails, pair features) are derived from those three values. DigitByRank, SpanOf, MiddleDigitText
 * and the MaxMin tails instead sort or scan every character of the text. Texts are decoded into
 * code points only when a byte of 0x80 or more occurs, and re-encoded afterwards, so multibyte
 * characters stay whole.
 */
#include "numbers/digits.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "forms/utf8.h"
#include "platform/vb.h"

namespace numbers {

namespace {

// Fast-path test: an all-ASCII text has one byte per code point, so it can be widened or sorted
// directly without UTF-8 decoding.
bool isAscii(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The 0 filler of a missing slot, U+FFFD and every non-digit character all get the value 0.
int valueOf(char32_t c) { return c >= U'0' && c <= U'9' ? static_cast<int>(c - U'0') : 0; }

// The first three characters of a text; a missing one is 0 (which has no digit value), and only
// `present` tells it from a NUL character.
struct Three {
    std::array<char32_t, 3> c{0, 0, 0};
    int present = 0;
};

// Takes ASCII bytes directly and otherwise decodes one character at a time, stopping after three,
// so the rest of a long text is never read.
Three firstThree(const std::string& s) {
    Three t;
    std::size_t i = 0;
    while (t.present < 3 && i < s.size()) {
        auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            t.c[static_cast<std::size_t>(t.present++)] = b;
            ++i;
            continue;
        }
        // The lead byte gives the length: F0 and up four bytes, E0 three, C0 two, anything else
        // (such as a stray continuation byte) one. substr clamps a sequence cut off by the end of
        // the text, and a decode that yields nothing becomes U+FFFD.
        std::size_t len = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        std::u32string one = forms::utf8::decode(s.substr(i, len));
        t.c[static_cast<std::size_t>(t.present++)] = one.empty() ? U'\uFFFD' : one[0];
        i += len;
    }
    return t;
}

// For example, "3a" gives {3, 0, 0} and "" gives {0, 0, 0}.
std::array<int, 3> values(const std::string& number) {
    Three t = firstThree(number);
    return {valueOf(t.c[0]), valueOf(t.c[1]), valueOf(t.c[2])};
}

// All characters of a text as code points.
std::u32string chars(const std::string& s) {
    if (isAscii(s)) return std::u32string(s.begin(), s.end());
    return forms::utf8::decode(s);
}

std::string text(const std::u32string& cs) {
    std::string out;
    for (char32_t c : cs) out += forms::utf8::encode(c);
    return out;
}

// Callers pass only values of 0 and up (sums, products and differences of digit values), so the
// result is always one of "0" to "9".
char lastDigit(int v) { return static_cast<char>('0' + v % 10); }

}  // namespace

// Multibyte UTF-8 bytes are all 0x80 or more, so they never pass the byte test and are dropped
// along with other non-digits.
std::string DigitsOnly(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c >= '0' && c <= '9') out += c;
    return out;
}

// The ASCII path sorts bytes. Otherwise the code points are sorted and re-encoded, so a character
// of several bytes moves as one unit: "321" gives "123".
std::string SortDigits(const std::string& s, bool descending) {
    if (isAscii(s)) {
        std::string out = s;
        if (descending)
            std::sort(out.begin(), out.end(), std::greater<>());
        else
            std::sort(out.begin(), out.end());
        return out;
    }
    std::u32string cs = chars(s);
    if (descending)
        std::stable_sort(cs.begin(), cs.end(), std::greater<>());
    else
        std::stable_sort(cs.begin(), cs.end());
    return text(cs);
}

// Traced: "12" has two characters, so the pairs (0,2) and (1,2) each have one side missing and
// differ, giving true. "1" gives false because slots 1 and 2 are both missing and therefore equal.
bool IsGroup6(const std::string& number) {
    Three t = firstThree(number);
    // A missing character is the empty text: equal to another missing one, unlike any character
    // (a NUL character included).
    auto same = [&t](int a, int b) {
        const bool missingA = a >= t.present, missingB = b >= t.present;
        if (missingA || missingB) return missingA && missingB;
        return t.c[static_cast<std::size_t>(a)] == t.c[static_cast<std::size_t>(b)];
    };
    return !same(0, 1) && !same(0, 2) && !same(1, 2);
}

// Every character is sorted, not just the first three. Letters sort after digits, so for "5a9" the
// order is 5, 9, a and rank 1 gives 0, the value of "a".
int DigitByRank(const std::string& number, int rank) {
    std::u32string cs = chars(number);
    if (cs.empty()) return 0;
    std::sort(cs.begin(), cs.end());
    switch (rank) {
        case 1: return valueOf(cs.back());
        case 2: return cs.size() > 1 ? valueOf(cs[1]) : 0;
        case 3: return valueOf(cs.front());
        default: return 0;
    }
}

// Missing slots count as 0, so "7" gives a largest digit of 7 and, in MinDigitText, a smallest of
// 0.
std::string MaxDigitText(const std::string& number) {
    auto v = values(number);
    return std::to_string(*std::max_element(v.begin(), v.end()));
}

std::string MinDigitText(const std::string& number) {
    auto v = values(number);
    return std::to_string(*std::min_element(v.begin(), v.end()));
}

std::string DigitSumText(const std::string& number) {
    auto v = values(number);
    return std::to_string(v[0] + v[1] + v[2]);
}

std::string SpanText(const std::string& number) {
    auto v = values(number);
    return std::to_string(*std::max_element(v.begin(), v.end()) - *std::min_element(v.begin(), v.end()));
}

// SumTailOf is always 0 to 9, so adding it to '0' gives one digit character: "789" has sum 24 and
// gives "4".
std::string SumTailText(const std::string& number) {
    return std::string(1, static_cast<char>('0' + SumTailOf(number)));
}

int SumTailOf(const std::string& number) {
    auto v = values(number);
    return (v[0] + v[1] + v[2]) % 10;
}

namespace {

// Sum tail and span of the first three values.
std::pair<int, int> sumTailAndSpan(const std::string& number) {
    auto v = values(number);
    return {(v[0] + v[1] + v[2]) % 10, *std::max_element(v.begin(), v.end()) - *std::min_element(v.begin(), v.end())};
}

}  // namespace

// Traced with "958": the sum 22 gives the tail t = 2 and the span is s = 9 - 5 = 4, so this gives
// 6, the product tail 8 and the difference 2.
int SumTailSpanAddTail(const std::string& number) {
    auto [t, s] = sumTailAndSpan(number);
    return (s + t) % 10;
}

int SumTailSpanProductTail(const std::string& number) {
    auto [t, s] = sumTailAndSpan(number);
    return t * s % 10;
}

int SumTailSpanDifference(const std::string& number) {
    auto [t, s] = sumTailAndSpan(number);
    return t > s ? t - s : s - t;
}

// Traced with "12,34,56": "135" touches all three groups and fails, while "127" leaves "56"
// untouched and passes.
bool PassesDigitGroups(const std::string& number, const std::string& groupText) {
    // Of the groups only the first three decide; the split stops where the fourth begins.
    std::array<std::string, 3> groups;
    std::size_t g = 0;
    // The group text is decoded first, so a multibyte separator closes a group only once. The loop
    // breaks when the index reaches 3, which keeps it inside the array.
    for (char32_t c : chars(groupText)) {
        if (c >= U'0' && c <= U'9')
            groups[g] += static_cast<char>(c);
        else if (++g == groups.size())
            break;
    }
    const Three t = firstThree(number);
    auto touched = [&t](const std::string& group) {
        if (group.empty()) return false;
        if (t.present < 3) return true;  // the missing character, the empty text, is found in any group
        return std::any_of(t.c.begin(), t.c.end(), [&group](char32_t c) {
            // Groups hold only ASCII digits, so only a digit character can match. The digit test
            // also keeps the narrowing cast to char exact.
            return c >= U'0' && c <= U'9' && group.find(static_cast<char>(c)) != std::string::npos;
        });
    };
    return !std::all_of(groups.begin(), groups.end(), touched);
}

// Traced with n = 2 and "321 123 456": the digits give the forms 123, 123 and 456, and the form
// list is "123 123 456 ". "123" occurs twice and the result is "123 ".
std::string NumbersSeenAtLeast(const std::string& listText, int n) {
    const std::string digits = DigitsOnly(listText);
    std::vector<std::string> forms;
    std::string formList;
    // substr clamps at the end, so a last chunk of one or two digits becomes a short form.
    for (std::size_t i = 0; i < digits.size(); i += 3) {
        forms.push_back(SortDigits(digits.substr(i, 3), false));
        formList += forms.back() + ' ';
    }
    // Both tests look for the form as a piece of text, so a short last form such as "23" is
    // counted inside "123" too, and is left out once "123" stands in the result.
    std::string result;
    for (const std::string& form : forms)
        if (CountOccurrences(formList, form) >= n && result.find(form) == std::string::npos) result += form + ' ';
    return result;
}

std::string PairSumOrDifferenceTails(const std::string& number, int flag) {
    const auto d = values(number);
    auto feature = [flag](int p, int q) { return flag == -1 ? (p + q) % 10 : std::abs(p - q); };
    return {lastDigit(feature(d[0], d[1])), ',', lastDigit(feature(d[0], d[2])), ',', lastDigit(feature(d[1], d[2]))};
}

namespace {

// The first three values of a number as three digit characters: "3a" gives "300".
std::string threeDigits(const std::string& number) {
    const auto v = values(number);
    return {lastDigit(v[0]), lastDigit(v[1]), lastDigit(v[2])};
}

}  // namespace

// Traced with x "358", y "12" and z "7": the three-digit forms are 358, 120 and 700, so the
// position items are "317", "520" and "800".
std::string FeatureListsOfThree(const std::string& base, const std::string& x, const std::string& y,
                                const std::string& z) {
    std::string out = base + ' ';
    const double start = platform::Val(base);
    for (int i = 1; i <= 4; ++i) {
        std::string next = platform::NumberText(start + i);
        // Only a result shorter than three characters is padded; longer ones are kept as they are.
        if (next.size() < 3) next.insert(0, 3 - next.size(), '0');
        out += next + ' ';
    }
    out += "012 123 234 345 456 567 678 789 ";
    out += x + ' ' + y + ' ' + z + ' ';
    const std::array<std::string, 3> numbers{threeDigits(x), threeDigits(y), threeDigits(z)};
    for (std::size_t k = 0; k < 3; ++k) {
        // threeDigits always yields exactly three characters, so k from 0 to 2 is always a valid
        // index.
        for (const std::string& number : numbers) out += number[k];
        out += ' ';
    }
    // MeanDigitText and MiddleDigitText are defined further down but declared in digits.h, so they
    // can be listed here. On a three-character form each feature yields one character.
    for (auto feature : {SumTailText, SpanText, MeanDigitText, MaxDigitText, MinDigitText, MiddleDigitText}) {
        for (const std::string& number : numbers) out += feature(number);
        out += ' ';
    }
    return out;
}

// Adding 1 before the integer division rounds to nearest: a sum of 4 gives 5 / 3 = 1, and a sum of
// 5 gives 6 / 3 = 2.
std::string MeanDigitText(const std::string& number) {
    auto v = values(number);
    // A sum of three digits over 3 ends in nothing, a third or two thirds: never a tie.
    return std::to_string((v[0] + v[1] + v[2] + 1) / 3);
}

// Returns the character itself, not its value: "5a9" sorts to 5, 9, a and gives "9"; "1" gives "".
std::string MiddleDigitText(const std::string& number) {
    std::u32string cs = chars(number);
    if (cs.size() < 2) return {};
    std::sort(cs.begin(), cs.end());
    return forms::utf8::encode(cs[1]);
}

// Unlike the three-value features, this reads every byte of the text; multibyte UTF-8 bytes never
// count as digits.
int DigitSumOf(const std::string& s) {
    int sum = 0;
    for (char c : s)
        if (c >= '0' && c <= '9') sum += c - '0';
    return sum;
}

// The extremes are chosen by code point and only then valued, so a non-digit on top can make the
// difference negative: "5a" gives 0 - 5 and returns 5.
int SpanOf(const std::string& number) {
    std::u32string cs = chars(number);
    if (cs.empty()) return 0;
    auto [lo, hi] = std::minmax_element(cs.begin(), cs.end());
    int d = valueOf(*hi) - valueOf(*lo);
    return d < 0 ? -d : d;
}

namespace {

// Smallest and largest value: the first and the last character of all characters sorted ascending.
std::array<int, 2> smallestAndLargest(const std::string& number) {
    std::u32string cs = chars(number);
    if (cs.empty()) return {0, 0};
    auto [lo, hi] = std::minmax_element(cs.begin(), cs.end());
    return {valueOf(*lo), valueOf(*hi)};
}

}  // namespace

int MaxMinAddTail(const std::string& number) {
    auto [lo, hi] = smallestAndLargest(number);
    return (hi + lo) % 10;
}

int MaxMinProductTail(const std::string& number) {
    auto [lo, hi] = smallestAndLargest(number);
    return (hi * lo) % 10;
}

// Traced with "358": the pair products 15, 24 and 40 leave 5, 4 and 0, and their sum 9 gives 9.
int PairProductTailSum(const std::string& number) {
    auto d = values(number);
    return (d[0] * d[1] % 10 + d[0] * d[2] % 10 + d[1] * d[2] % 10) % 10;
}

// "358" gives 120, so the result is 0.
int TripleProductTail(const std::string& number) {
    auto d = values(number);
    return d[0] * d[1] * d[2] % 10;
}

// Traced with "358", mode 3 and absoluteOnly false: the differences become "82573" (complements
// first, repeats skipped), the sum tails "813" and the product tails "540". "82573813" is
// deduplicated to "825731".
std::string PairFeatureDigits(const std::string& number, int mode, bool absoluteOnly) {
    auto d = values(number);
    const std::array<std::array<int, 2>, 3> pairs{{{d[0], d[1]}, {d[0], d[2]}, {d[1], d[2]}}};
    std::string differences, sums, products;
    auto appendNew = [](std::string& s, char c) {
        if (s.find(c) == std::string::npos) s += c;
    };
    for (auto [a, b] : pairs) {
        int x = std::min(a, b), y = std::max(a, b);
        // With y equal to x, 10 - 0 = 10 also ends in "0", so that complement coincides with the
        // difference and is not added twice.
        if (!absoluteOnly) appendNew(differences, lastDigit(10 - (y - x)));
        appendNew(differences, lastDigit(y - x));
        sums += lastDigit(x + y);
        products += lastDigit(x * y);
    }
    std::string chosen;
    switch (mode) {
        case 1: chosen = sums; break;
        case 2: chosen = differences; break;
        case 3: chosen = differences + sums; break;
        case 4: chosen = products + sums; break;
        case 5: chosen = products + differences; break;
        case 6: chosen = products; break;
        default: return {};
    }
    // Only the differences are deduplicated while they are built, so the final pass removes
    // repeats among the sum tails, the product tails and across the joined lists.
    return DedupeKeepFirst(chosen, true, true);
}

namespace {

// The dots are removed in one pass with erase-remove. The trailing-dot check runs on the already
// deduplicated text.
std::string finishDedupe(std::string s, bool dropDots) {
    if (dropDots || (!s.empty() && s.back() == '.')) s.erase(std::remove(s.begin(), s.end(), '.'), s.end());
    return s;
}

}  // namespace

// Even without unique the dot rule still applies. With unique, "1.2.1" keeps first occurrences and
// gives "1.2", which does not end with "." and so keeps its dot.
std::string DedupeKeepFirst(const std::string& s, bool dropDots, bool unique) {
    if (!unique) return finishDedupe(s, dropDots);
    std::u32string in = chars(s), out;
    for (char32_t c : in)
        if (out.find(c) == std::u32string::npos) out += c;
    return finishDedupe(text(out), dropDots);
}

// Walks backwards and inserts at the front, so the kept last occurrences stay in text order:
// "1.2.1" gives "2.1".
std::string DedupeKeepLast(const std::string& s, bool dropDots, bool unique) {
    if (!unique) return finishDedupe(s, dropDots);
    std::u32string in = chars(s), out;
    for (auto it = in.rbegin(); it != in.rend(); ++it)
        if (out.find(*it) == std::u32string::npos) out.insert(out.begin(), *it);
    return finishDedupe(text(out), dropDots);
}

// Only the first "." is used. Traced: "3.140000 " gives "3.14000" as the five decimals and then
// "3.14"; "12.5x7" gives "12.5"; "7." gives "7.0".
std::string ShortenDecimals(const std::string& s) {
    std::string t;
    t.reserve(s.size());
    for (char c : s)
        if (c != ' ') t += c;
    std::size_t point = t.find('.');
    if (point == std::string::npos) return t;
    std::string decimals;
    for (std::size_t i = point + 1; i < t.size() && decimals.size() < 5 && t[i] >= '0' && t[i] <= '9'; ++i)
        decimals += t[i];
    while (!decimals.empty() && decimals.back() == '0') decimals.pop_back();
    if (decimals.empty()) decimals.push_back('0');
    return t.substr(0, point + 1) + decimals;
}

// An empty unit returns the character count from forms::utf8::length, not the byte count.
int LongestRun(const std::string& unit, const std::string& s) {
    if (unit.empty()) return forms::utf8::length(s);
    // run[i]: how many copies of unit follow one another from byte i. UTF-8 is self-synchronising,
    // so a byte match of a whole unit always starts on a character boundary.
    const std::size_t u = unit.size(), n = s.size();
    if (n < u) return 0;
    std::vector<int> run(n + 1, 0);
    int best = 0;
    // Counting down with i-- > 0 keeps the unsigned index from wrapping, and run[i + u] has
    // already been filled when run[i] needs it. For unit "ab" in "xababab", the runs are 1, 2 and
    // 3 at bytes 5, 3 and 1.
    for (std::size_t i = n - u + 1; i-- > 0;) {
        if (s.compare(i, u, unit) == 0) {
            run[i] = 1 + (i + u <= n ? run[i + u] : 0);
            best = std::max(best, run[i]);
        }
    }
    return best;
}

long CountOccurrences(const std::string& s, const std::string& part) {
    if (part.empty()) return 0;
    long count = 0;
    // Each search restarts past the whole match, so "aa" in "aaaa" counts 2, not 3.
    for (std::size_t at = s.find(part); at != std::string::npos; at = s.find(part, at + part.size())) ++count;
    return count;
}

int DigitKeyFilter(int keyCode) {
    const auto code = static_cast<std::uint16_t>(keyCode);
    if ((code >= '0' && code <= '9') || code == 8 || code == 13) return code;
    // The full-width digits are consecutive, so the offset from A3B0 is the digit: A3B5 gives '5'.
    if (code >= 0xA3B0 && code <= 0xA3B9) return '0' + (code - 0xA3B0);
    return 0;
}

}  // namespace numbers
