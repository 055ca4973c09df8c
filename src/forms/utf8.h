// UTF-8 helpers for caret positions, which count characters, not bytes.
#pragma once

#include <cstddef>
#include <string>

namespace forms::utf8 {

// Number of characters (code points) in s.
int length(const std::string& s);
// Byte offset of character i (clamped to the end).
std::size_t byteOffset(const std::string& s, int i);
std::string encode(char32_t cp);
// Decodes s into code points; invalid bytes become U+FFFD.
std::u32string decode(const std::string& s);

}  // namespace forms::utf8
