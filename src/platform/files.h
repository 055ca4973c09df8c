// Whole-file reads and atomic writes. Every file that holds the person's data is written to a
// temporary file in the same folder, flushed and renamed over the old one.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

namespace fs = std::filesystem;

// The bytes of a file, or nothing when it cannot be read.
std::optional<std::string> readFile(const fs::path& p);
// The bytes of a file; empty when it cannot be read.
std::string readFileOrEmpty(const fs::path& p);
// Writes the bytes atomically; false (old file intact) when any step fails.
bool writeFileAtomic(const fs::path& p, const std::string& bytes);
// GBK text files: the text is UTF-8 in the program and GBK on disk.
std::optional<std::string> readTextGbk(const fs::path& p);
bool writeTextGbkAtomic(const fs::path& p, const std::string& utf8);

bool fileExists(const fs::path& p);
bool dirExists(const fs::path& p);
// File length in bytes, or -1 when it cannot be read.
long long fileLength(const fs::path& p);

// A single plain file or folder name: not empty, no "/", "\", drive colon, "." or "..".
bool isPlainName(const std::string& name);
// True for an http:// or https:// address.
bool isWebAddress(const std::string& address);

// The person's data home: $XDG_DATA_HOME, or ~/.local/share.
fs::path dataHome();

}  // namespace platform
