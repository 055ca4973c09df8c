/*
 * Computes an MD5-style digest whose constants are a parameter. DigestConstants supplies the
 * initial words, 64 additive values, rotation amounts and a length factor; rfc1321 gives the
 * standard MD5 set and installation swaps in the integrity values. Class1 runs MD5Init, then
 * MD5Update over the bytes, then MD5Final's padding and length; each full 64-byte block goes
 * through TransformBlock. GetValues writes the four state words as 32 hex characters. The Calc
 * methods reset the state first, so one instance can digest many inputs in turn.
 */
#include "numbers/digest.h"

#include <cstring>
#include <stdexcept>

#include "numbers/integrity.h"
#include "platform/files.h"
#include "platform/gbk.h"

namespace numbers {

namespace {

constexpr std::array<std::uint32_t, 64> kRfcAdditive = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

std::string wordToHex(std::uint32_t w) {
    static const char* digits = "0123456789ABCDEF";
    std::string s;
    for (int i = 0; i < 4; ++i) {
        // Each word is written low byte first in uppercase hex, so 0x67452301 becomes 01234567.
        unsigned b = (w >> (8 * i)) & 0xFFu;
        s += digits[b >> 4];
        s += digits[b & 0xF];
    }
    return s;
}

}  // namespace

DigestConstants DigestConstants::rfc1321() {
    DigestConstants c;
    c.initialWords = {0x67452301u, 0xefcdab89u, 0x98badcfeu, 0x10325476u};
    c.additive = kRfcAdditive;
    c.rotations = {{{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}}};
    c.lengthFactor = 8;
    return c;
}

DigestConstants DigestConstants::installation() {
    DigestConstants c = rfc1321();
    c.initialWords = integrity::kDigestInitialWords;
    // Only the listed steps change; step numbers count from 1, and at throws for a step outside 1
    // to 64.
    for (const auto& own : integrity::kDigestOwnAdditive)
        c.additive.at(static_cast<std::size_t>(own.step - 1)) = own.value;
    c.rotations = integrity::kDigestRotations;
    c.lengthFactor = integrity::kDigestLengthFactor;
    return c;
}

Class1::Class1() : Class1(DigestConstants::installation()) {}

Class1::Class1(const DigestConstants& constants) : k_(constants) { MD5Init(); }

// The state words as signed 32-bit decimals, so 0xefcdab89 gives -271733879.
std::string Class1::RegisterA() const { return std::to_string(static_cast<std::int32_t>(state_[0])); }
std::string Class1::RegisterB() const { return std::to_string(static_cast<std::int32_t>(state_[1])); }
std::string Class1::RegisterC() const { return std::to_string(static_cast<std::int32_t>(state_[2])); }
std::string Class1::RegisterD() const { return std::to_string(static_cast<std::int32_t>(state_[3])); }

std::string Class1::Md5_String_Calc(const std::string& text) {
    // The text is digested as its GBK bytes, so the result depends on that encoding.
    std::string bytes = platform::toGbk(text);
    return Md5_Bytes_Calc(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::string Class1::Md5_Bytes_Calc(std::span<const std::uint8_t> bytes) {
    MD5Init();
    // Fed in pieces that a signed 32-bit count holds.
    constexpr std::size_t kPiece = 1u << 30;
    for (std::size_t off = 0; off < bytes.size(); off += kPiece) {
        auto piece = bytes.subspan(off, std::min(kPiece, bytes.size() - off));
        MD5Update(static_cast<std::int32_t>(piece.size()), piece);
    }
    MD5Final();
    return GetValues();
}

std::string Class1::Md5_File_Calc(const std::filesystem::path& path) {
    // Whatever bytes readFileOrEmpty returns are digested; an empty result gives the digest of
    // empty input.
    std::string bytes = platform::readFileOrEmpty(path);
    return Md5_Bytes_Calc(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::string Class1::GetValues() const {
    return wordToHex(state_[0]) + wordToHex(state_[1]) + wordToHex(state_[2]) + wordToHex(state_[3]);
}

void Class1::MD5Init() {
    byteCount_ = 0;
    for (int i = 0; i < 4; ++i) state_[i] = k_.initialWords[static_cast<std::size_t>(i)];
}

void Class1::MD5Update(std::int32_t count, std::span<const std::uint8_t> bytes) {
    if (count <= 0) return;
    std::size_t n = std::min(static_cast<std::size_t>(count), bytes.size());
    // Example: index 60 and n = 70 fill the buffer with 4 bytes and transform it, then transform
    // bytes 4 to 67 straight from the input, and keep the last 2 bytes at the buffer start.
    std::size_t index = static_cast<std::size_t>(byteCount_ % 64);
    byteCount_ += static_cast<std::int64_t>(n);
    std::size_t i = 0;
    if (n >= 64 - index) {
        std::memcpy(buffer_ + index, bytes.data(), 64 - index);
        TransformBlock(buffer_);
        for (i = 64 - index; i + 64 <= n; i += 64) TransformBlock(bytes.data() + i);
        index = 0;
    }
    if (n > i) std::memcpy(buffer_ + index, bytes.data() + i, n - i);
}

void Class1::MD5Final() {
    // With factor 8 this is the bit count, and inputs of 268435456 bytes or more exceed INT32_MAX
    // and throw before any padding.
    std::int64_t lengthValue = byteCount_ * static_cast<std::int64_t>(k_.lengthFactor);
    if (lengthValue > INT32_MAX) throw std::overflow_error("digest length field overflow");
    std::size_t index = static_cast<std::size_t>(byteCount_ % 64);
    // Pads until byteCount % 64 is 56, leaving room for the 8-byte length: 3 bytes get 53 bytes of
    // padding, 60 bytes get 60.
    std::size_t padLen = index < 56 ? 56 - index : 120 - index;
    std::uint8_t padding[64] = {0x80};
    MD5Update(static_cast<std::int32_t>(padLen), std::span<const std::uint8_t>(padding, padLen));
    std::uint8_t lengthField[8] = {};
    auto v = static_cast<std::uint32_t>(lengthValue);
    // Only the low four bytes carry the value, low byte first; the high four stay zero.
    for (int i = 0; i < 4; ++i) lengthField[i] = static_cast<std::uint8_t>(v >> (8 * i));
    MD5Update(8, lengthField);
}

std::uint32_t Class1::LongLeftRotate(std::uint32_t value, std::int32_t bits) {
    // Normalises any count, negatives included, to 0 to 31 (-1 gives 31); 0 returns early because
    // shifting by 32 is undefined.
    int r = ((bits % 32) + 32) % 32;
    if (r == 0) return value;
    return (value << r) | (value >> (32 - r));
}

void Class1::TransformBlock(const std::uint8_t* block) {
    std::uint32_t x[16];
    // Message words are assembled little-endian from the block bytes.
    for (int i = 0; i < 16; ++i)
        x[i] = static_cast<std::uint32_t>(block[4 * i]) | static_cast<std::uint32_t>(block[4 * i + 1]) << 8 |
               static_cast<std::uint32_t>(block[4 * i + 2]) << 16 | static_cast<std::uint32_t>(block[4 * i + 3]) << 24;
    std::uint32_t r[4] = {state_[0], state_[1], state_[2], state_[3]};  // a, b, c, d
    for (int step = 0; step < 64; ++step) {
        int round = step / 16;
        int i = step % 16;
        // The registers turn: step i works on (a,b,c,d), (d,a,b,c), (c,d,a,b), (b,c,d,a).
        int ia = (4 - i % 4) % 4;
        std::uint32_t& a = r[ia];
        std::uint32_t b = r[(ia + 1) % 4], c = r[(ia + 2) % 4], d = r[(ia + 3) % 4];
        std::uint32_t f;
        int k;
        // k picks the message word: i in round 0, then 1 + 5i, 5 + 3i and 7i, each taken mod 16.
        switch (round) {
            case 0:
                f = (b & c) | (~b & d);
                k = i;
                break;
            case 1:
                f = (b & d) | (c & ~d);
                k = (1 + 5 * i) % 16;
                break;
            case 2:
                f = b ^ c ^ d;
                k = (5 + 3 * i) % 16;
                break;
            default:
                f = c ^ (b | ~d);
                k = (7 * i) % 16;
                break;
        }
        std::uint32_t sum = a + f + x[k] + k_.additive[static_cast<std::size_t>(step)];
        a = b + LongLeftRotate(sum, k_.rotations[static_cast<std::size_t>(round)][static_cast<std::size_t>(i % 4)]);
    }
    // The block's registers are added to the running state, which carries across blocks until
    // MD5Init resets it.
    for (int i = 0; i < 4; ++i) state_[i] += r[i];
}

}  // namespace numbers
