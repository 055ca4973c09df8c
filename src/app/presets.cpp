#include "app/presets.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "app/form1.h"
#include "app/program.h"

namespace app {

using namespace forms;

namespace {

std::vector<std::string> numbers(int from, int to) {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) out.push_back(std::to_string(i));
    return out;
}

// Every statement of the presets skips a control the window lacks, as the program's errors-ignored
// rule does; the rest of the step still runs.
class Presets {
public:
    explicit Presets(Form& f) : f_(f) {}

    template <class T, class Fn>
    void with(const std::string& name, int index, Fn fn) {
        if (T* c = findControl<T>(f_, name, index)) fn(*c);
    }
    template <class T, class Fn>
    void each(const std::string& name, std::initializer_list<int> indexes, Fn fn) {
        for (int i : indexes) with<T>(name, i, fn);
    }
    void refill(const std::string& name, int index, const std::vector<std::string>& items) {
        with<ComboBox>(name, index, [&](ComboBox& c) {
            c.clear();
            for (const auto& s : items) c.addItem(s);
        });
    }
    void select(const std::string& name, int index, int item) {
        with<ComboBox>(name, index, [&](ComboBox& c) { c.setListIndex(item); });
    }
    void show(const std::string& name, int index, const std::string& text) {
        with<ComboBox>(name, index, [&](ComboBox& c) { c.setText(text); });
    }
    // Clears a check box, then runs its Click as the page's handler has it.
    void clearAndClick(const std::string& name, int index) {
        with<CheckBox>(name, index, [&](CheckBox& c) {
            c.setValue(0);
            f_.raise(c, Event::Click);
        });
    }
    std::string picture(const std::string& name, int index) {
        Control* c = f_.find(name, index);
        return c ? c->picture() : std::string();
    }

    Form& f_;
};

void presetFilterPage(Presets& s) {
    s.clearAndClick("Check1", 10);
    s.clearAndClick("Check1", 17);
    for (int i : {0, 1}) {
        s.refill("Combo8", i, numbers(0, 100));
        s.select("Combo8", i, 0);
    }

    // The count ranges: Combo7(5) first, the six others get a copy of its items; "0-1" is shown in
    // all seven, and "3-3" is appended to the three digit-count combos only after that.
    const std::vector<std::string> ranges = {"0-0", "0-1", "0-2", "1-1", "1-2", "1-3", "2-2", "2-3"};
    const std::initializer_list<int> rangeCombos = {5, 6, 7, 8, 0, 1, 2};
    for (int i : rangeCombos) s.refill("Combo7", i, ranges);
    for (int i : rangeCombos) s.select("Combo7", i, 1);

    for (int i : {9, 10}) s.refill("Combo7", i, numbers(0, 50));
    s.select("Combo7", 9, 0);
    s.select("Combo7", 10, 1);
    s.refill("Combo7", 4, numbers(1, 100));
    s.show("Combo7", 4, "20");

    for (int i : {13, 14, 15, 16, 17, 18, 22, 23}) s.show("Combo7", i, "0");
    s.select("Combo7", 3, 0);
    s.show("Combo7", 12, "两码合差=");
    for (int i : {19, 20, 21, 24, 25}) s.select("Combo7", i, 0);
    s.show("Combo1", -1, "1");
    s.show("Combo2", -1, "3");
    s.with<CheckBox>("Check3", -1, [](CheckBox& c) { c.setVisible(false); });

    const std::string shared = s.picture("Command22", 0);
    for (int i = 1; i <= 40; ++i)
        s.with<CommandButton>("Command22", i, [&](CommandButton& b) { b.setPicture(shared); });
    s.with<CommandButton>("Command4568", 0, [&](CommandButton& b) { b.setPicture(shared); });

    for (int i : {6, 7, 8}) s.with<ComboBox>("Combo7", i, [](ComboBox& c) { c.addItem("3-3"); });
}

void presetKillPage(Presets& s, const data::Session& session) {
    for (int i : {4, 5}) {
        s.refill("Combo8", i, numbers(0, 100));
        s.select("Combo8", i, 0);
    }
    s.with<OptionButton>("Option8", 33, [](OptionButton& b) { b.setEnabled(false); });
    for (int i = 0; i <= 32; ++i) s.with<OptionButton>("Option8", i, [](OptionButton& b) { b.setEnabled(true); });
    // The one- and two-banker methods exist for 3D alone.
    const bool d3 = session.lotteryKind == data::kD3;
    s.each<OptionButton>("Option8", {1, 4}, [&](OptionButton& b) { b.setVisible(d3); });
}

void presetVerificationPage(Presets& s) {
    s.with<Grid>("MSFV5", -1, [](Grid& g) {
        for (int c = 0; c <= 14; ++c) g.setColAlignment(c, 0);
        g.setBackColorBkg(rgb(198, 215, 247));
    });
    s.select("Combo7", 11, 0);
    const std::string shared = s.picture("Command22", 0);
    s.each<CommandButton>("Command561", {0, 1}, [&](CommandButton& b) { b.setPicture(shared); });
    s.each<CommandButton>("Command784", {0, 3}, [&](CommandButton& b) { b.setPicture(shared); });
}

void presetOtherPages(Presets& s, const data::Session& session) {
    // History page.
    s.with<Grid>("msf", -1, [](Grid& g) { g.setBackColorBkg(rgb(198, 215, 247)); });
    s.with<CommandButton>("Command107", 2, [](CommandButton& b) { b.setVisible(true); });
    s.with<Label>("Label4", 2, [](Label& l) {
        l.setCaption("如果你想还不熟悉软件操作或者想节省时间,可以点上面的 [一键出号] 这个按键,就可以自动出号了!");
        l.setVisible(true);
    });

    // Result panel.
    s.with<OptionButton>("Option1", -1, [](OptionButton& o) { o.setBackColor(rgb(192, 212, 240)); });
    s.with<OptionButton>("Option2", -1, [](OptionButton& o) { o.setBackColor(rgb(192, 212, 240)); });

    // Update page: the bar colours, and the frames of the entry fields in the strip colour of XTab4(0).
    s.with<ProgressBar>("XPPRT1", -1, [](ProgressBar& b) { b.setForeColor(rgb(40, 210, 43)); });
    s.with<ProgressBar>("XPPRT2", -1, [](ProgressBar& b) { b.setForeColor(rgb(228, 134, 74)); });
    if (auto* strip = findControl<TabStrip>(s.f_, "XTab4", 0)) {
        Colour c = strip->backColor();
        for (const char* name : {"Frame1", "Frame2", "Frame3"})
            s.with<Frame>(name, -1, [&](Frame& fr) { fr.setBackColor(c); });
    }

    // One-click page.
    for (int i : {2, 3}) {
        s.refill("Combo8", i, numbers(0, 6));
        s.select("Combo8", i, 0);
    }
    s.with<Grid>("MSFGG2", -1, [](Grid& g) {
        g.setCols(0);
        g.setBackColorBkg(rgb(192, 212, 240));
    });

    // Digit-group page.
    s.select("Combo7", 26, 0);
    s.select("Combo7", 27, 0);

    // Upgrade page.
    s.with<ProgressBar>("XPPRT3", -1, [](ProgressBar& b) { b.setForeColor(rgb(228, 134, 74)); });

    // Tools page: the tolerance range gets 0 to 50 after its (empty) designed items.
    s.select("Csdfomfsdbo7", 0, 0);
    s.select("Csdfomfsdbo7", 1, 0);
    for (int i : {2, 3}) {
        s.with<ComboBox>("Csdfomfsdbo7", i, [](ComboBox& c) {
            for (int n = 0; n <= 50; ++n) c.addItem(std::to_string(n));
        });
        s.select("Csdfomfsdbo7", i, 0);
    }

    // Help page: the picture holder is shown by the navigation.
    s.with<PictureBox>("Picture2", -1, [](PictureBox& p) { p.setVisible(false); });

    // Contact page.
    s.with<Label>("Label6", 3, [&](Label& l) { l.setCaption("论坛:" + session.settings[12] + "BBS"); });
}

}  // namespace

void ApplyMainWindowPresets(Program& p) {
    Presets s(p.form1);
    presetFilterPage(s);
    presetKillPage(s, p.session);
    presetVerificationPage(s);
    presetOtherPages(s, p.session);
}

}  // namespace app
