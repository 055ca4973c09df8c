/*
 * Wraps libgcrypt's Blowfish in ECB mode and converts between bytes and hexadecimal text. Both
 * public cipher calls go through run, which initialises the library once, checks the key and the
 * block alignment, ciphers a copy in place and closes the handle on every path. Enciphering pads
 * with NUL bytes first, so its alignment check always passes. Deciphering passes its input through
 * unchanged, so ciphertext that is not whole blocks is refused.
 */
#include "platform/cipher.h"

#include <gcrypt.h>

#include <mutex>

namespace platform {

namespace {

constexpr std::size_t kBlock = 8;

// call_once covers concurrent first calls. The FINISHED_P query skips setup when initialisation
// was already completed elsewhere in the process.
void initGcrypt() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (!gcry_control(GCRYCTL_INITIALIZATION_FINISHED_P)) {
            gcry_check_version(nullptr);
            gcry_control(GCRYCTL_DISABLE_SECMEM, 0);
            gcry_control(GCRYCTL_INITIALIZATION_FINISHED, 0);
        }
    });
}

std::optional<std::string> run(std::string_view key, std::string data, bool encrypt) {
    initGcrypt();
    // Empty data passes this check (0 % 8 is 0) and, when the key is accepted, comes back as an
    // empty string.
    if (key.empty() || data.size() % kBlock != 0) return std::nullopt;
    gcry_cipher_hd_t h = nullptr;
    if (gcry_cipher_open(&h, GCRY_CIPHER_BLOWFISH, GCRY_CIPHER_MODE_ECB, 0) != 0) return std::nullopt;
    // A key libgcrypt refuses, such as one longer than Blowfish allows, gives nullopt after the
    // handle is closed.
    bool ok = gcry_cipher_setkey(h, key.data(), key.size()) == 0;
    if (ok && !data.empty()) {
        gcry_error_t e = encrypt ? gcry_cipher_encrypt(h, data.data(), data.size(), nullptr, 0)
                                 : gcry_cipher_decrypt(h, data.data(), data.size(), nullptr, 0);
        ok = e == 0;
    }
    gcry_cipher_close(h);
    if (!ok) return std::nullopt;
    return data;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::optional<std::string> blowfishEncrypt(std::string_view key, std::string_view plain) {
    std::string data(plain);
    // Rounds the length up to a multiple of 8: 13 bytes become (13 + 7) / 8 * 8 = 16, with three
    // NUL bytes added. Empty input stays empty.
    data.resize((data.size() + kBlock - 1) / kBlock * kBlock, '\0');
    return run(key, std::move(data), true);
}

std::optional<std::string> blowfishDecrypt(std::string_view key, std::string_view cipher) {
    return run(key, std::string(cipher), false);
}

std::string toHex(std::string_view bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (unsigned char b : bytes) {
        // High nibble first, so byte 0xA5 becomes "A5".
        out += digits[b >> 4];
        out += digits[b & 0xF];
    }
    return out;
}

std::optional<std::string> fromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string out;
    out.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        int hi = hexValue(hex[i]), lo = hexValue(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // For example, "a5" gives 10 * 16 + 5 = 165.
        out += static_cast<char>(hi * 16 + lo);
    }
    return out;
}

}  // namespace platform
