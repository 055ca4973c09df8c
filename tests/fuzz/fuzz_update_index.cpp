// The index file of an update and the container it describes: cut into parts and checked.
#include "data/update.h"
#include "input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzinput::Input in(data, size);
    std::string historyName = in.text();
    std::string index = in.text();
    std::string container = in.rest();
    data::IndexLines lines = data::ReadIndexLines(index);
    if (auto parts = data::CutParts(lines, container, historyName.empty() ? "data3dV90" : historyName))
        data::FirstFailingPart(*parts, lines, '#');
    return 0;
}
