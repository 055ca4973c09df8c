// The grid control: rows and columns of texts with per-cell colours and bold that read back.
// Texts are kept in column vectors and styles sparsely, so a million rows stay small. Copies of a
// grid share their cells until one of them writes (copy on write).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "forms/control.h"

namespace forms {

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

    // Out of range: reads give empty text, writes do nothing.
    const std::string& text(int r, int c) const;
    void setText(int r, int c, const std::string& s);
    bool inRange(int r, int c) const { return r >= 0 && c >= 0 && r < rows() && c < cols(); }

    // Appends a row; the text holds the cells separated by tabs.
    void addItem(const std::string& tabbed);
    void removeItem(int r);

    // Per-cell style. Cells without their own colour read the grid's defaults.
    Colour cellBackColor(int r, int c) const;
    Colour cellForeColor(int r, int c) const;
    bool cellBold(int r, int c) const;
    void setCellBackColor(int r, int c, Colour col);
    void setCellForeColor(int r, int c, Colour col);
    void setCellBold(int r, int c, bool b);
    bool hasCellStyle(int r, int c) const;
    std::size_t styledCellCount() const { return d_->styles.size(); }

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
    void setDefaultRowHeight(double h) { detach(); d_->defaultRowHeight = h; gridChanged(); }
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
    };
    struct Data {
        int rows = 2;
        int fixedRows = 1, fixedCols = 1;
        std::vector<std::vector<std::string>> cells;  // cells[col][row]
        std::unordered_map<std::uint64_t, Style> styles;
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
    Style* styleFor(int r, int c);

    std::shared_ptr<Data> d_;
    int batch_ = 0;
    bool pending_ = false;
};

}  // namespace forms
