// The verification file of the data folder: one line cut into its fields, and the whole load into
// the viewer's grid, with the answer to how many recent issues taken from the input too.
#include <sstream>

#include "app/program.h"
#include "data/settings.h"
#include "input.h"
#include "platform/gbk.h"
#include "predict/verification_viewer.h"
#include "quiet_host.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzinput::Input in(data, size);
    const int game = in.game();
    const uint8_t digits = in.byte();
    const uint8_t asked = in.byte();
    const std::string answer = in.text();
    const std::string bytes = in.rest();

    std::istringstream lines(platform::fromGbk(bytes));
    for (std::string line; std::getline(lines, line);) predict::VerificationFields(line, 7 + digits % 6);

    fuzzinput::QuietHost host;
    if (asked & 1) host.inputAnswer = answer;
    app::Program prog{host, "/nonexistent"};
    prog.session.lotteryKind = game;
    prog.session.dataFolder = fuzzinput::folderWithFile("check3dV70", bytes);
    prog.session.settings[data::kVerificationFileName] = "check3dV70";
    // Missing (the game's issue length serves) or one of a few year and issue digit counts.
    if (digits & 1) {
        prog.session.settings[data::kYearDigits] = std::to_string(digits / 2 % 5);
        prog.session.settings[data::kIssueDigits] = std::to_string(digits / 10 % 8);
    }
    predict::LoadVerificationData(prog);
    return 0;
}
