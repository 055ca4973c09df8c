// The grid control: rows and columns of texts with per-cell colours and bold that read back.
// Texts are kept per column in small slots: most cell texts (issues, numbers, kill digits, counts)
// fit into the slot itself, longer ones lie in the column's character store (see Grid::Column).
// Styles are few and repeat (a back-test marks millions of cells
// in one green): each distinct style is stored once in a palette, and a column that has styled
// cells keeps one 16-bit palette index per row, so a million marked cells cost about 2 MB. Copies
// of a grid share their cells until one of them writes (copy on write).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <iosfwd>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "forms/control.h"

namespace forms {

// A cell's text as the grid holds it: a view of its bytes, valid until the grid is next changed.
// It reads like the std::string a cell used to be: it converts to one, compares with strings and
// literals, and concatenates.
class CellText : public std::string_view {
public:
    constexpr CellText() = default;
    constexpr explicit CellText(std::string_view v) : std::string_view(v) {}
    operator std::string() const { return std::string(data(), size()); }
    std::string str() const { return std::string(data(), size()); }
    std::string substr(size_type pos = 0, size_type n = npos) const {
        return std::string(std::string_view::substr(pos, n));
    }

    friend std::string operator+(const std::string& a, CellText b) { return join(a, b); }
    friend std::string operator+(std::string&& a, CellText b) { return std::move(a.append(b)); }
    friend std::string operator+(CellText a, const std::string& b) { return join(a, b); }
    friend std::string operator+(const char* a, CellText b) { return join(a, b); }
    friend std::string operator+(CellText a, const char* b) { return join(a, b); }
    friend std::string operator+(CellText a, CellText b) { return join(a, b); }
    // How a failed test shows a cell.
    friend void PrintTo(CellText t, std::ostream* os);

private:
    static std::string join(std::string_view a, std::string_view b) {
        std::string s;
        s.reserve(a.size() + b.size());
        return s.append(a).append(b);
    }
};

class Grid : public ControlOf<Grid, Kind::Grid> {
public:
    Grid(std::string name, int index);

    int rows() const { return d_->rows; }
    int cols() const { return static_cast<int>(d_->cells.size()); }
    // Growing adds empty rows/columns; shrinking drops them with their styles.
    void setRows(int n);
    void setCols(int n);
    int fixedRows() const { return d_->fixedRows; }
    int fixedCols() const { return d_->fixedCols; }
    void setFixedRows(int n);
    void setFixedCols(int n);

    // Out of range: reads give empty text, writes do nothing. A read stays valid until the grid is
    // next changed; keep a std::string of it across changes.
    CellText text(int r, int c) const;
    void setText(int r, int c, std::string_view s);
    bool inRange(int r, int c) const { return r >= 0 && c >= 0 && r < rows() && c < cols(); }

    // Appends a row; the text holds the cells separated by tabs.
    void addItem(std::string_view tabbed);
    void removeItem(int r);

    // Per-cell style. Cells without their own colour read the grid's defaults.
    Colour cellBackColor(int r, int c) const;
    Colour cellForeColor(int r, int c) const;
    bool cellBold(int r, int c) const;
    void setCellBackColor(int r, int c, Colour col);
    void setCellForeColor(int r, int c, Colour col);
    void setCellBold(int r, int c, bool b);
    bool hasCellStyle(int r, int c) const;
    std::size_t styledCellCount() const { return d_->styledCells; }
    // Bytes the texts hold on the heap: slots and character stores, capacity included.
    std::size_t textBytes() const;

    Colour cellDefaultBack() const { return d_->defaultBack; }
    Colour fixedBack() const { return d_->fixedBack; }
    void setCellDefaultBack(Colour c);
    void setFixedBack(Colour c);
    Colour backColorBkg() const { return d_->bkg; }
    void setBackColorBkg(Colour c);

    // Current cell and first shown row.
    int row() const { return d_->row; }
    int col() const { return d_->col; }
    void setRow(int r);
    void setCol(int c);
    int topRow() const { return d_->topRow; }
    void setTopRow(int r);

    // Column widths and row heights in twips; -1 reads as the default.
    double colWidth(int c) const;
    void setColWidth(int c, double w);
    double rowHeight(int r) const;
    void setRowHeight(int r, double h);
    double defaultRowHeight() const { return d_->defaultRowHeight; }
    void setDefaultRowHeight(double h) {
        detach();
        d_->defaultRowHeight = h;
        gridChanged();
    }
    int colAlignment(int c) const;
    void setColAlignment(int c, int a);

    // Empties every cell's text, colours and bold; keeps rows, columns and widths.
    void clear();
    // Lets go of the cells shared with copies without copying them: this grid is left without rows
    // or columns, the copies keep theirs. For a copy that never shows the grid.
    void dropSharedCells();

    // Batch updates: notifications are held back until the outermost end.
    void beginUpdate();
    void endUpdate();

private:
    struct Style {
        Colour back = 0, fore = 0;
        bool hasBack = false, hasFore = false, bold = false;
        bool operator==(const Style&) const = default;
    };
    struct StyleHash {
        std::size_t operator()(const Style& s) const {
            return std::hash<std::uint64_t>()(
                (std::uint64_t{s.back} << 32 | s.fore) ^
                (std::uint64_t{s.hasBack} << 61 | std::uint64_t{s.hasFore} << 62 | std::uint64_t{s.bold} << 63));
        }
    };
    // Palette index 0: the cell has no style of its own. kOverflow: the style is in the overflow map
    // (only when 65534 different styles are in use at once). An entry that no cell uses any more is
    // given to the next new style.
    using StyleIndex = std::uint16_t;
    static constexpr StyleIndex kOverflow = 0xFFFF;
    // The last palette step of one setter: from a style, with a value, to a style. Marking many cells
    // alike repeats the same steps.
    struct Step {
        StyleIndex from = 0, to = 0;
        std::uint32_t value = 0;
        bool valid = false;
    };
    // The texts of one column. A narrow slot of 4 bytes holds a text of up to 3 bytes, a wide one of
    // 8 bytes a text of up to 7 (the last byte is the length) or else, marked by kLong, where the
    // text lies in chars: 5 bytes of offset and 2 of length (kLengthInChars: 8 bytes before the text
    // hold it). A column has narrow slots until a text longer than 3 bytes comes, wide ones after
    // that (until the column is dropped). Slots reach only as far as the last row written: the rows
    // after them read empty, so a column that was never written takes no memory, and filling a
    // grid top-down touches each slot once. Replaced long texts leave garbage in chars, which is
    // compacted when it is more than half of it.
    struct Narrow {
        char b[4];
    };
    struct Wide {
        char b[8];
    };
    static constexpr std::size_t kNarrowText = 3, kWideText = 7;
    static constexpr unsigned char kLong = 0x80;
    static constexpr std::size_t kLengthInChars = 0xFFFF;
    struct Column {
        std::vector<Narrow> narrow;
        std::vector<Wide> wide;
        std::vector<char> chars;
        std::size_t garbage = 0;  // bytes of chars that no slot refers to
        bool isWide = false;

        std::string_view at(std::size_t r) const;
        void set(std::size_t r, std::string_view s, std::size_t rows);
        void resize(std::size_t rows);
        void erase(std::size_t r);
        void clear();
        std::size_t bytes() const;
        // Whether the bytes of s lie in the slots or the store, which the next write may move.
        bool holds(std::string_view s) const;

    private:
        std::string_view longText(const Wide& w) const;
        void setLong(Wide& w, std::string_view s, std::size_t r, std::size_t rows);
        void release(const Wide& w);
        void widen(std::size_t rows);
        void compactIfWasteful();
    };
    struct Data {
        int rows = 2;
        int fixedRows = 1, fixedCols = 1;
        std::vector<Column> cells;            // cells[col]
        std::vector<Style> palette{Style{}};  // palette[0] is unused
        std::vector<std::uint32_t> uses{0};   // cells using each palette entry
        std::vector<StyleIndex> unused;       // entries whose uses fell to 0, each once
        std::vector<bool> listed{false};      // the entry is in unused
        std::unordered_map<Style, StyleIndex, StyleHash> paletteIndex;
        std::vector<std::vector<StyleIndex>> styleIndex;  // [col][row]; empty: no styled cell in the column
        std::unordered_map<std::uint64_t, Style> overflow;
        std::size_t styledCells = 0;
        std::array<Step, 3> steps{};  // back, fore, bold
        std::vector<double> colWidths;
        std::vector<int> colAlign;
        std::unordered_map<int, double> rowHeights;
        double defaultRowHeight = 240;
        double defaultColWidth = 960;
        Colour defaultBack = kWhite, fixedBack = kButtonFace, bkg = rgb(128, 128, 128);
        int row = 1, col = 1, topRow = 1;
    };
    static std::uint64_t styleKey(int r, int c) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(r)) << 20) | static_cast<std::uint32_t>(c);
    }
    void detach();
    void gridChanged();
    const Style* styleAt(int r, int c) const;
    StyleIndex indexAt(int r, int c) const;
    StyleIndex intern(const Style& s);
    void release(StyleIndex i);
    void setStyle(int r, int c, StyleIndex from, const Style& s, int step, std::uint32_t value);
    template <typename Change>
    void changeStyle(int r, int c, int step, std::uint32_t value, Change change);
    void forgetStyles();

    std::shared_ptr<Data> d_;
    int batch_ = 0;
    bool pending_ = false;
};

}  // namespace forms
