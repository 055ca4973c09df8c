// Blowfish through libgcrypt, and the hexadecimal text form of cipher bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Blowfish in ECB mode under a key of 1 to 72 bytes. Enciphering pads the data with NUL bytes to
// whole 8-byte blocks. Nothing when the key is refused or, when deciphering, the data is not made
// of whole blocks.
std::optional<std::string> blowfishEncrypt(std::string_view key, std::string_view plain);
std::optional<std::string> blowfishDecrypt(std::string_view key, std::string_view cipher);

// Bytes as upper-case hexadecimal, two digits a byte.
std::string toHex(std::string_view bytes);
// Hexadecimal digits (either case) back to bytes; nothing for an odd count or a non-hex character.
std::optional<std::string> fromHex(std::string_view hex);

}  // namespace platform
