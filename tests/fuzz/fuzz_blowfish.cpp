// Ciphertext read from files and settings, deciphered (and plain text enciphered) under a key.
#include "input.h"
#include "numbers/text_cipher.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzinput::Input in(data, size);
    std::string key = in.text();
    std::string text = in.rest();
    numbers::BlowfishText(text, key, false);
    numbers::BlowfishText(text, key, true);
    return 0;
}
