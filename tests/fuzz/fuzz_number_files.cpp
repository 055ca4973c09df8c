// Number files read by the toolbox's intersection tool (listed, shown and combined, each a file in
// a temporary folder), and the toolbox's number boxes: conversions, duplicate removal and the
// group compound expander.
#include <array>
#include <fstream>

#include "app/form1.h"
#include "app/presets.h"
#include "app/program.h"
#include "app/startup.h"
#include "input.h"
#include "quiet_host.h"
#include "tools/conversions.h"
#include "tools/expander.h"
#include "tools/toolbox.h"
#include "tools/tools.h"

namespace fs = std::filesystem;

namespace {

// Chooses an entry of one of the toolbox combos by a byte taken modulo its list count, so 7 with
// three items selects index 1; an empty list is left as it is.
void choose(forms::Form& f, int combo, uint8_t pick) {
    auto& box = f.get<forms::ComboBox>("Csdfomfsdbo7", combo);
    if (box.listCount() > 0) box.setListIndex(pick % box.listCount());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzinput::Input in(data, size);
    // The input is read in this order: five picks, two bytes of digit bits, then three file texts
    // cut at NUL bytes, the last taking the rest.
    const uint8_t picks[5] = {in.byte(), in.byte(), in.byte(), in.byte(), in.byte()};
    const uint8_t chosenDigits[2] = {in.byte(), in.byte()};
    std::vector<std::string> files = {in.text(), in.text(), in.rest()};

    // folderWithFile empties the scratch folder, so the other files can only be written after this
    // call.
    const fs::path dir = fuzzinput::folderWithFile("f0.txt", files[0]);
    std::vector<std::string> paths = {(dir / "f0.txt").string()};
    for (std::size_t i = 1; i < files.size(); ++i) {
        std::string name = "f";  // appended, not joined (GCC 12's false -Wrestrict)
        name += std::to_string(i);
        name += ".txt";
        const fs::path p = dir / name;
        std::ofstream(p, std::ios::binary) << files[i];
        paths.push_back(p.string());
    }

    fuzzinput::QuietHost host;
    app::Program prog{host, "/nonexistent"};
    forms::Form& f = prog.form1;
    auto& s = prog.session;
    // The data folders go inside the same scratch folder. The temp folder is created before the
    // scratch folder is emptied and the tools are bound.
    s.dataRoot = dir / "FernoData";
    s.dataFolder = s.dataRoot / "Ferno";
    s.tempFolder = s.dataFolder / "QZQTEMP";
    s.scratchFolder = s.tempFolder / "TEMP";
    fs::create_directories(s.tempFolder);
    app::emptyScratchFolder(s.dataRoot, s.scratchFolder);
    auto state = tools::bindTools(prog);
    app::ApplyMainWindowPresets(prog);

    for (const std::string& p : paths) tools::numberFileDigits(p);
    auto& list = app::toolboxFileList(f);
    list.setItems(paths);
    // One of the three files is selected, by the first pick modulo 3.
    list.setListIndex(picks[0] % 3);
    tools::ShowNumberFile(prog);
    for (int combo = 0; combo < 4; ++combo) choose(f, combo, picks[1 + combo]);
    tools::CombineNumberFiles(prog);

    // The boxes of the toolbox with the files' texts as typed.
    f.get<forms::TextBox>("Tsdfeexdfast1").setText(files[0]);
    tools::GroupToDirectCommand(prog);
    f.get<forms::TextBox>("Tew12656sd5fs2dg16wxt1").setText(files[1]);
    tools::DirectToGroupCommand(prog);
    // The third file is typed into box 2 for the call with true and into box 1 for the call with
    // false.
    f.get<forms::TextBox>("Text15", 2).setText(files[2]);
    tools::RemoveDuplicateNumbers(prog, true);
    f.get<forms::TextBox>("Text15", 1).setText(files[2]);
    tools::RemoveDuplicateNumbers(prog, false);

    std::array<bool, 10> chosen{};
    // Digit d takes bit d % 8 of byte d / 8. Digits 0 to 7 come from the first byte and 8 and 9
    // from the low bits of the second, so {0x05, 0x02} chooses 0, 2 and 9.
    for (int d = 0; d < 10; ++d) chosen[static_cast<std::size_t>(d)] = chosenDigits[d / 8] >> (d % 8) & 1;
    long count = 0;
    tools::expandGroupCompound(files[0], chosen, count);
    return 0;
}
