// A settings file, as installed or as downloaded with an update.
#include "data/settings.h"
#include "input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    data::SettingsTable table;
    data::ParseSettings(table, std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
