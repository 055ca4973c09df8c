/*
 * Reads a file in chunks and computes its CRC-32. setFile opens the file and records its length.
 * Read hands out chunks, tracks the position against that length, and closes the file once nothing
 * remains. GetFileCrc32 feeds each chunk into the table-driven update until Read returns 0 or
 * less.
 */
#include "numbers/crc32.h"

#include <algorithm>
#include <system_error>
#include <vector>

namespace numbers {

namespace fs = std::filesystem;

namespace {

// A normal file must exist at the path; a folder does not count.
bool CheckFileExists(const fs::path& path, int& errorNumber) {
    errorNumber = 0;
    std::error_code ec;
    fs::file_status st = fs::status(path, ec);
    // A missing path falls through and is reported as file-not-found below; any other status error
    // is reported as a path-access error.
    if (ec && ec != std::errc::no_such_file_or_directory) {
        errorNumber = kErrPathAccess;
        return false;
    }
    if (!fs::is_regular_file(st)) {
        errorNumber = kErrFileNotFound;
        return false;
    }
    return true;
}

}  // namespace

int cBinaryFileStream::setFile(const fs::path& path) {
    Dispose();
    path_ = path.string();
    int err = 0;
    // The path is kept even when the check or the open fails.
    if (!CheckFileExists(path, err)) return err;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return kErrPathAccess;
    if (std::fseek(f, 0, SEEK_END) != 0) {
        std::fclose(f);
        return kErrPathAccess;
    }
    long n = std::ftell(f);
    if (n < 0 || std::fseek(f, 0, SEEK_SET) != 0) {
        std::fclose(f);
        return kErrPathAccess;
    }
    file_ = f;
    length_ = n;
    return 0;
}

std::int32_t cBinaryFileStream::Read(std::span<std::uint8_t> buffer, std::int32_t count) {
    if (count < 0) count = 0;
    // A chunk ending exactly at the end takes the last-chunk branch. With length 20000 and count
    // 8192, two full chunks bring the position to 16384, then 3616 bytes follow, then a call
    // returns 0 and closes the file. A file of exactly 8192 bytes is read whole by the last-chunk
    // branch.
    if (position_ + count < length_) {
        // A full chunk: as many bytes as the buffer holds.
        std::size_t want = std::min<std::size_t>(buffer.size(), static_cast<std::size_t>(count));
        if (file_) std::fread(buffer.data(), 1, want, file_);
        position_ += count;
        return count;
    }
    std::int64_t remaining = length_ - position_;
    if (remaining < 1) {
        Dispose();
        position_ += remaining;
        return static_cast<std::int32_t>(remaining);
    }
    // The last, shorter chunk: read into a buffer of its own size and copy it to the front.
    std::vector<std::uint8_t> tail(static_cast<std::size_t>(remaining));
    std::size_t got = file_ ? std::fread(tail.data(), 1, tail.size(), file_) : 0;
    std::copy_n(tail.begin(), std::min({got, tail.size(), buffer.size()}), buffer.begin());
    position_ += remaining;
    return static_cast<std::int32_t>(remaining);
}

void cBinaryFileStream::Dispose() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

cCRC32::cCRC32() {
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        // Each entry is the byte shifted through eight reflected polynomial steps.
        for (int k = 0; k < 8; ++k) c = (c & 1u) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
        table_[i] = c;
    }
}

std::uint32_t cCRC32::update(std::uint32_t crc, std::span<const std::uint8_t> bytes) const {
    // One table lookup per byte; the caller supplies the starting value and applies the final
    // inversion.
    for (std::uint8_t b : bytes) crc = (crc >> 8) ^ table_[(crc ^ b) & 0xFFu];
    return crc;
}

std::int32_t cCRC32::GetByteArrayCrc32(std::span<const std::uint8_t> bytes) const {
    return static_cast<std::int32_t>(~update(0xFFFFFFFFu, bytes));
}

std::int32_t cCRC32::GetFileCrc32(cBinaryFileStream& stream) const {
    constexpr std::int32_t kChunk = 8192;
    std::vector<std::uint8_t> buffer(kChunk);
    std::uint32_t crc = 0xFFFFFFFFu;
    for (;;) {
        std::int32_t n = stream.Read(buffer, kChunk);
        if (n <= 0) break;
        crc = update(crc, std::span<const std::uint8_t>(buffer.data(), static_cast<std::size_t>(n)));
    }
    return static_cast<std::int32_t>(~crc);
}

}  // namespace numbers
