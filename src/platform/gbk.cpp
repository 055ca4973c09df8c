/*
 * Converts text between UTF-8 and GBK through iconv, and does so only when a byte at or above 0x80
 * is present, since pure ASCII text is the same bytes in both. Each conversion opens its own
 * converter, sends the output through a fixed 4096-byte buffer that is appended after every call,
 * and puts "?" in place of input the converter rejects. A converter that cannot be opened throws.
 */
#include "platform/gbk.h"

#include <iconv.h>

#include <cerrno>
#include <mutex>
#include <stdexcept>

namespace platform {

namespace {

std::string convert(const std::string& in, const char* to, const char* from) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv cannot convert text");
    std::string out;
    out.reserve(in.size() * 3 / 2 + 4);
    char buf[4096];
    char* inp = const_cast<char*>(in.data());
    size_t inleft = in.size();
    while (inleft > 0) {
        char* outp = buf;
        size_t outleft = sizeof buf;
        size_t r = iconv(cd, &inp, &inleft, &outp, &outleft);
        out.append(buf, static_cast<size_t>(outp - buf));
        if (r == static_cast<size_t>(-1)) {
            // E2BIG only means the buffer filled: its bytes are already appended and iconv has
            // moved past the input it used, so the loop runs again with an empty buffer.
            if (errno == E2BIG) continue;
            // Invalid or incomplete sequence: replace one byte and go on.
            out += '?';
            ++inp;
            --inleft;
            // Skip the continuation bytes of a UTF-8 character that GBK cannot hold.
            if (std::string(from) == "UTF-8") {
                // UTF-8 continuation bytes have the form 10xxxxxx. Skipping them makes a
                // three-byte character that GBK lacks give one "?" rather than three.
                while (inleft > 0 && (static_cast<unsigned char>(*inp) & 0xC0) == 0x80) {
                    ++inp;
                    --inleft;
                }
            }
        }
    }
    char* outp = buf;
    size_t outleft = sizeof buf;
    // A last call with no input writes out any bytes the converter still holds before it is
    // closed.
    iconv(cd, nullptr, nullptr, &outp, &outleft);
    out.append(buf, static_cast<size_t>(outp - buf));
    iconv_close(cd);
    return out;
}

bool isAscii(const std::string& s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

}  // namespace

std::string toGbk(const std::string& utf8) {
    if (isAscii(utf8)) return utf8;
    return convert(utf8, "GBK", "UTF-8");
}

std::string fromGbk(const std::string& gbk) {
    if (isAscii(gbk)) return gbk;
    return convert(gbk, "UTF-8", "GBK");
}

}  // namespace platform
