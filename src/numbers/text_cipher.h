// Stored texts made readable: the character unscrambler, the Blowfish text wrapper and the
// version label carried in the name of the marker file.
#pragma once

#include <filesystem>
#include <string>

namespace numbers {

// Each character's GBK code (16 bits for a double-byte character) XOR the constant of the mode
// (1, 6 or 7; integrity.h). Any other mode gives the empty text. Applying it twice with one mode
// gives the text back wherever every code it meets is a GBK character.
std::string UnscrambleText(const std::string& text, int mode);

// Enciphers (encrypt true) or deciphers the text under the key with Blowfish. Text and key are
// taken as GBK bytes; the ciphertext is upper-case hexadecimal. The result holds no blank and no
// NUL; it is empty when the cipher fails (an empty or unusable key, a text that is not whole
// hexadecimal blocks) or when it would be longer than 200 characters.
std::string BlowfishText(const std::string& text, const std::string& key, bool encrypt);

// The version label deciphered from the name of the first file of the folder, in name order,
// whose upper-cased name contains "FPZNEA-": the upper-cased name without every "FPZNEA-" and
// ".TXT" is deciphered under the key and its "*" become blanks. "NO" when no such file exists or
// nothing remains of its name; empty when deciphering fails.
std::string MarkerFileVersion(const std::filesystem::path& folder, const std::string& key);

}  // namespace numbers
