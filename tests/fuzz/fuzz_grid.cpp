// The grid against a plain table of strings: random steps of every change to a grid and to a copy
// sharing its cells, texts read from a grid written back into it, and after each step every cell's
// text and style and the grid's shape compared with the table. Rows stay few so that a step is
// cheap; a text may still be up to 70,000 bytes, tabs and NUL bytes included.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/grid.h"
#include "input.h"

namespace {

using forms::Colour;
using forms::Grid;

// A cell as the grid's header describes it.
struct Cell {
    std::string text;
    bool styled = false, hasBack = false, hasFore = false, bold = false;
    Colour back = 0, fore = 0;
};

// What a grid should read as. A new grid has 2 rows and 2 columns.
struct Model {
    int cols = 2;
    std::vector<std::vector<Cell>> rows{2, std::vector<Cell>(2)};

    int rowCount() const { return static_cast<int>(rows.size()); }
    Cell* at(int r, int c) {
        if (r < 0 || c < 0 || r >= rowCount() || c >= cols) return nullptr;
        return &rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    }
    std::string text(int r, int c) {
        const Cell* cell = at(r, c);
        return cell ? cell->text : std::string();
    }
    void setRows(int n) {
        rows.resize(static_cast<std::size_t>(std::max(0, n)), std::vector<Cell>(static_cast<std::size_t>(cols)));
    }
    void setCols(int n) {
        cols = std::max(0, n);
        for (auto& row : rows) row.resize(static_cast<std::size_t>(cols));
    }
    // One field a column, split at tabs: fields beyond the last column are dropped, missing ones
    // are empty.
    void addItem(std::string_view tabbed) {
        std::vector<Cell> row(static_cast<std::size_t>(cols));
        for (Cell& cell : row) {
            const std::size_t tab = tabbed.find('\t');
            cell.text = tabbed.substr(0, tab);
            if (tab == std::string_view::npos) break;
            tabbed.remove_prefix(tab + 1);
        }
        rows.push_back(std::move(row));
    }
    void removeItem(int r) {
        if (r >= 0 && r < rowCount()) rows.erase(rows.begin() + r);
    }
    void clear() {
        for (auto& row : rows)
            for (Cell& cell : row) cell = Cell{};
    }
};

// A grid and what it should read as; the second one exists only after a copy.
struct Slot {
    std::optional<Grid> grid;
    Model model;
};

// A text to write: its bytes as the model takes them, and for a text read from a grid, the view
// of the grid's own bytes that is written.
struct Text {
    std::string bytes;
    std::optional<std::string_view> cell;
    std::string_view written() const { return cell ? *cell : std::string_view(bytes); }
};

constexpr int kMaxRows = 40, kMaxCols = 8;
// Once the texts of both grids hold this much, no text longer than kLongText is written, so that
// comparing every cell after each step stays cheap.
constexpr std::size_t kHeavyBytes = 1 << 20, kLongText = 256;

class Run {
public:
    explicit Run(fuzzinput::Input& in) : in_(in) { slots_[0].grid.emplace("g", -1); }

    bool done() const { return in_.empty(); }

    void step() {
        const uint8_t op = in_.byte();
        Slot& s = slots_[op >> 7 && slots_[1].grid ? 1 : 0];
        Grid& g = *s.grid;
        Model& m = s.model;
        switch (op % 16) {
            case 0:
            case 1:
            case 2:
            case 14: {  // 14: a text of the same grid
                what_ = "setText";
                const int r = index(m.rowCount()), c = index(m.cols);
                const Text t = op % 16 == 14 ? cellText(s) : text();
                g.setText(r, c, t.written());
                if (Cell* cell = m.at(r, c)) cell->text = t.bytes;
                break;
            }
            case 3:
            case 4:
            case 15: {  // 15: a text of the same grid
                what_ = "addItem";
                const Text t = op % 16 == 15 ? cellText(s) : text();
                if (m.rowCount() >= kMaxRows + 8) break;
                g.addItem(t.written());
                m.addItem(t.bytes);
                break;
            }
            case 5: {
                what_ = "removeItem";
                const int r = index(m.rowCount());
                g.removeItem(r);
                m.removeItem(r);
                break;
            }
            case 6: {
                what_ = "setRows";
                const int n = in_.byte() % (kMaxRows + 2) - 1;
                g.setRows(n);
                m.setRows(n);
                break;
            }
            case 7: {
                what_ = "setCols";
                const int n = in_.byte() % (kMaxCols + 2) - 1;
                g.setCols(n);
                m.setCols(n);
                break;
            }
            case 8:
                what_ = "clear";
                g.clear();
                m.clear();
                break;
            case 9: copy(in_.byte() % 4); break;
            case 10:
                what_ = "dropSharedCells";
                g.dropSharedCells();
                m.rows.clear();
                m.cols = 0;
                break;
            case 11:
            case 12:
            case 13: {
                const int r = index(m.rowCount()), c = index(m.cols);
                const Colour colour = pickColour();
                Cell* cell = m.at(r, c);
                if (op % 16 == 11) {
                    what_ = "setCellBackColor";
                    g.setCellBackColor(r, c, colour);
                    if (cell) {
                        cell->hasBack = true;
                        cell->back = colour;
                    }
                } else if (op % 16 == 12) {
                    what_ = "setCellForeColor";
                    g.setCellForeColor(r, c, colour);
                    if (cell) {
                        cell->hasFore = true;
                        cell->fore = colour;
                    }
                } else {
                    what_ = "setCellBold";
                    g.setCellBold(r, c, colour & 1);
                    if (cell) cell->bold = colour & 1;
                }
                if (cell) cell->styled = true;
                break;
            }
        }
        ++step_;
        heavy_ = false;
        std::size_t bytes = 0;
        for (int i = 0; i < 2; ++i)
            if (slots_[i].grid) bytes += compare(i);
        heavy_ = bytes > kHeavyBytes;
    }

private:
    // 0: the second grid becomes a copy of the first, 1: the first a copy of the second, 2: the
    // second goes, 3: the first becomes a new grid.
    void copy(int mode) {
        Slot &first = slots_[0], &second = slots_[1];
        switch (mode) {
            case 0:
                what_ = "copy into the second grid";
                second.grid.emplace(*first.grid);
                second.model = first.model;
                break;
            case 1:
                what_ = "copy into the first grid";
                if (!second.grid) break;
                first.grid.emplace(*second.grid);
                first.model = second.model;
                break;
            case 2:
                what_ = "second grid destroyed";
                second.grid.reset();
                break;
            default:
                what_ = "new first grid";
                first.grid.emplace("g", -1);
                first.model = Model{};
        }
    }

    // Mostly a row or column inside the grid, sometimes one just outside or far off.
    int index(int n) {
        const uint8_t b = in_.byte();
        if (b < 240) return n > 0 ? b % n : 0;
        static const int outside[] = {-1, -2, INT_MIN, INT_MAX, 1 << 20};
        if (b - 240 < 5) return outside[b - 240];
        return n + (b - 245);
    }

    Colour pickColour() {
        static const Colour few[] = {forms::kWhite, forms::rgb(0, 175, 0), forms::rgb(255, 0, 0), 0};
        const uint8_t b = in_.byte();
        return b < 192 ? few[b % 4] : forms::rgb(b, 255 - b, b / 2);
    }

    // Bytes of the input, a long run of a pattern, or a cell of either grid.
    Text text() {
        const uint8_t kind = in_.byte();
        Text t;
        if (kind % 8 < 4) {
            for (int n = in_.byte() % 24; n > 0; --n) t.bytes.push_back(static_cast<char>(in_.byte()));
        } else if (kind % 8 == 4) {
            // Either 0 to 65,535 bytes or 4,465 to 70,000: both reach past the 65,535 bytes
            // whose length the store keeps in front of the text.
            std::string pattern;
            for (int n = 1 + in_.byte() % 12; n > 0; --n) pattern.push_back(static_cast<char>(in_.byte()));
            std::size_t length = std::size_t{in_.byte()} << 8 | in_.byte();
            if (kind & 8) length += 4465;
            if (heavy_) length = std::min(length, kLongText);
            while (t.bytes.size() < length) t.bytes += pattern;
            t.bytes.resize(length);
        } else {
            return cellText(slots_[kind >> 7 && slots_[1].grid ? 1 : 0]);
        }
        return t;
    }

    // The view a grid gives of one of its cells (maybe one outside), from a byte on.
    Text cellText(Slot& s) {
        const int r = index(s.model.rowCount()), c = index(s.model.cols);
        std::string_view view = s.grid->text(r, c);
        Text t{s.model.text(r, c), {}};
        const std::size_t from = in_.byte();
        if (from < view.size()) {
            view.remove_prefix(from);
            t.bytes.erase(0, from);
        }
        if (heavy_ && t.bytes.size() > kLongText) return {};
        t.cell = view;
        return t;
    }

    // Every cell of slot i against its model, and a few outside; returns the bytes of its texts.
    std::size_t compare(int i) {
        const Grid& g = *slots_[i].grid;
        Model& m = slots_[i].model;
        if (g.rows() != m.rowCount() || g.cols() != m.cols)
            fail(i, "rows x columns", 0, 0, std::to_string(m.rowCount()) + " x " + std::to_string(m.cols),
                 std::to_string(g.rows()) + " x " + std::to_string(g.cols()));
        std::size_t bytes = 0, styled = 0;
        for (int r = 0; r < m.rowCount(); ++r) {
            for (int c = 0; c < m.cols; ++c) {
                const Cell& cell = *m.at(r, c);
                bytes += cell.text.size();
                styled += cell.styled;
                if (g.text(r, c) != cell.text) fail(i, "text", r, c, cell.text, g.text(r, c));
                if (g.hasCellStyle(r, c) != cell.styled)
                    fail(i, "has style", r, c, yes(cell.styled), yes(!cell.styled));
                if (g.cellBold(r, c) != cell.bold) fail(i, "bold", r, c, yes(cell.bold), yes(!cell.bold));
                // A cell without a back colour of its own reads the fixed rows' and columns' or
                // the grid's default.
                Colour back = r < g.fixedRows() || c < g.fixedCols() ? g.fixedBack() : g.cellDefaultBack();
                if (cell.hasBack) back = cell.back;
                if (g.cellBackColor(r, c) != back)
                    fail(i, "back colour", r, c, std::to_string(back), std::to_string(g.cellBackColor(r, c)));
                const Colour fore = cell.hasFore ? cell.fore : g.foreColor();
                if (g.cellForeColor(r, c) != fore)
                    fail(i, "fore colour", r, c, std::to_string(fore), std::to_string(g.cellForeColor(r, c)));
            }
        }
        if (g.styledCellCount() != styled)
            fail(i, "styled cell count", 0, 0, std::to_string(styled), std::to_string(g.styledCellCount()));
        for (auto [r, c] : {std::pair{-1, 0}, {0, -1}, {m.rowCount(), 0}, {0, m.cols}})
            if (!g.text(r, c).empty() || g.hasCellStyle(r, c)) fail(i, "outside the grid", r, c, "", g.text(r, c));
        return bytes;
    }

    [[noreturn]] void fail(int slot, const char* what, int r, int c, const std::string& want,
                           std::string_view got) const {
        std::fprintf(stderr,
                     "grid %d after step %d (%s): %s at (%d, %d) is %s (%zu bytes), the model's %s (%zu bytes)\n", slot,
                     step_, what_, what, r, c, shown(got).c_str(), got.size(), shown(want).c_str(), want.size());
        std::abort();
    }

    static const char* yes(bool b) { return b ? "yes" : "no"; }

    // The first bytes of a text, with tabs, NULs and other control bytes escaped.
    static std::string shown(std::string_view s) {
        std::string out = "\"";
        for (unsigned char ch : s.substr(0, 40)) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", ch);
            out += ch >= 0x20 && ch < 0x7F ? std::string(1, static_cast<char>(ch)) : std::string(hex);
        }
        return out + (s.size() > 40 ? "...\"" : "\"");
    }

    fuzzinput::Input& in_;
    Slot slots_[2];
    int step_ = 0;
    const char* what_ = "";
    bool heavy_ = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzinput::Input in(data, size);
    Run run(in);
    while (!run.done()) run.step();
    return 0;
}
