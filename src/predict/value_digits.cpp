#include "predict/value_digits.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <string>

#include "numbers/digits.h"
#include "platform/vb.h"

namespace predict {

unsigned DigitRun::mask() const {
    unsigned m = 0;
    for (int i = 0; i < n; ++i)
        if (c[i] >= '0' && c[i] <= '9') m |= 1u << (c[i] - '0');
    return m;
}

namespace {

constexpr std::uint64_t kPow10[] = {1ULL,
                                    10ULL,
                                    100ULL,
                                    1000ULL,
                                    10000ULL,
                                    100000ULL,
                                    1000000ULL,
                                    10000000ULL,
                                    100000000ULL,
                                    1000000000ULL,
                                    10000000000ULL,
                                    100000000000ULL,
                                    1000000000000ULL,
                                    10000000000000ULL,
                                    100000000000000ULL,
                                    1000000000000000ULL};

int digitCount(std::uint64_t v) {
    int n = 1;
    while (n < 16 && v >= kPow10[n]) ++n;
    return n;
}

// v * 10^p rounded to a whole number, a tie to the even neighbour, from the exact binary value
// (v normal, at least 1).
std::uint64_t scaledRounded(double v, int p) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    std::uint64_t mant = (bits & ((std::uint64_t(1) << 52) - 1)) | (std::uint64_t(1) << 52);
    int shift = 1075 - static_cast<int>((bits >> 52) & 0x7ff);  // v = mant / 2^shift
    unsigned __int128 num = static_cast<unsigned __int128>(mant) * kPow10[p];
    if (shift <= 0) return static_cast<std::uint64_t>(num << -shift);
    unsigned __int128 q = num >> shift;
    unsigned __int128 rest = num - (q << shift);
    unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
    if (rest > half || (rest == half && (q & 1))) ++q;
    return static_cast<std::uint64_t>(q);
}

// The digit values of ShortenDecimals(NumberText(v)) without the point, for v from 1 to below
// 1E15; -1 outside that range.
int plainDigits(double v, unsigned char* out) {
    if (!(v >= 1 && v < 1e15)) return -1;
    int whole = digitCount(static_cast<std::uint64_t>(v));
    int decimals = 15 - whole;
    std::uint64_t q = scaledRounded(v, decimals);
    if (q >= kPow10[15]) {  // rounding carried into one more whole digit
        if (decimals == 0) return -1;
        ++whole;
        --decimals;
        q = scaledRounded(v, decimals);
    }
    // q holds 15 significant digits: the whole digits, then the decimals.
    unsigned char all[15];
    for (int i = 14; i >= 0; --i) {
        all[i] = static_cast<unsigned char>(q % 10);
        q /= 10;
    }
    int n = 0;
    for (; n < whole; ++n) out[n] = all[n];
    // Up to five decimals without trailing zeros, or 0 when the value has decimals but the first
    // five are zero; nothing when the value is whole.
    int last = 14;
    while (last >= whole && all[last] == 0) --last;
    if (last < whole) return n;
    int keep = std::min(last, whole + 4);
    while (keep >= whole && all[keep] == 0) --keep;
    if (keep < whole) {
        out[n++] = 0;
        return n;
    }
    for (int i = whole; i <= keep; ++i) out[n++] = all[i];
    return n;
}

DigitRun textDigits(double v) {
    std::string t = numbers::ShortenDecimals(platform::NumberText(v));
    DigitRun r;
    for (char ch : t)
        if (ch != '.' && r.n < static_cast<int>(sizeof r.c)) r.c[r.n++] = ch;
    return r;
}

}  // namespace

DigitRun ValueDigits(double v) {
    unsigned char d[20];
    int n = plainDigits(v, d);
    if (n < 0) return textDigits(v);
    DigitRun r;
    for (int i = 0; i < n; ++i) r.c[r.n++] = static_cast<char>('0' + d[i]);
    return r;
}

unsigned LastFirstsMask(double v, int k, int& count) {
    unsigned char d[20];
    int n = plainDigits(v, d);
    if (n < 0) {
        DigitRun r = LastDistinct(textDigits(v), k, Dedupe::KeepFirst);
        count = r.n;
        return r.mask();
    }
    // Without branches: the digits are as good as random, so a branch would be mispredicted.
    unsigned seen = 0;
    unsigned char firsts[11];
    int m = 0;
    for (int i = 0; i < n; ++i) {
        unsigned bit = 1u << d[i];
        firsts[m] = d[i];
        m += (seen & bit) == 0;
        seen |= bit;
    }
    unsigned mask = 0;
    for (int i = std::max(0, m - k); i < m; ++i) mask |= 1u << firsts[i];
    count = std::min(m, k);
    return mask;
}

DigitRun LastDistinct(const DigitRun& d, int k, Dedupe kind) {
    DigitRun out;
    unsigned seen = 0;
    auto bit = [](char ch) { return 1u << (static_cast<unsigned char>(ch) & 31); };
    // Only digit characters reach here on the fast path; other characters share bits by their low
    // five bits, so a text from the fallback path is deduplicated exactly below.
    bool digitsOnly = true;
    for (int i = 0; i < d.n; ++i)
        if (d.c[i] < '0' || d.c[i] > '9') digitsOnly = false;
    if (!digitsOnly) {
        std::string t(d.c, static_cast<std::size_t>(d.n));
        t = kind == Dedupe::KeepFirst ? numbers::DedupeKeepFirst(t, true, true)
                                      : numbers::DedupeKeepLast(t, true, true);
        int from = std::max(0, static_cast<int>(t.size()) - k);
        for (std::size_t i = static_cast<std::size_t>(from); i < t.size(); ++i) out.c[out.n++] = t[i];
        return out;
    }
    if (kind == Dedupe::KeepFirst) {
        char firsts[10];
        int m = 0;
        for (int i = 0; i < d.n; ++i)
            if (!(seen & bit(d.c[i]))) {
                seen |= bit(d.c[i]);
                firsts[m++] = d.c[i];
            }
        for (int i = std::max(0, m - k); i < m; ++i) out.c[out.n++] = firsts[i];
        return out;
    }
    // Last occurrences: walking from the end, the first k distinct characters are the last k of
    // the deduplicated text, in reverse.
    char rev[10];
    int m = 0;
    for (int i = d.n - 1; i >= 0 && m < k; --i)
        if (!(seen & bit(d.c[i]))) {
            seen |= bit(d.c[i]);
            rev[m++] = d.c[i];
        }
    for (int i = m - 1; i >= 0; --i) out.c[out.n++] = rev[i];
    return out;
}

}  // namespace predict
