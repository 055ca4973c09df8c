/*
 * Builds and drives the dialog that edits display colour ranges, and copies its list into the
 * program's ColourRangeTable. Each list line is a range, the colour word and a decimal colour
 * number, like "3-3颜色2398655". cutRangeLine splits such a line, and command 0 stores the parts in
 * table columns 1 to 3, with the line count in cell (0,0). colourRangeDialog builds the controls
 * the first time it is called. fillColourRangeTableAtStart loads the dialog and saves its list
 * without ever showing it.
 */
#include "app/colour_ranges.h"

#include "app/dialog_frame.h"
#include "app/program.h"
#include "forms/host.h"
#include "forms/utf8.h"

namespace app {

namespace {

const std::string kColourWord = "颜色";
constexpr forms::Colour kInitialColour = forms::rgb(255, 128, 0);

forms::ListBox& list1(forms::Form& f) { return f.get<forms::ListBox>("List1"); }
forms::TextBox& rangeBox(forms::Form& f) { return f.get<forms::TextBox>("TexXCVXt14", 4); }
forms::TextBox& colourBox(forms::Form& f) { return f.get<forms::TextBox>("TexXCVXt14", 5); }

// A colour number as the list holds it: decimal digits of a value the colour box can take.
bool colourFromText(const std::string& s, forms::Colour& out) {
    if (s.empty() || s.size() > 8) return false;
    unsigned long v = 0;
    for (char ch : s) {
        if (ch < '0' || ch > '9') return false;
        v = v * 10 + static_cast<unsigned long>(ch - '0');
    }
    if (v > 0xFFFFFFul) return false;
    out = static_cast<forms::Colour>(v);
    return true;
}

// Design-time state, restored each time the dialog is loaded.
void resetDialog(forms::Form& f) {
    rangeBox(f).setText("1-2");
    colourBox(f).setBackColor(kInitialColour);
    list1(f).setItems(defaultRangeLines());
}

void listClick(forms::Form& f) {
    forms::ListBox& list = list1(f);
    // With no line selected, a click changes nothing.
    if (list.listIndex() < 0) return;
    RangeLine r = cutRangeLine(list.item(list.listIndex()));
    rangeBox(f).setText(r.low + "-" + r.high);
    forms::Colour c;
    // An unreadable colour text keeps the colour box's previous colour.
    if (colourFromText(r.colour, c)) colourBox(f).setBackColor(c);
}

void colourBoxClick(forms::Form& f) {
    // The colour dialog opens with no colour chosen; a cancel changes nothing.
    if (auto c = f.host().chooseColour(forms::kBlack)) colourBox(f).setBackColor(*c);
}

void build(Program& prog, forms::Form& f) {
    auto& frame = beginFixedDialog(f, prog.host, "设置显示条件", 4500, 4500, "设置显示条件         ");
    frame.setHeight(4140);
    auto& l8 = f.add<forms::Label>("Label22", 8, &frame);
    l8.setCaption("数值范围");
    l8.move(240, 420, 900, 255);
    auto& range = f.add<forms::TextBox>("TexXCVXt14", 4, &frame);
    range.move(1200, 360, 1500, 330);
    auto& l9 = f.add<forms::Label>("Label22", 9, &frame);
    l9.setCaption("颜色:");
    l9.move(240, 900, 900, 255);
    auto& colour = f.add<forms::TextBox>("TexXCVXt14", 5, &frame);
    colour.setLocked(true);
    colour.move(1200, 840, 1500, 330);
    auto& list = f.add<forms::ListBox>("List1", -1, &frame);
    list.move(240, 1380, 2460, 2520);
    const struct {
        int index;
        const char* caption;
        double top;
    } buttons[] = {
        {2, "添加", 1380}, {4, "删除", 1860}, {5, "清空", 2340}, {0, "保存并退出", 2940}, {1, "不保存并退出", 3420},
    };
    for (const auto& b : buttons) {
        auto& btn = f.add<forms::CommandButton>("MEUPDATACOMMAND5", b.index, &frame);
        btn.setCaption(b.caption);
        btn.move(2880, b.top, 1140, 400);
    }
    f.get<forms::CommandButton>("MEUPDATACOMMAND5", 1).setCancel(true);  // Escape leaves without saving
    // Running it here gives the controls their initial values before any Load event.
    resetDialog(f);

    f.onForm(forms::Event::Load, [](forms::EventArgs& e) { resetDialog(e.form); });
    // Button indices map to commands: 2 adds, 4 deletes, 5 clears, 0 saves and hides, 1 hides
    // without saving.
    f.on("MEUPDATACOMMAND5", forms::Event::Click, [&prog](forms::EventArgs& e) { ColourRangeCommand(prog, e.index); });
    f.on("List1", forms::Event::Click, [](forms::EventArgs& e) { listClick(e.form); });
    // Only the colour box (index 5) opens the chooser; clicks on the range box are ignored.
    f.on("TexXCVXt14", forms::Event::Click, [](forms::EventArgs& e) {
        if (e.index == 5) colourBoxClick(e.form);
    });
}

}  // namespace

// A column outside 0 to 3, a negative k, or a k past the column's end returns a shared empty
// string instead of failing.
const std::string& ColourRangeTable::cell(int i, int k) const {
    static const std::string empty;
    if (i < 0 || i > 3 || k < 0) return empty;
    const auto& col = cells_[static_cast<std::size_t>(i)];
    return static_cast<std::size_t>(k) < col.size() ? col[static_cast<std::size_t>(k)] : empty;
}

// Each column gets n + 3 empty cells, and a negative n is treated as 0. For n = 5 that is 8 cells
// per column, with rows 1 to 5 filled by command 0.
void ColourRangeTable::reset(int n) {
    if (n < 0) n = 0;
    for (auto& col : cells_) col.assign(static_cast<std::size_t>(n) + 3, std::string());
    cells_[0][0] = std::to_string(n);
}

// Grows the column to reach k. Bad indices are ignored silently.
void ColourRangeTable::set(int i, int k, std::string text) {
    if (i < 0 || i > 3 || k < 0) return;
    auto& col = cells_[static_cast<std::size_t>(i)];
    if (static_cast<std::size_t>(k) >= col.size()) col.resize(static_cast<std::size_t>(k) + 1);
    col[static_cast<std::size_t>(k)] = std::move(text);
}

// "3-3颜色2398655" gives low "3", high "3" and colour "2398655". "12颜色5" has no dash, so it gives an
// empty low, high "12" and colour "5".
RangeLine cutRangeLine(const std::string& line) {
    RangeLine r;
    std::string head;
    std::size_t p = line.find(kColourWord);
    if (p != std::string::npos) {
        head = line.substr(0, p);
        r.colour = line.substr(p + kColourWord.size());
    } else {
        // Without the word the head stays empty and the colour is the line from its second character.
        r.colour = line.substr(forms::utf8::byteOffset(line, 1));
    }
    std::size_t d = head.find('-');
    if (d != std::string::npos) {
        r.low = head.substr(0, d);
        r.high = head.substr(d + 1);
    } else {
        // No "-": the low bound cannot be cut and stays empty; the high bound is the whole head.
        r.high = head;
    }
    return r;
}

const std::vector<std::string>& defaultRangeLines() {
    static const std::vector<std::string> lines = {
        "5-5颜色12615935", "4-4颜色2116078", "3-3颜色2398655", "2-2颜色50274", "0-1颜色16744703",
    };
    return lines;
}

// The presence of List1 marks the dialog as already built, so build runs only once per form.
forms::Form& colourRangeDialog(Program& prog) {
    forms::Form& f = prog.setDisplayOption;
    if (!f.has("List1")) build(prog, f);
    return f;
}

void ColourRangeCommand(Program& prog, int index) {
    forms::Form& f = colourRangeDialog(prog);
    forms::ListBox& list = list1(f);
    switch (index) {
        // List line k-1 becomes table row k, e.g. the first of five lines fills row 1 of a table
        // reset for 5.
        case 0: {
            int n = list.listCount();
            prog.colourRanges.reset(n);
            for (int k = 1; k <= n; ++k) {
                RangeLine r = cutRangeLine(list.item(k - 1));
                prog.colourRanges.set(1, k, r.low);
                prog.colourRanges.set(2, k, r.high);
                prog.colourRanges.set(3, k, r.colour);
            }
            f.hide();
            break;
        }
        case 1: f.hide(); break;
        case 2: {
            forms::TextBox& range = rangeBox(f);
            if (range.text().empty()) break;
            // The new line is the range text, the colour word and the colour box's back colour in
            // decimal. An empty range adds nothing.
            list.addItem(range.text() + kColourWord + std::to_string(colourBox(f).backColor()));
            range.setText("");
            break;
        }
        case 4:
            if (list.listIndex() >= 0) list.removeItem(list.listIndex());
            break;
        case 5: list.clear(); break;
        default: break;
    }
}

// Applies the dialog as its save button does, so the table is filled at start-up with no dialog on
// screen.
void fillColourRangeTableAtStart(Program& prog) {
    forms::Form& f = colourRangeDialog(prog);
    f.load();
    ColourRangeCommand(prog, 0);
}

void showColourRangeDialog(Program& prog) {
    forms::Form& f = colourRangeDialog(prog);
    f.centreOver(prog.form1);
    f.show(true);
}

}  // namespace app
