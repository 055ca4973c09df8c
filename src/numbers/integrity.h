// The integrity constants of the installation, kept in one place: every value written with them
// and every check that reads it back uses these. Changing one invalidates shipped files.
#pragma once

#include <cstdint>

namespace numbers::integrity {

// ---- digest of file checks ------------------------------------------------------------------


// ---- check salt and history scramble, per game -------------------------------------------------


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
