// Every file is GBK at the boundary: decoded, and the result encoded again.
#include "input.h"
#include "platform/gbk.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    platform::toGbk(platform::fromGbk(bytes));
    platform::toGbk(bytes);
    return 0;
}
