// The filter page's texts from the person: the value boxes and range combos of the condition
// frames, the banker-group lines and the current lists, run through a few entries of the condition
// table; and text pasted into the import dialog.
#include <sstream>

#include "app/form1.h"
#include "app/presets.h"
#include "app/program.h"
#include "filter/conditions.h"
#include "filter/import_dialog.h"
#include "filter/tolerance.h"
#include "input.h"
#include "quiet_host.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzinput::Input in(data, size);
    const uint8_t options = in.byte();
    const int entries[3] = {in.byte() % 41, in.byte() % 41, in.byte() % 41};
    const std::string value = in.text();
    const std::string range = in.text();
    const std::string lines = in.text();
    const std::string group6 = in.text();
    const std::string group3 = in.rest();

    filter::NormaliseImport(value);
    filter::ToHalfWidth(value);

    fuzzinput::QuietHost host;
    app::Program prog{host, "/nonexistent"};
    forms::Form& f = prog.form1;
    filter::bindToleranceHandlers(prog);
    auto state = filter::bindConditionHandlers(prog);
    app::ApplyMainWindowPresets(prog);

    for (int i = 0; i < 128; ++i) {
        if (f.has("Text5", i)) f.get<forms::TextBox>("Text5", i).setText(value);
        if (f.has("Combo7", i)) f.get<forms::ComboBox>("Combo7", i).setText(range);
        if (f.has("Option7", i)) f.get<forms::OptionButton>("Option7", i).setValue(options >> (i % 8) & 1);
    }
    std::vector<std::string> bankerLines;
    std::istringstream split(lines);
    for (std::string line; std::getline(split, line);) bankerLines.push_back(line);
    app::bankerGroupList(f).setItems(bankerLines);
    app::currentGroup6List(f).setText(group6);
    app::currentGroup3List(f).setText(group3);

    for (int index : entries) filter::ApplyCondition(f, prog.session.undo, state->run, index);
    return 0;
}
