// The file digest: MD5-shaped (64-byte blocks, the standard padding, four rounds of sixteen
// steps with the standard round functions and message order), with its initial words, some of
// its additive constants and rotation amounts and the length factor as parameters. The default
// object uses the installation's own constants (numbers/integrity.h).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace numbers {

struct DigestConstants {
    std::array<std::uint32_t, 4> initialWords{};
    std::array<std::uint32_t, 64> additive{};       // by step, 0 to 63
    std::array<std::array<int, 4>, 4> rotations{};  // four per round
    std::uint32_t lengthFactor = 8;

    // The constants of RFC 1321: with them the digest is the standard MD5.
    static DigestConstants rfc1321();
    // The installation's own constants: the ones every file check value uses.
    static DigestConstants installation();
};

// Computes the digest behind every file check value. Md5_String_Calc is its one outside use.
class Class1 {
public:
    Class1();
    explicit Class1(const DigestConstants& constants);

    // State words as signed decimal text.
    std::string RegisterA() const;
    std::string RegisterB() const;
    std::string RegisterC() const;
    std::string RegisterD() const;

    // The digest of the text's GBK bytes as 32 upper-case hexadecimal digits. The text is UTF-8.
    std::string Md5_String_Calc(const std::string& text);
    // The digest of the bytes as they stand.
    std::string Md5_Bytes_Calc(std::span<const std::uint8_t> bytes);
    // The digest of a file's bytes (an unreadable file digests as empty).
    std::string Md5_File_Calc(const std::filesystem::path& path);

    std::string GetValues() const;
    void MD5Init();
    // Throws std::overflow_error when the length field does not fit a signed 32-bit number.
    void MD5Final();
    void MD5Update(std::int32_t count, std::span<const std::uint8_t> bytes);
    static std::uint32_t LongLeftRotate(std::uint32_t value, std::int32_t bits);

private:
    void TransformBlock(const std::uint8_t* block);

    DigestConstants k_;
    std::uint32_t state_[4] = {};
    std::int64_t byteCount_ = 0;
    std::uint8_t buffer_[64] = {};
};

}  // namespace numbers
