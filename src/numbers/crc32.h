// The CRC-32 of a file: a binary stream that hands a file out in chunks, the standard CRC-32
// (reflected polynomial 0xEDB88320, initial value and final inversion all ones) over such a
// stream, and a stopwatch that times it.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string>

namespace numbers {

// Run-time error numbers reported by the stream.
inline constexpr int kErrFileNotFound = 53;
inline constexpr int kErrPathAccess = 75;

// Opens one file for reading and hands its bytes out in chunks. A stream serves one file.
class cBinaryFileStream {
public:
    cBinaryFileStream() = default;
    cBinaryFileStream(const cBinaryFileStream&) = delete;
    cBinaryFileStream& operator=(const cBinaryFileStream&) = delete;
    ~cBinaryFileStream() { Dispose(); }

    const std::string& file() const { return path_; }
    // Closes any open file, keeps the path and opens it. Returns 0, or the error number when the
    // file is missing (53) or cannot be opened; the stream then has no open file and Length 0.
    int setFile(const std::filesystem::path& path);

    std::int64_t Length() const { return length_; }
    // Hands out the next chunk into the first places of buffer and returns how many bytes were
    // placed there; 0 at the end (the call after the last bytes closes the file).
    std::int32_t Read(std::span<std::uint8_t> buffer, std::int32_t count);
    void Dispose();

    bool isOpen() const { return file_ != nullptr; }
    std::int64_t position() const { return position_; }

private:
    std::string path_;
    std::FILE* file_ = nullptr;
    std::int64_t length_ = 0;
    std::int64_t position_ = 0;
};

class cCRC32 {
public:
    cCRC32();
    // The CRC of the bytes, as the signed 32-bit bit pattern of the CRC value.
    std::int32_t GetByteArrayCrc32(std::span<const std::uint8_t> bytes) const;
    // The CRC of every byte the stream hands out from its current position to the end.
    std::int32_t GetFileCrc32(cBinaryFileStream& stream) const;

private:
    std::uint32_t update(std::uint32_t crc, std::span<const std::uint8_t> bytes) const;
    std::uint32_t table_[256];
};

// A stopwatch on the monotonic clock.
class cHiResTimer {
public:
    void StartTimer() { start_ = clock::now(); }
    void StopTimer() { elapsed_ = clock::now() - start_; }
    double ElapsedTime() const { return std::chrono::duration<double>(elapsed_).count(); }
    bool HasHiResCounter() const { return true; }
    std::int64_t Frequency() const { return clock::period::den / clock::period::num; }

private:
    using clock = std::chrono::steady_clock;
    clock::time_point start_{};
    clock::duration elapsed_{};
};

}  // namespace numbers
