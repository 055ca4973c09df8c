/*
 * Checks three things against independent references. First, the CRC-32 of cCRC32, over byte
 * arrays and over files read through cBinaryFileStream, against the standard check value and
 * zlib's crc32. Second, the stream's chunked reads and when it closes its file. Third, the Class1
 * digest against libgcrypt's MD5 when built with DigestConstants::rfc1321(), and for its own
 * constants. TempDir gives a test a fresh folder under the system temporary directory, removed
 * when it goes out of scope, and its write puts bytes in a file there and returns the path. Random
 * inputs come from mt19937 with fixed seeds, so every run sees the same data.
 */
#include <gcrypt.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "numbers/crc32.h"
#include "numbers/digest.h"

using namespace numbers;
namespace fs = std::filesystem;

namespace {

// A view over the string's own bytes, valid only while that string lives and is unchanged.
std::span<const std::uint8_t> bytesOf(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// Reference MD5 from libgcrypt, written high nibble first in upper-case hex to match the digest's
// own text form: a byte 0x3A gives "3A".
std::string standardMd5Hex(const std::string& s) {
    unsigned char out[16];
    gcry_md_hash_buffer(GCRY_MD_MD5, out, s.data(), s.size());
    static const char* hex = "0123456789ABCDEF";
    std::string r;
    for (unsigned char b : out) {
        r += hex[b >> 4];
        r += hex[b & 15];
    }
    return r;
}

// Fills n bytes with the low eight bits of successive generator outputs; with a fixed seed, the
// same sizes get the same bytes on every run.
std::string randomBytes(std::mt19937& rng, std::size_t n) {
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(rng() & 0xFF);
    return s;
}

struct TempDir {
    fs::path path;
    TempDir() {
        // The folder name takes a random_device value, and create_directories makes the folder
        // together with any missing parents.
        path = fs::temp_directory_path() / ("crc-test-" + std::to_string(std::random_device{}()));
        fs::create_directories(path);
    }
    ~TempDir() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path write(const std::string& name, const std::string& bytes) const {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the path goes to a reader.
        std::ofstream(path / name, std::ios::binary) << bytes;
        return path / name;
    }
};

// Reads the file's CRC through a fresh stream and narrows the result to 32 bits for comparison.
std::uint32_t fileCrc(const fs::path& p) {
    cBinaryFileStream stream;
    stream.setFile(p);
    return static_cast<std::uint32_t>(cCRC32().GetFileCrc32(stream));
}

}  // namespace

TEST(Crc32, StandardCheckValueAndAgreementWithZlib) {
    // 0xCBF43926 is the standard CRC-32 check value of the nine ASCII digits "123456789".
    EXPECT_EQ(static_cast<std::uint32_t>(cCRC32().GetByteArrayCrc32(bytesOf("123456789"))), 0xCBF43926u);
    TempDir dir;
    std::mt19937 rng(7);
    // Sizes around the 8192-byte chunk, where the stream switches to its last-chunk path.
    for (std::size_t n : {0u, 1u, 100u, 8191u, 8192u, 8193u, 16384u, 20000u}) {
        std::string data = randomBytes(rng, n);
        std::string name(1, 'f');
        name += std::to_string(n);
        auto p = dir.write(name, data);
        // zlib's crc32 started from 0 is the independent reference; each size is checked both
        // through a file and as an in-memory array.
        auto expected =
            static_cast<std::uint32_t>(crc32(0L, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(n)));
        EXPECT_EQ(fileCrc(p), expected) << n << " bytes";
        EXPECT_EQ(static_cast<std::uint32_t>(cCRC32().GetByteArrayCrc32(bytesOf(data))), expected) << n;
    }
    // No file is hidden here: a file whose name starts with a dot is read like any other.
    EXPECT_EQ(fileCrc(dir.write(".hidden", "123456789")), 0xCBF43926u);
}

TEST(Crc32, MissingFileOrFolderGivesZero) {
    TempDir dir;
    cBinaryFileStream stream;
    // A missing path is reported with kErrFileNotFound while the stream still records the path it
    // was given; it then has length 0 and gives a CRC of 0. A folder is reported the same way.
    EXPECT_EQ(stream.setFile(dir.path / "absent"), kErrFileNotFound);
    EXPECT_EQ(stream.file(), (dir.path / "absent").string());
    EXPECT_EQ(stream.Length(), 0);
    EXPECT_EQ(cCRC32().GetFileCrc32(stream), 0);
    cBinaryFileStream folder;
    EXPECT_EQ(folder.setFile(dir.path), kErrFileNotFound);
    EXPECT_EQ(cCRC32().GetFileCrc32(folder), 0);
}

TEST(BinaryFileStream, ChunksAtTheEndOfTheFile) {
    TempDir dir;
    struct Case {
        std::size_t size;
        std::vector<std::int32_t> reads;  // results of successive Read(buffer, 8192)
    };
    // A chunk that ends exactly at the end takes the last-chunk path; the file closes on the
    // call after the last bytes.
    for (const Case& c : std::vector<Case>{{8192, {8192, 0}}, {8193, {8192, 1, 0}}, {0, {0}}, {5, {5, 0}}}) {
        std::string data(c.size, 'x');
        // Ending each file with a different byte shows where the last bytes land in the buffer.
        if (!data.empty()) data.back() = 'z';
        cBinaryFileStream s;
        ASSERT_EQ(s.setFile(dir.write("s", data)), 0);
        EXPECT_EQ(s.Length(), static_cast<std::int64_t>(c.size));
        std::vector<std::uint8_t> buf(8192, 0);
        // The stream is still open before every listed read, including the one that returns 0, and
        // is closed only after it.
        for (std::size_t i = 0; i < c.reads.size(); ++i) {
            EXPECT_TRUE(s.isOpen()) << c.size << " read " << i;
            EXPECT_EQ(s.Read(buf, 8192), c.reads[i]) << c.size << " read " << i;
        }
        EXPECT_FALSE(s.isOpen()) << c.size;
        if (c.size == 8193) {
            EXPECT_EQ(buf[0], 'z') << "the last byte lands at the front of the buffer";
        }
    }
}

TEST(BinaryFileStream, SettingAnotherFileOrDisposingCloses) {
    TempDir dir;
    cBinaryFileStream s;
    ASSERT_EQ(s.setFile(dir.write("a", std::string(20000, 'a'))), 0);
    std::vector<std::uint8_t> buf(8192);
    EXPECT_EQ(s.Read(buf, 8192), 8192);
    EXPECT_TRUE(s.isOpen());
    // Dispose closes the file part-way, after 8192 of its 20000 bytes.
    s.Dispose();
    EXPECT_FALSE(s.isOpen());
    s.Dispose();  // nothing open: nothing happens
    EXPECT_EQ(s.setFile(dir.path / "gone"), kErrFileNotFound);
    EXPECT_FALSE(s.isOpen());
}

TEST(Digest, Rfc1321ConstantsGiveStandardMd5) {
    // The two expected values are the standard MD5 digests of the empty string and "abc".
    Class1 md5(DigestConstants::rfc1321());
    EXPECT_EQ(md5.Md5_String_Calc(""), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(md5.Md5_String_Calc("abc"), "900150983CD24FB0D6963F7D28E17F72");
    // Lengths around the padding boundaries: 55 fits one block, 56 to 63 need a second one.
    for (std::size_t n : {55u, 56u, 63u, 64u, 65u, 119u, 120u, 128u})
        EXPECT_EQ(md5.Md5_String_Calc(std::string(n, 'a')), standardMd5Hex(std::string(n, 'a'))) << n;
    std::mt19937 rng(11);
    for (int i = 0; i < 200; ++i) {
        // Two hundred random inputs of 0 to 299 bytes cover the padding cases over up to five
        // blocks.
        std::string data = randomBytes(rng, rng() % 300);
        EXPECT_EQ(md5.Md5_Bytes_Calc(bytesOf(data)), standardMd5Hex(data)) << data.size();
    }
}

TEST(Digest, ChineseTextIsDigestedAsGbk) {
    Class1 md5(DigestConstants::rfc1321());
    // The expected value is the standard MD5 of the four escaped bytes, so the text must be turned
    // into those bytes before it is digested.
    EXPECT_EQ(md5.Md5_String_Calc("数据"), standardMd5Hex("\xCA\xFD\xBE\xDD"));
}

TEST(Digest, InstallationDigestIsOwnStableAndHex) {
    // Default-constructed digests give a result different from standard MD5 but equal across
    // objects.
    Class1 a;
    Class1 b;
    std::string x = a.Md5_String_Calc("CBF43926");
    EXPECT_EQ(x.size(), 32u);
    for (char c : x) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'F')) << x;
    EXPECT_EQ(a.Md5_String_Calc("CBF43926"), x) << "same object, same result";
    EXPECT_EQ(b.Md5_String_Calc("CBF43926"), x) << "another object, same result";
    EXPECT_NE(x, standardMd5Hex("CBF43926"));
    // Every one of the own constants changes the result: a digest with one of them put back
    // to its standard value differs.
    DigestConstants own = DigestConstants::installation(), rfc = DigestConstants::rfc1321();
    // Steps whose own additive constant equals the standard one are skipped, since putting them
    // back changes nothing.
    for (int step = 0; step < 64; ++step) {
        if (own.additive[static_cast<std::size_t>(step)] == rfc.additive[static_cast<std::size_t>(step)]) continue;
        DigestConstants k = own;
        k.additive[static_cast<std::size_t>(step)] = rfc.additive[static_cast<std::size_t>(step)];
        EXPECT_NE(Class1(k).Md5_String_Calc("CBF43926"), x) << "step " << step + 1;
    }
    DigestConstants k = own;
    // Changing only lengthFactor to 8 must change the digest, so the own constants use another
    // length factor.
    k.lengthFactor = 8;
    EXPECT_NE(Class1(k).Md5_String_Calc("CBF43926"), x);
}

TEST(Digest, RegistersAndRotation) {
    Class1 md5(DigestConstants::rfc1321());
    md5.MD5Init();
    // After MD5Init the registers print as signed 32-bit decimals, and GetValues shows the four
    // initial words as hex bytes.
    EXPECT_EQ(md5.RegisterA(), "1732584193");  // 0x67452301
    EXPECT_EQ(md5.RegisterB(), "-271733879");  // 0xEFCDAB89 as a signed word
    EXPECT_EQ(md5.GetValues(), "0123456789ABCDEFFEDCBA9876543210");
    // The rotation count is taken modulo 32: a count of 32 returns the value unchanged and 36
    // rotates like 4, so 0x12345678 becomes 0x23456781. A rotation by 1 carries the top bit of
    // 0x80000001 round to bit 0.
    EXPECT_EQ(Class1::LongLeftRotate(0x80000001u, 1), 0x00000003u);
    EXPECT_EQ(Class1::LongLeftRotate(0x12345678u, 32), 0x12345678u);
    EXPECT_EQ(Class1::LongLeftRotate(0x12345678u, 36), 0x23456781u);
}

TEST(Digest, LengthFieldOverflowIsReported) {
    // With a length factor this large, the length written into the padding exceeds its field, and
    // the digest is expected to throw std::overflow_error.
    DigestConstants k = DigestConstants::rfc1321();
    k.lengthFactor = 0x40000000u;
    Class1 md5(k);
    EXPECT_THROW(md5.Md5_String_Calc("abc"), std::overflow_error);
}
