// The integrity constants of the installation, kept in one place: every value written with them
// and every check that reads it back uses these. Changing one invalidates shipped files.
#pragma once

#include <array>
#include <cstdint>

namespace numbers::integrity {

// ---- digest of file checks ------------------------------------------------------------------

// The file digest is MD5-shaped; these replace some of the standard constants. Every other
// additive constant and rotation amount is the standard one.
inline constexpr std::array<std::uint32_t, 4> kDigestInitialWords = {0x243F6A88u, 0x85A308D3u, 0x13198A2Eu,
                                                                     0x03707344u};

// Own additive constants, by step (1 to 64 through the four rounds).
struct DigestStepConstant {
    int step;
    std::uint32_t value;
};
inline constexpr std::array<DigestStepConstant, 15> kDigestOwnAdditive = {{
    {1, 0x3C6EF372u},
    {2, 0xA54FF53Au},
    {3, 0x510E527Fu},
    {4, 0x9B05688Cu},
    {10, 0x1F83D9ABu},
    {13, 0x5BE0CD19u},
    {18, 0xCBBB9D5Du},
    {21, 0x629A292Au},
    {29, 0x9159015Au},
    {39, 0x152FECD8u},
    {49, 0x67332667u},
    {51, 0x8EB44A87u},
    {59, 0xDB0C2E0Du},
    {62, 0x47B5481Du},
    {64, 0xAE5F9156u},
}};

// Rotation amounts, four per round, used in turn by the sixteen steps of the round. Round 1
// keeps the standard 12 at its second place and round 2 the standard 14 at its third.
inline constexpr std::array<std::array<int, 4>, 4> kDigestRotations = {{
    {5, 12, 19, 21},
    {4, 11, 14, 18},
    {6, 13, 15, 22},
    {8, 9, 17, 20},
}};

// Multiplies the byte count into the length field.
inline constexpr std::uint32_t kDigestLengthFactor = 13;

// ---- check salt and history scramble, per game -------------------------------------------------

// Index: 0 = 3D, 1 = P3, 2 = SSL, 3 = SSC.
inline constexpr std::array<char, 4> kCheckSalt = {'#', '%', '&', '~'};

// Each stored history byte is the plain byte XORed with every constant of the game's chain. The
// net XOR bytes (3D 0x5A, P3 0xC3, SSL 0x96, SSC 0xE5) differ pairwise in their high nibble by
// neither 0 nor 3, so a history read with another game's chain holds no digit at all.
inline constexpr std::array<std::uint8_t, 8> kScrambleChain3D = {0x17, 0xA4, 0x3B, 0xE2, 0x5C, 0x81, 0x2D, 0xC0};
inline constexpr std::array<std::uint8_t, 6> kScrambleChainP3 = {0x6E, 0x91, 0x27, 0xD4, 0x3A, 0xF5};
inline constexpr std::array<std::uint8_t, 6> kScrambleChainSSL = {0xB3, 0x4C, 0x75, 0x1E, 0xC8, 0xCA};
inline constexpr std::array<std::uint8_t, 6> kScrambleChainSSC = {0x29, 0xF6, 0x83, 0x5D, 0xB0, 0x54};

// ---- text unscrambler -----------------------------------------------------------------------
// UnscrambleText XORs the low byte of each character's GBK code with the constant of its mode.
// The constants are below 0x20, so ASCII stays ASCII; a Chinese character stays a character only
// for some constants, so each was chosen with the texts stored under it and tested on them.
inline constexpr std::uint8_t kUnscrambleMode1 = 0x05;
inline constexpr std::uint8_t kUnscrambleMode6 = 0x0B;
inline constexpr std::uint8_t kUnscrambleMode7 = 0x1D;
// Stored scrambled under mode 1: the program's name "三码组选软件", the title of the
// verification viewer's boxes.
inline constexpr char kScrambledProgramTitle[] = "萨骂嘴绚辱见";

// ---- cipher keys (defaults of the installation's settings) ------------------------------------
// Blowfish keys: the version label in the marker file's name, and the stored draw-page path.
inline constexpr char kVersionLabelKey[] = "KORUMT2716BQ";
inline constexpr char kDrawPagePathKey[] = "B7D1E0A9";

}  // namespace numbers::integrity
