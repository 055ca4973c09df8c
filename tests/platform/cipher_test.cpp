/*
 * Tests the Blowfish helpers and the hex conversion. Both blowfishEncrypt and blowfishDecrypt
 * return an optional byte string, pad plain text with NULs to whole 8-byte blocks, and fail on an
 * empty key, a 73-byte key, or cipher text that is not whole blocks. toHex writes upper case,
 * while fromHex accepts either case and rejects odd lengths and non-hex characters.
 */
#include <gtest/gtest.h>

#include "platform/cipher.h"

using namespace platform;

namespace {
// Calling value() throws when the literal is not valid hex, which fails the test instead of
// feeding empty bytes on.
std::string bytes(const std::string& hex) { return fromHex(hex).value(); }
}  // namespace

// Published Blowfish vectors, including keys shorter and longer than 8 bytes.
TEST(Blowfish, KnownVectors) {
    const std::string longKey = "F0E1D2C3B4A5968778695A4B3C2D1E0F0011223344556677";
    struct Case {
        std::string keyHex, plainHex, cipherHex;
    };
    // The key prefixes are 1, 8, 12 and 24 bytes long; each vector must encrypt to the listed
    // cipher text and decrypt back to the plain text.
    for (const auto& c : std::vector<Case>{{"0000000000000000", "0000000000000000", "4EF997456198DD78"},
                                           {"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
                                           {longKey.substr(0, 2), "FEDCBA9876543210", "F9AD597C49DB005E"},
                                           {longKey.substr(0, 16), "FEDCBA9876543210", "E87A244E2CC85E82"},
                                           {longKey.substr(0, 24), "FEDCBA9876543210", "9409DA87A90F6BF2"},
                                           {longKey, "FEDCBA9876543210", "05044B62FA52D080"}}) {
        auto enc = blowfishEncrypt(bytes(c.keyHex), bytes(c.plainHex));
        ASSERT_TRUE(enc) << c.keyHex;
        EXPECT_EQ(toHex(*enc), c.cipherHex) << c.keyHex;
        auto dec = blowfishDecrypt(bytes(c.keyHex), *enc);
        ASSERT_TRUE(dec);
        EXPECT_EQ(toHex(*dec), c.plainHex);
    }
}

TEST(Blowfish, PadsWithNulToWholeBlocksAndRefusesBrokenInput) {
    // Nine plain bytes round up to two blocks, 16 bytes, and decryption keeps the seven padding
    // NULs.
    auto enc = blowfishEncrypt("B7D1E0A9", "abcdefghi");
    ASSERT_TRUE(enc);
    EXPECT_EQ(enc->size(), 16u);
    EXPECT_EQ(blowfishDecrypt("B7D1E0A9", *enc), std::string("abcdefghi\0\0\0\0\0\0\0", 16));
    // Empty plain text is a success that gives empty cipher text, not a failure.
    EXPECT_EQ(blowfishEncrypt("k", ""), std::string());

    EXPECT_FALSE(blowfishEncrypt("", "abc"));
    EXPECT_FALSE(blowfishDecrypt("B7D1E0A9", enc->substr(0, 15)));
    EXPECT_FALSE(blowfishEncrypt(std::string(73, 'k'), "abc"));
}

TEST(Hex, UpperCaseOutLenientCaseIn) {
    EXPECT_EQ(toHex(std::string("\x00\x0f\xab\xff", 4)), "000FABFF");
    EXPECT_EQ(fromHex("000fAbFF"), std::string("\x00\x0f\xab\xff", 4));
    EXPECT_EQ(fromHex(""), std::string());
    // Each of these fails: an odd length, a non-hex digit, a blank, or a sign.
    for (const char* bad : {"0", "ABC", "0G", "0 ", "-1"}) EXPECT_FALSE(fromHex(bad)) << bad;
}
