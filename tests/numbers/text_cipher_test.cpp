#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <random>

#include "numbers/integrity.h"
#include "numbers/text_cipher.h"
#include "platform/cipher.h"
#include "temp_folder.h"

using namespace numbers;
namespace integ = numbers::integrity;

TEST(UnscrambleText, StoredTextsComeBackReadable) {
    EXPECT_EQ(UnscrambleText(integ::kScrambledProgramTitle, 1), "三码组选软件");
    EXPECT_EQ(UnscrambleText("三码组选软件", 1), integ::kScrambledProgramTitle);
}

// Every mode's constant keeps the program's name and printable ASCII characters of the code page.
TEST(UnscrambleText, EachModeRoundTrips) {
    std::string ascii;
    for (char c = ' '; c < '~'; ++c) ascii += c;
    for (int mode : {1, 6, 7}) {
        for (const std::string& text : {std::string("三码组选软件"), ascii, std::string("3D 三码 ok")}) {
            std::string scrambled = UnscrambleText(text, mode);
            EXPECT_NE(scrambled, text) << mode;
            EXPECT_EQ(UnscrambleText(scrambled, mode), text) << mode << " " << text;
        }
    }
    // The constant acts on the character's code: one byte for ASCII, the low byte of a GBK pair.
    EXPECT_EQ(UnscrambleText("A", 1), std::string(1, static_cast<char>('A' ^ integ::kUnscrambleMode1)));
    EXPECT_EQ(UnscrambleText("三", 1), "萨");
}

TEST(UnscrambleText, OtherModesAndEmptyTextGiveNothing) {
    for (int mode : {0, 2, 5, 8, -1}) EXPECT_EQ(UnscrambleText("三码 abc", mode), "") << mode;
    for (int mode : {1, 6, 7}) EXPECT_EQ(UnscrambleText("", mode), "") << mode;
}

TEST(BlowfishText, RoundTripsUnderBothKeysAsUpperHex) {
    for (const char* key : {integ::kVersionLabelKey, integ::kDrawPagePathKey}) {
        for (const std::string& plain :
             {std::string("kj/3d/draws.htm"), std::string("9.3*正式版"), std::string("x"), std::string(96, 'a')}) {
            std::string c = BlowfishText(plain, key, true);
            ASSERT_FALSE(c.empty()) << plain;
            EXPECT_EQ(c.size() % 16, 0u);
            EXPECT_EQ(c.find_first_not_of("0123456789ABCDEF"), std::string::npos) << c;
            EXPECT_EQ(BlowfishText(c, key, false), plain);
        }
    }
    // The two keys encipher differently.
    EXPECT_NE(BlowfishText("abc", integ::kVersionLabelKey, true), BlowfishText("abc", integ::kDrawPagePathKey, true));
}

TEST(BlowfishText, BlanksAreLostAndNothingIsReturnedOnFailure) {
    const std::string key = integ::kDrawPagePathKey;
    EXPECT_EQ(BlowfishText(BlowfishText("a b  c", key, true), key, false), "abc");
    // A plain text of 208 bytes does not fit the 200-character result.
    const std::string tooLong = platform::toHex(*platform::blowfishEncrypt(key, std::string(208, 'a')));
    struct Case {
        std::string text, key;
        bool encrypt;
    };
    for (const auto& c : std::vector<Case>{{"ZZ00112233445566", key, false},             // not hexadecimal
                                           {"0011223344556", key, false},                // odd count of digits
                                           {"00112233445566", key, false},               // not a whole block
                                           {BlowfishText("abc", key, true), "", false},  // no key
                                           {"abc", "", true},
                                           {std::string(97, 'a'), key, true},  // 208 hexadecimal digits
                                           {tooLong, key, false}}) {
        EXPECT_EQ(BlowfishText(c.text, c.key, c.encrypt), "") << c.text.substr(0, 20);
    }
}

// Deciphering under a wrong key gives bytes of any value; blanks and NULs never come out.
TEST(BlowfishText, NeverReturnsBlankOrNul) {
    std::mt19937 rng(7);
    for (int i = 0; i < 300; ++i) {
        std::string hex;
        for (int j = 0; j < 32; ++j) hex += "0123456789ABCDEF"[rng() % 16];
        std::string plain = BlowfishText(hex, "KORUMT2716BQ", false);
        EXPECT_EQ(plain.find_first_of(std::string(" \0", 2)), std::string::npos) << hex;
    }
}

namespace {

void touch(const std::filesystem::path& p) { std::ofstream(p) << "x"; }

// The marker name of a label, as an installation ships it.
std::string markerHex(const std::string& label) {
    std::string starred = label;
    std::replace(starred.begin(), starred.end(), ' ', '*');
    return BlowfishText(starred, integ::kVersionLabelKey, true);
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

TEST(MarkerFileVersion, ReadsTheLabelFromTheMarkerName) {
    TempFolder dir;
    const std::string key = integ::kVersionLabelKey;
    EXPECT_EQ(MarkerFileVersion(dir / "missing", key), "NO");
    EXPECT_EQ(MarkerFileVersion(dir.path, key), "NO");
    touch(dir / "readme.txt");
    std::filesystem::create_directory(dir / ("FPZNEA-" + markerHex("dir") + ".TXT"));  // not a file
    EXPECT_EQ(MarkerFileVersion(dir.path, key), "NO");

    touch(dir / ("FPZNEA-" + markerHex("9.3 正式版") + ".TXT"));
    EXPECT_EQ(MarkerFileVersion(dir.path, key), "9.3 正式版");
    EXPECT_NE(MarkerFileVersion(dir.path, integ::kDrawPagePathKey), "9.3 正式版");
}

TEST(MarkerFileVersion, MarkerInAnyCaseAndPlaceFirstNameWins) {
    TempFolder dir;
    const std::string key = integ::kVersionLabelKey;
    touch(dir / ("FPZNEA-" + markerHex("B label") + ".TXT"));
    // The marker in lower case in the middle: what stands before it is part of the cipher text.
    // The name starts with an upper-case hex digit, below "F", so it comes first in name order.
    std::string hex = markerHex("A label");
    touch(dir / (hex.substr(0, 6) + "fpzNea-" + lower(hex.substr(6)) + ".txt"));
    EXPECT_EQ(MarkerFileVersion(dir.path, key), "A label");
}

TEST(MarkerFileVersion, EmptyOrBrokenMarkers) {
    {
        TempFolder dir;
        touch(dir / "FPZNEA-.TXT");
        EXPECT_EQ(MarkerFileVersion(dir.path, integ::kVersionLabelKey), "NO");
    }
    {
        TempFolder dir;
        touch(dir / "FPZNEA-FPZNEA-.TXT.TXT");
        EXPECT_EQ(MarkerFileVersion(dir.path, integ::kVersionLabelKey), "NO");
    }
    {
        TempFolder dir;
        touch(dir / "FPZNEA-NOTHEX.TXT");
        EXPECT_EQ(MarkerFileVersion(dir.path, integ::kVersionLabelKey), "");
    }
}
