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
// The code point at byte i of s (i below s.size()), as decode reads it; i moves past it.
char32_t next(const std::string& s, std::size_t& i);

}  // namespace forms::utf8
