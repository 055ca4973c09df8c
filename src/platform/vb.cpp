/*
 * Number reading and writing in the manner of Visual Basic. Val reads a "&H" or "&O" whole number
 * itself. Other text goes into a cleaned string (blanks dropped, a D exponent turned to "e") that
 * strtod reads. NumberText formats through a 15-digit scientific form and then places the decimal
 * point itself, and Str and PrintedNumber each add blanks around its result. The rounding helpers
 * use nearbyint, which rounds halves to even under the default rounding mode.
 */
#include "platform/vb.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace platform {

namespace {

constexpr unsigned long long kMaxWhole = 0x7FFFFFFFFFFFFFFFULL;
constexpr double kWholeLimit = 9223372036854775808.0;  // 2^63: the doubles below it fit a long long

}  // namespace

double Val(const std::string& s) {
    size_t i = 0;
    const size_t n = s.size();
    auto skipWs = [&] {
        while (i < n && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) ++i;
    };
    skipWs();
    if (i + 1 < n && s[i] == '&') {
        char k = static_cast<char>(std::toupper(static_cast<unsigned char>(s[i + 1])));
        // Any other letter after "&" leaves base 0. The decimal reading then stops at the "&", so
        // the result is 0.
        int base = k == 'H' ? 16 : k == 'O' ? 8 : 0;
        if (base) {
            i += 2;
            unsigned long long v = 0;
            bool any = false;
            while (i < n) {
                int d = -1;
                char c = s[i];
                if (c >= '0' && c <= '9')
                    d = c - '0';
                else if (base == 16 && c >= 'a' && c <= 'f')
                    d = c - 'a' + 10;
                else if (base == 16 && c >= 'A' && c <= 'F')
                    d = c - 'A' + 10;
                if (d < 0 || d >= base) break;
                // A value no 64-bit integer holds is no number.
                if (v > (kMaxWhole - static_cast<unsigned>(d)) / static_cast<unsigned>(base)) return 0.0;
                v = v * static_cast<unsigned>(base) + static_cast<unsigned>(d);
                any = true;
                ++i;
            }
            // "&H" with no digit after it gives 0. Values are never negative, so "&HFFFF" is
            // 65535.
            return any ? static_cast<double>(v) : 0.0;
        }
    }
    // Val ignores blanks inside the number too ("1 2" is 12).
    std::string num;
    bool seenDigit = false, seenPoint = false, seenExp = false;
    if (i < n && (s[i] == '-' || s[i] == '+')) {
        num += s[i];
        ++i;
    }
    for (; i < n; ++i) {
        char c = s[i];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
        if (c >= '0' && c <= '9') {
            num += c;
            seenDigit = true;
        } else if (c == '.' && !seenPoint && !seenExp) {
            num += c;
            seenPoint = true;
        } else if ((c == 'e' || c == 'E' || c == 'd' || c == 'D') && seenDigit && !seenExp) {
            // Only an exponent when digits follow (with an optional sign).
            size_t j = i + 1;
            std::string exp = "e";
            if (j < n && (s[j] == '+' || s[j] == '-')) exp += s[j++];
            if (j < n && s[j] >= '0' && s[j] <= '9') {
                num += exp;
                seenExp = true;
                // The loop's ++i then lands on the first exponent digit.
                i = j - 1;
            } else {
                // "2E" or "2E+" stops before the letter, so the result is 2.
                break;
            }
        } else {
            break;
        }
    }
    // A sign or point with no digit, such as "-" or ".", gives 0.
    if (!seenDigit) return 0.0;
    // An exponent beyond the range of a double ("1D999") gives no number rather than infinity.
    const double v = std::strtod(num.c_str(), nullptr);
    return std::isfinite(v) ? v : 0.0;
}

std::string NumberText(double v) {
    if (!std::isfinite(v)) return "0";
    // A negative zero also compares equal to 0, so it reads "0" and not "-0".
    if (v == 0) return "0";
    bool neg = v < 0;
    double a = std::fabs(v);
    char buf[64];
    // Precision 14 puts one digit before the point and 14 after it, which gives 15 significant
    // digits.
    auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 14);
    std::string sci(buf, r.ptr);
    // sci: d.dddddddddddddde±XX
    size_t e = sci.find('e');
    std::string mant = sci.substr(0, e);
    int exp = std::atoi(sci.c_str() + e + 1);
    std::string digits;
    for (char c : mant)
        if (c != '.') digits += c;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    // Value = 0.digits * 10^(exp+1)
    int pointPos = exp + 1;  // digits before the point
    std::string out;
    // For 0.555, the scientific form is 5.55000000000000e-01: digits are "555" and pointPos is 0,
    // so the result is ".555".
    if (pointPos <= 0) {
        out.assign(1, '.');
        out.append(static_cast<size_t>(-pointPos), '0');
        out += digits;
    } else if (pointPos >= static_cast<int>(digits.size())) {
        // For 1500, digits are "15" and pointPos is 4, so two zeros are added and the result is
        // "1500".
        out = digits + std::string(static_cast<size_t>(pointPos) - digits.size(), '0');
    } else {
        // For 12.5, digits are "125" and pointPos is 2, so the result is "12.5".
        out = digits.substr(0, static_cast<size_t>(pointPos)) + "." + digits.substr(static_cast<size_t>(pointPos));
    }
    return neg ? "-" + out : out;
}

std::string Str(double v) {
    std::string t = NumberText(v);
    return v < 0 ? t : " " + t;
}

std::string PrintedNumber(double v) { return Str(v) + " "; }

double RoundHalfEven(double v) { return std::nearbyint(v); }

long long RoundHalfEvenInt(double v) {
    const double r = std::nearbyint(v);
    // A NaN fails both comparisons and an infinity fails one, so each of them gives 0.
    return r >= -kWholeLimit && r < kWholeLimit ? static_cast<long long>(r) : 0;
}

long long WholePart(double v) {
    const double t = std::trunc(v);
    return t >= -kWholeLimit && t < kWholeLimit ? static_cast<long long>(t) : 0;
}

std::string Trim(const std::string& s) {
    // Only spaces are removed; tabs stay. An empty text or one of spaces alone gives an empty
    // result.
    size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

}  // namespace platform
