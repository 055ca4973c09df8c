// A stored history file: unscrambled, its digits kept and cut into records.
#include "data/history_file.h"
#include "input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzinput::Input in(data, size);
    int game = in.game();
    int length = static_cast<int>(in.byte() % 20) - 2;
    std::string text = data::DecodeHistoryBytes(game, in.rest());
    data::SplitRecords(text, length);
    return 0;
}
