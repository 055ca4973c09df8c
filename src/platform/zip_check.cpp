#include "platform/zip_check.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

namespace platform {

namespace fs = std::filesystem;

namespace {

using Fault = std::optional<std::string>;

constexpr std::uint32_t kLocalSignature = 0x04034b50;
constexpr std::uint32_t kCentralSignature = 0x02014b50;
constexpr std::uint32_t kEndSignature = 0x06054b50;
constexpr std::size_t kLocalFixed = 30;
constexpr std::size_t kCentralFixed = 46;
constexpr std::size_t kEndFixed = 22;
constexpr std::uint32_t kZip64 = 0xFFFFFFFF;  // a size or offset kept in a zip64 field instead
constexpr std::size_t kChunk = 1 << 16;

std::uint32_t le16(const unsigned char* p) { return static_cast<std::uint32_t>(p[0] | p[1] << 8); }
std::uint32_t le32(const unsigned char* p) { return le16(p) | le16(p + 2) << 16; }

// The archive, read at offsets.
class Archive {
public:
    explicit Archive(const fs::path& p) : fd_(::open(p.c_str(), O_RDONLY | O_CLOEXEC)) {
        struct stat st {};
        if (fd_ >= 0 && ::fstat(fd_, &st) == 0) size = static_cast<std::uint64_t>(st.st_size);
    }
    ~Archive() {
        if (fd_ >= 0) ::close(fd_);
    }
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    // True when all n bytes at offset were read.
    bool read(std::uint64_t offset, void* out, std::size_t n) const {
        auto* to = static_cast<unsigned char*>(out);
        while (n > 0) {
            const ssize_t got = ::pread(fd_, to, n, static_cast<off_t>(offset));
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) return false;
            to += got;
            offset += static_cast<std::uint64_t>(got);
            n -= static_cast<std::size_t>(got);
        }
        return true;
    }

    std::uint64_t size = 0;

private:
    int fd_;
};

// A member as the central directory gives it.
struct Member {
    std::string name;
    std::uint32_t flags = 0;
    std::uint32_t method = 0;
    std::uint32_t crc = 0;
    std::uint64_t packed = 0;
    std::uint64_t size = 0;
    std::uint64_t localHeader = 0;
};

// What the checks need of a member's bytes, gathered chunk by chunk: its CRC-32 and size, its
// first and last bytes, and its row and cell start tags, a tag cut by a chunk's end included.
class MemberScan {
public:
    void add(const unsigned char* p, std::size_t n) {
        crc = crc32_z(crc, p, n);
        size += n;
        const char* text = reinterpret_cast<const char*>(p);
        if (head.size() < kHead) head.append(text, std::min(n, kHead - head.size()));
        // A tag that began in the last bytes before this chunk and ends in it, then the chunk's own.
        char joint[2 * (kLongestTag - 1)];
        const std::size_t carried = std::min(tail.size(), kLongestTag - 1);
        const std::size_t taken = std::min(n, kLongestTag - 1);
        std::memcpy(joint, tail.data() + tail.size() - carried, carried);
        std::memcpy(joint + carried, text, taken);
        countTags(joint, carried + taken, carried, carried);
        countTags(text, n, n, 0);
        if (n >= kTail) {
            tail.assign(text + n - kTail, kTail);
        } else {
            tail.append(text, n);
            if (tail.size() > kTail) tail.erase(0, tail.size() - kTail);
        }
    }

    uLong crc = crc32_z(0, nullptr, 0);
    std::uint64_t size = 0;
    std::string head;  // the first kHead bytes
    std::string tail;  // the last kTail bytes
    std::uint64_t rows = 0;
    std::uint64_t cells = 0;

private:
    static constexpr std::size_t kHead = 1024;
    static constexpr std::size_t kTail = 256;
    static constexpr std::size_t kLongestTag = 5;  // "<row "

    // Counts the tags of text[0, n) that start before `startsBefore` and end after `endsAfter`.
    void countTags(const char* text, std::size_t n, std::size_t startsBefore, std::size_t endsAfter) {
        const char* const end = text + startsBefore;
        for (const char* at = text; at < end; ++at) {
            at = static_cast<const char*>(std::memchr(at, '<', static_cast<std::size_t>(end - at)));
            if (!at) break;
            const std::size_t from = static_cast<std::size_t>(at - text);
            if (from + 5 <= n && from + 5 > endsAfter && std::memcmp(at, "<row ", 5) == 0)
                ++rows;
            else if (from + 3 <= n && from + 3 > endsAfter && std::memcmp(at, "<c ", 3) == 0)
                ++cells;
        }
    }
};

// The members that the central directory names, and where the directory starts.
Fault readDirectory(const Archive& zip, std::vector<Member>& members, std::uint64_t& directoryStart) {
    if (zip.size < kEndFixed) return "no end of the central directory";
    const std::size_t tailSize = static_cast<std::size_t>(std::min<std::uint64_t>(zip.size, kEndFixed + 0xFFFF));
    std::vector<unsigned char> tail(tailSize);
    if (!zip.read(zip.size - tailSize, tail.data(), tailSize)) return "the end of the archive cannot be read";
    // The end record is the last one whose comment reaches the end of the file.
    std::size_t at = tailSize - kEndFixed + 1;
    while (at-- > 0)
        if (le32(&tail[at]) == kEndSignature && at + kEndFixed + le16(&tail[at + 20]) == tailSize) break;
    if (at == static_cast<std::size_t>(-1)) return "no end of the central directory";
    const unsigned char* end = &tail[at];
    const std::uint64_t endOffset = zip.size - tailSize + at;
    const std::uint32_t count = le16(end + 10), directorySize = le32(end + 12);
    directoryStart = le32(end + 16);
    if (le16(end + 4) != 0 || le16(end + 6) != 0 || le16(end + 8) != count) return "an archive of several disks";
    if (count == 0xFFFF || directorySize == kZip64 || directoryStart == kZip64) return "a zip64 central directory";
    if (count == 0) return "no members";
    if (directoryStart + directorySize > endOffset) return "the central directory overruns its end record";

    std::vector<unsigned char> directory(directorySize);
    if (!zip.read(directoryStart, directory.data(), directory.size())) return "the central directory cannot be read";
    std::size_t pos = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        const unsigned char* e = directory.data() + pos;
        if (pos + kCentralFixed > directory.size() || le32(e) != kCentralSignature)
            return "the central directory ends before its entry " + std::to_string(i);
        const std::size_t nameLength = le16(e + 28),
                          entryLength = kCentralFixed + nameLength + le16(e + 30) + le16(e + 32);
        if (pos + entryLength > directory.size()) return "the central directory ends in its entry " + std::to_string(i);
        Member m;
        m.name.assign(reinterpret_cast<const char*>(e + kCentralFixed), nameLength);
        m.flags = le16(e + 8);
        m.method = le16(e + 10);
        m.crc = le32(e + 16);
        m.packed = le32(e + 20);
        m.size = le32(e + 24);
        m.localHeader = le32(e + 42);
        if (m.packed == kZip64 || m.size == kZip64 || m.localHeader == kZip64) return m.name + ": zip64 sizes";
        members.push_back(std::move(m));
        pos += entryLength;
    }
    return std::nullopt;
}

// Inflates a deflated member's packed bytes at `at` into the scan.
Fault inflateMember(const Archive& zip, std::uint64_t at, const Member& m, MemberScan& scan) {
    z_stream z{};
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return m.name + ": no memory to inflate it";
    std::vector<unsigned char> in(kChunk), out(kChunk);
    std::uint64_t left = m.packed;
    int rc = Z_OK;
    bool readFailed = false, outputFull = false;
    while (rc == Z_OK) {
        // With the packed bytes all taken, a call that filled the output may have left output
        // pending: inflate again before the stream counts as cut short.
        if (z.avail_in == 0 && left == 0 && !outputFull) break;  // the packed bytes end before the stream
        if (z.avail_in == 0 && left > 0) {
            const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(left, kChunk));
            if (!zip.read(at, in.data(), n)) {
                readFailed = true;
                break;
            }
            at += n;
            left -= n;
            z.next_in = in.data();
            z.avail_in = static_cast<uInt>(n);
        }
        z.next_out = out.data();
        z.avail_out = static_cast<uInt>(out.size());
        rc = inflate(&z, Z_NO_FLUSH);
        outputFull = z.avail_out == 0;
        scan.add(out.data(), out.size() - z.avail_out);
    }
    const bool whole = rc == Z_STREAM_END && z.avail_in == 0 && left == 0;
    inflateEnd(&z);
    if (readFailed) return m.name + ": cannot be read";
    if (!whole) return m.name + ": its deflated data is cut short or damaged";
    return std::nullopt;
}

// Copies a stored member's bytes at `at` into the scan.
Fault copyMember(const Archive& zip, std::uint64_t at, const Member& m, MemberScan& scan) {
    if (m.packed != m.size) return m.name + ": stored, with a packed size other than its size";
    std::vector<unsigned char> buf(kChunk);
    for (std::uint64_t left = m.packed; left > 0;) {
        const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(left, kChunk));
        if (!zip.read(at, buf.data(), n)) return m.name + ": cannot be read";
        scan.add(buf.data(), n);
        at += n;
        left -= n;
    }
    return std::nullopt;
}

Fault scanMember(const Archive& zip, const Member& m, std::uint64_t directoryStart, MemberScan& scan) {
    unsigned char local[kLocalFixed];
    if (m.localHeader + kLocalFixed > directoryStart || !zip.read(m.localHeader, local, kLocalFixed) ||
        le32(local) != kLocalSignature)
        return m.name + ": no local header";
    const std::uint64_t data = m.localHeader + kLocalFixed + le16(local + 26) + le16(local + 28);
    if (data + m.packed > directoryStart) return m.name + ": its data runs into the central directory";
    if (m.flags & 1) return m.name + ": encrypted";
    if (m.method == Z_DEFLATED) return inflateMember(zip, data, m, scan);
    if (m.method == 0) return copyMember(zip, data, m, scan);
    return m.name + ": packed by method " + std::to_string(m.method);
}

bool isXmlPart(const std::string& name) {
    auto endsWith = [&](const std::string& tail) {
        return name.size() >= tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
    };
    return endsWith(".xml") || endsWith(".rels");
}

// True when a part that begins with `head` ends (`tail`, blanks aside) with the closing tag of the
// root element that head opens.
bool endsWithItsRoot(const std::string& head, const std::string& tail) {
    // Past the declaration and any comment or processing instruction to the root's start tag.
    std::size_t at = head.find('<');
    while (at != std::string::npos && at + 1 < head.size() && (head[at + 1] == '?' || head[at + 1] == '!'))
        at = head.find('<', at + 1);
    if (at == std::string::npos) return false;
    const std::size_t nameEnd = head.find_first_of(" \t\r\n/>", at + 1);
    if (nameEnd == std::string::npos || nameEnd == at + 1) return false;
    const std::string closing = "</" + head.substr(at + 1, nameEnd - at - 1) + ">";
    const std::size_t last = tail.find_last_not_of(" \t\r\n");
    return last != std::string::npos && last + 1 >= closing.size() &&
           tail.compare(last + 1 - closing.size(), closing.size(), closing) == 0;
}

}  // namespace

std::optional<std::string> workbookFault(const fs::path& xlsx, const ExpectedSheet& sheet) {
    const Archive zip(xlsx);
    if (!zip.isOpen()) return "the archive cannot be opened";
    std::vector<Member> members;
    std::uint64_t directoryStart = 0;
    if (auto fault = readDirectory(zip, members, directoryStart)) return fault;
    bool sheetFound = false;
    for (const Member& m : members) {
        MemberScan scan;
        if (auto fault = scanMember(zip, m, directoryStart, scan)) return fault;
        if (scan.size != m.size)
            return m.name + ": " + std::to_string(scan.size) + " bytes, not " + std::to_string(m.size);
        if (scan.crc != m.crc) return m.name + ": its CRC-32 differs from the directory's";
        if (scan.size == 0) return m.name + ": empty";
        if (isXmlPart(m.name) && !endsWithItsRoot(scan.head, scan.tail))
            return m.name + ": does not end with the closing tag of its root element";
        if (m.name == sheet.part) {
            sheetFound = true;
            if (scan.rows != sheet.rows || scan.cells != sheet.cells)
                return m.name + ": " + std::to_string(scan.rows) + " rows and " + std::to_string(scan.cells) +
                       " cells, not " + std::to_string(sheet.rows) + " and " + std::to_string(sheet.cells);
        }
    }
    if (!sheetFound) return sheet.part + ": missing";
    return std::nullopt;
}

}  // namespace platform
