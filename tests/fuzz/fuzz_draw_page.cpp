// The draw page of a server, walked from the last known issue.
#include "data/draw_page.h"
#include "input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzinput::Input in(data, size);
    int game = in.game();
    std::string last = in.text();
    data::FindPendingDraws(in.rest(), last, game);
    return 0;
}
