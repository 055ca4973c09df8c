// The version marker file: its name is deciphered into the version label.
#include "input.h"
#include "numbers/text_cipher.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzinput::Input in(data, size);
    std::string key = in.text();
    std::string middle;
    for (char c : in.rest())
        if (c != '/' && c != '\0') middle += c;
    std::string name = "FPZNEA-" + middle.substr(0, 200) + ".TXT";
    numbers::MarkerFileVersion(fuzzinput::folderWithFile(name, ""), key.empty() ? "KORUMT2716BQ" : key);
    return 0;
}
