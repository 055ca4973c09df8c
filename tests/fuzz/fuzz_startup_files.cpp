// softtype6.txt and dataNAME.txt beside the program: the game and the data folder's name.
#include "app/startup.h"
#include "input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzinput::Input in(data, size);
    std::string bytes = in.rest();
    app::readLotteryKind(fuzzinput::folderWithFile("softtype6.txt", bytes));
    app::readDataFolderName(fuzzinput::folderWithFile("dataNAME.txt", bytes));
    return 0;
}
