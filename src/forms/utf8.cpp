/*
 * UTF-8 helpers that count, locate, encode and decode code points in a byte string. length and
 * byteOffset only tell lead bytes from continuation bytes, while decode reads each sequence
 * through next, which turns a byte sequence it cannot read into U+FFFD and moves one byte on.
 */
#include "forms/utf8.h"

namespace forms::utf8 {

namespace {
bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

int length(const std::string& s) {
    int n = 0;
    for (unsigned char c : s)
        if (!isContinuation(c)) ++n;
    return n;
}

// Returns the byte index of the i-th lead byte: in "aéb" the lead bytes sit at 0, 1 and 3, so i 2
// gives 3.
std::size_t byteOffset(const std::string& s, int i) {
    if (i <= 0) return 0;
    int n = 0;
    for (std::size_t b = 0; b < s.size(); ++b) {
        if (!isContinuation(static_cast<unsigned char>(s[b]))) {
            if (n == i) return b;
            ++n;
        }
    }
    return s.size();
}

std::string encode(char32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

char32_t next(const std::string& s, std::size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // Sequence length from the lead byte: 110xxxxx has one continuation byte, 1110xxxx two and
    // 11110xxx three; a stray continuation byte or 11111xxx gives -1.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size() + (extra == 0 ? 1 : 0)) {
        if (extra != 0) {
            ++i;
            return U'\uFFFD';
        }
    }
    char32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
    for (int k = 1; k <= extra; ++k) {
        if (i + static_cast<std::size_t>(k) >= s.size() || !isContinuation(static_cast<unsigned char>(s[i + k]))) {
            // Only one byte is consumed, so the byte that broke the sequence is read again as a
            // lead byte.
            ++i;
            return U'\uFFFD';
        }
        // For C3 A9, 0xC3 & 0x1F is 3, then 3 << 6 | 0x29 gives U+00E9.
        cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

std::u32string decode(const std::string& s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) out += next(s, i);
    return out;
}

}  // namespace forms::utf8
