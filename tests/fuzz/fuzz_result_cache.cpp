// The result caches NEW.TXT and DA1.TXT: split at the marker and looked up.
#include "app/history_page.h"
#include "input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzinput::Input in(data, size);
    int keyLength = 1 + in.byte() % 18;
    std::string key = in.text();
    std::string newTxt = in.text();
    std::string da1Txt = in.rest();
    app::CacheFiles files = app::splitCacheFiles(newTxt, da1Txt, app::resultCacheMarker("9.0"));
    app::ResultCacheLookup lookup(files.lookupText, keyLength);
    lookup.find(key);
    return 0;
}
