/*
 * Three text transforms work on GBK bytes through platform helpers. UnscrambleText XORs each
 * single byte, or the second byte of each double-byte character, with its mode's constant.
 * BlowfishText encrypts into hex, or decrypts from hex, under a GBK key. It then removes blanks
 * and NULs and refuses results longer than the buffer. MarkerFileVersion takes the first marker
 * file name in sorted order, strips the marker and the extension, and decrypts the rest with
 * BlowfishText.
 */
#include "numbers/text_cipher.h"

#include <algorithm>
#include <vector>

#include "numbers/integrity.h"
#include "platform/cipher.h"
#include "platform/gbk.h"

namespace numbers {

namespace fs = std::filesystem;

namespace {

// The size of the cipher routine's result buffer, in GBK bytes.
constexpr std::size_t kCipherBuffer = 200;

std::string removeAll(std::string s, const std::string& part) {
    // The search resumes at the same position because erase shifts the rest of the text left, so
    // back-to-back occurrences are all removed.
    for (std::size_t at = s.find(part); at != std::string::npos; at = s.find(part, at)) s.erase(at, part.size());
    return s;
}

std::string upperAscii(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

}  // namespace

std::string UnscrambleText(const std::string& text, int mode) {
    std::uint8_t key = 0;
    switch (mode) {
        case 1: key = integrity::kUnscrambleMode1; break;
        case 6: key = integrity::kUnscrambleMode6; break;
        case 7: key = integrity::kUnscrambleMode7; break;
        default: return {};
    }
    // In GBK a byte from 0x81 on leads a two-byte character; the constant changes the low byte of
    // each code, which is the second byte of a double-byte character.
    std::string gbk = platform::toGbk(text);
    for (std::size_t i = 0; i < gbk.size(); ++i) {
        auto b = static_cast<unsigned char>(gbk[i]);
        // A lead byte that is followed by another byte is left unchanged, and the XOR falls on its
        // trail byte. A lead byte at the very end is XORed itself.
        if (b >= 0x81 && b != 0xFF && i + 1 < gbk.size()) ++i;
        gbk[i] = static_cast<char>(static_cast<unsigned char>(gbk[i]) ^ key);
    }
    return platform::fromGbk(gbk);
}

std::string BlowfishText(const std::string& text, const std::string& key, bool encrypt) {
    std::string gbkKey = platform::toGbk(key);
    std::string out;
    if (encrypt) {
        auto c = platform::blowfishEncrypt(gbkKey, platform::toGbk(text));
        if (!c) return {};
        out = platform::toHex(*c);
    } else {
        auto bytes = platform::fromHex(text);
        if (!bytes) return {};
        auto plain = platform::blowfishDecrypt(gbkKey, *bytes);
        if (!plain) return {};
        out = std::move(*plain);
    }
    // This limit applies both to the hex of an encryption and to the plain bytes of a decryption;
    // a longer result gives "".
    if (out.size() > kCipherBuffer) return {};
    // Blanks and NULs are removed wherever they stand, not only at the end.
    std::erase_if(out, [](char c) { return c == ' ' || c == '\0'; });
    return encrypt ? out : platform::fromGbk(out);
}

std::string MarkerFileVersion(const fs::path& folder, const std::string& key) {
    std::vector<std::string> names;
    std::error_code ec;
    // An error ends the listing, so a missing or unreadable folder leaves no names and gives "NO".
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code fe;
        if (it->is_regular_file(fe)) names.push_back(it->path().filename().string());
    }
    // Sorting makes the chosen file the first match in byte order, whatever order the directory
    // lists.
    std::sort(names.begin(), names.end());
    std::string name;
    for (const auto& n : names) {
        if (upperAscii(n).find("FPZNEA-") != std::string::npos) {
            name = n;
            break;
        }
    }
    std::string rest = removeAll(removeAll(upperAscii(name), "FPZNEA-"), ".TXT");
    // "NO" means there is no marker file, or a name that holds only the marker and ".TXT".
    if (rest.empty()) return "NO";
    std::string label = BlowfishText(rest, key, false);
    // A failed decryption leaves label empty; otherwise each '*' in it becomes a blank.
    std::replace(label.begin(), label.end(), '*', ' ');
    return label;
}

}  // namespace numbers
