// What the fuzz targets share: the input taken apart into a game, a few small numbers and texts,
// and a temporary folder for readers of a folder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace fuzzinput {

// Reads the input from the front: a byte at a time, or a text up to the next NUL byte.
class Input {
public:
    Input(const uint8_t* data, size_t size) : rest_(reinterpret_cast<const char*>(data), size) {}
    bool empty() const { return rest_.empty(); }
    uint8_t byte() {
        if (rest_.empty()) return 0;
        uint8_t b = static_cast<uint8_t>(rest_.front());
        rest_.remove_prefix(1);
        return b;
    }
    // One of the four games, chosen by a byte.
    int game() {
        static const int kinds[] = {0, 1, 2, 5};
        return kinds[byte() % 4];
    }
    std::string text() {
        size_t end = rest_.find('\0');
        std::string t(rest_.substr(0, end));
        rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
        return t;
    }
    std::string rest() {
        std::string t(rest_);
        rest_ = {};
        return t;
    }

private:
    std::string_view rest_;
};

// A folder of its own under the temporary folder, emptied when the target ends with the process.
std::filesystem::path scratchFolder();
// Writes bytes into name inside the scratch folder (emptied first) and returns the folder.
std::filesystem::path folderWithFile(const std::string& name, const std::string& bytes);

}  // namespace fuzzinput
