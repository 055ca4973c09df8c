/*
 * Converts digit texts into group codes, the three digits sorted and read as a number from 0 to
 * 999. It keeps these codes as bits in a 1024-bit array indexed by code. From that array it writes
 * either the killed forms or the part of the 210-number universe that survives.
 */
#include "predict/kill_set.h"

#include <algorithm>

namespace predict {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The 210 group numbers in universe order, as codes.
const std::vector<std::uint16_t>& universeCodes() {
    static const std::vector<std::uint16_t> codes = [] {
        std::vector<std::uint16_t> six, three;
        for (int a = 0; a <= 9; ++a)
            for (int b = a; b <= 9; ++b)
                for (int c = b; c <= 9; ++c) {
                    // With a <= b <= c, each group form is met once. Sorted digits with a != b and
                    // b != c all differ (group 6), forms with all three digits equal are skipped,
                    // and the rest are group 3.
                    auto code = static_cast<std::uint16_t>(a * 100 + b * 10 + c);
                    if (a != b && b != c)
                        six.push_back(code);
                    else if (!(a == b && b == c))
                        three.push_back(code);
                }
        six.insert(six.end(), three.begin(), three.end());
        return six;
    }();
    return codes;
}

}  // namespace

int GroupCode(char a, char b, char c) {
    // Three compare-swaps sort the digits; for example '5','2','5' becomes 2,5,5 and gives 255.
    if (a > b) std::swap(a, b);
    if (b > c) std::swap(b, c);
    if (a > b) std::swap(a, b);
    return (a - '0') * 100 + (b - '0') * 10 + (c - '0');
}

std::vector<std::uint16_t> KillCodes(std::string_view text) {
    std::vector<std::uint16_t> codes;
    char piece[3];
    int n = 0;
    for (char ch : text) {
        if (!isDigit(ch)) continue;
        piece[n++] = ch;
        if (n == 3) {
            codes.push_back(static_cast<std::uint16_t>(GroupCode(piece[0], piece[1], piece[2])));
            n = 0;
        }
    }
    return codes;
}

void KillSet::add(std::string_view contribution) { add(KillCodes(contribution)); }

void KillSet::add(const std::vector<std::uint16_t>& codes) {
    for (std::uint16_t c : codes) addCode(c);
}

bool KillSet::empty() const {
    return std::all_of(bits_.begin(), bits_.end(), [](std::uint64_t w) { return w == 0; });
}

std::string KillSet::text() const {
    std::string t;
    // Scanning codes upward makes the output ascending; leading zeros are written, so code 36
    // prints as 036.
    for (int code = 0; code < 1000; ++code)
        if (kills(code)) {
            t += static_cast<char>('0' + code / 100);
            t += static_cast<char>('0' + code / 10 % 10);
            t += static_cast<char>('0' + code % 10);
        }
    return t;
}

std::string KillSet::universeDifference() const {
    std::string out;
    out.reserve(210 * 4);
    for (std::uint16_t code : universeCodes()) {
        if (kills(code)) continue;
        char piece[4] = {static_cast<char>('0' + code / 100), static_cast<char>('0' + code / 10 % 10),
                         static_cast<char>('0' + code % 10), ' '};
        out.append(piece, 4);
    }
    return out;
}

}  // namespace predict
