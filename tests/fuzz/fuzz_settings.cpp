// A settings file, as installed or as downloaded with an update, and the readers of its numeric
// entries: the leading number and its text, the record length and the start count.
#include "app/startup.h"
#include "data/history_file.h"
#include "data/settings.h"
#include "input.h"
#include "platform/vb.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    data::Session s;
    data::ParseSettings(s.settings, std::string(reinterpret_cast<const char*>(data), size));
    for (int k = 1; k <= 100; ++k) {
        const double v = data::EntryNumber(s.settings, k);
        platform::NumberText(v);
        platform::RoundHalfEvenInt(v);
    }
    data::SplitRecords("20070509512007051892", data::RecordLength(s));
    app::nextStartCount(s.settings[data::kStartCount]);
    return 0;
}
