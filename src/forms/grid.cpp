#include "forms/grid.h"

#include <algorithm>
#include <sstream>

#include "forms/form.h"

namespace forms {

namespace {
const std::string kEmpty;
}

Grid::Grid(std::string name, int index) : ControlOf(std::move(name), index), d_(std::make_shared<Data>()) {
    setBackColor(kWhite);
    d_->cells.resize(2);
    for (auto& col : d_->cells) col.resize(2);
    d_->colWidths.assign(2, -1);
    d_->colAlign.assign(2, 0);
}

void Grid::detach() {
    if (d_.use_count() > 1) d_ = std::make_shared<Data>(*d_);
}

void Grid::gridChanged() {
    if (batch_ > 0) {
        pending_ = true;
        return;
    }
    changed(Prop::Grid);
}

void Grid::beginUpdate() { ++batch_; }

void Grid::endUpdate() {
    if (batch_ > 0 && --batch_ == 0 && pending_) {
        pending_ = false;
        changed(Prop::Grid);
    }
}

void Grid::setRows(int n) {
    if (n < 0) n = 0;
    if (n == d_->rows) return;
    detach();
    for (auto& col : d_->cells) col.resize(static_cast<std::size_t>(n));
    if (n < d_->rows) {
        for (auto it = d_->styles.begin(); it != d_->styles.end();) {
            if (static_cast<int>(it->first >> 20) >= n) it = d_->styles.erase(it);
            else ++it;
        }
        for (auto it = d_->rowHeights.begin(); it != d_->rowHeights.end();) {
            if (it->first >= n) it = d_->rowHeights.erase(it);
            else ++it;
        }
    }
    d_->rows = n;
    if (d_->row >= n) d_->row = std::max(0, n - 1);
    if (d_->topRow >= n) d_->topRow = std::max(0, n - 1);
    gridChanged();
}

void Grid::setCols(int n) {
    if (n < 0) n = 0;
    if (n == cols()) return;
    detach();
    int old = cols();
    d_->cells.resize(static_cast<std::size_t>(n));
    for (int c = old; c < n; ++c) d_->cells[static_cast<std::size_t>(c)].resize(static_cast<std::size_t>(d_->rows));
    d_->colWidths.resize(static_cast<std::size_t>(n), -1);
    d_->colAlign.resize(static_cast<std::size_t>(n), 0);
    if (n < old) {
        for (auto it = d_->styles.begin(); it != d_->styles.end();) {
            if (static_cast<int>(it->first & 0xFFFFF) >= n) it = d_->styles.erase(it);
            else ++it;
        }
    }
    if (d_->col >= n) d_->col = std::max(0, n - 1);
    gridChanged();
}

void Grid::setFixedRows(int n) { detach(); d_->fixedRows = std::max(0, n); gridChanged(); }
void Grid::setFixedCols(int n) { detach(); d_->fixedCols = std::max(0, n); gridChanged(); }

const std::string& Grid::text(int r, int c) const {
    if (!inRange(r, c)) return kEmpty;
    return d_->cells[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
}

void Grid::setText(int r, int c, const std::string& s) {
    if (!inRange(r, c)) return;
    detach();
    d_->cells[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] = s;
    gridChanged();
}

void Grid::addItem(const std::string& tabbed) {
    int r = rows();
    beginUpdate();
    setRows(r + 1);
    std::size_t start = 0;
    for (int c = 0; c < cols(); ++c) {
        std::size_t tab = tabbed.find('\t', start);
        setText(r, c, tabbed.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    endUpdate();
}

void Grid::removeItem(int r) {
    if (r < 0 || r >= rows()) return;
    detach();
    for (auto& col : d_->cells) col.erase(col.begin() + r);
    std::unordered_map<std::uint64_t, Style> moved;
    for (auto& [k, s] : d_->styles) {
        int rr = static_cast<int>(k >> 20);
        int cc = static_cast<int>(k & 0xFFFFF);
        if (rr == r) continue;
        moved[styleKey(rr > r ? rr - 1 : rr, cc)] = s;
    }
    d_->styles.swap(moved);
    std::unordered_map<int, double> heights;
    for (const auto& [rr, h] : d_->rowHeights)
        if (rr != r) heights[rr > r ? rr - 1 : rr] = h;
    d_->rowHeights.swap(heights);
    --d_->rows;
    // The current and the first shown row stay inside the grid.
    if (d_->row >= d_->rows) d_->row = std::max(0, d_->rows - 1);
    if (d_->topRow >= d_->rows) d_->topRow = std::max(0, d_->rows - 1);
    gridChanged();
}

Grid::Style* Grid::styleFor(int r, int c) {
    detach();
    return &d_->styles[styleKey(r, c)];
}

bool Grid::hasCellStyle(int r, int c) const { return d_->styles.count(styleKey(r, c)) != 0; }

Colour Grid::cellBackColor(int r, int c) const {
    auto it = d_->styles.find(styleKey(r, c));
    if (it != d_->styles.end() && it->second.hasBack) return it->second.back;
    return (r < d_->fixedRows || c < d_->fixedCols) ? d_->fixedBack : d_->defaultBack;
}

Colour Grid::cellForeColor(int r, int c) const {
    auto it = d_->styles.find(styleKey(r, c));
    if (it != d_->styles.end() && it->second.hasFore) return it->second.fore;
    return foreColor();
}

bool Grid::cellBold(int r, int c) const {
    auto it = d_->styles.find(styleKey(r, c));
    return it != d_->styles.end() && it->second.bold;
}

void Grid::setCellBackColor(int r, int c, Colour col) {
    if (!inRange(r, c)) return;
    Style* s = styleFor(r, c);
    s->back = col;
    s->hasBack = true;
    gridChanged();
}

void Grid::setCellForeColor(int r, int c, Colour col) {
    if (!inRange(r, c)) return;
    Style* s = styleFor(r, c);
    s->fore = col;
    s->hasFore = true;
    gridChanged();
}

void Grid::setCellBold(int r, int c, bool b) {
    if (!inRange(r, c)) return;
    Style* s = styleFor(r, c);
    s->bold = b;
    gridChanged();
}

void Grid::setCellDefaultBack(Colour c) { detach(); d_->defaultBack = c; gridChanged(); }
void Grid::setFixedBack(Colour c) { detach(); d_->fixedBack = c; gridChanged(); }
void Grid::setBackColorBkg(Colour c) { detach(); d_->bkg = c; gridChanged(); }

void Grid::setRow(int r) {
    if (r < 0 || r >= rows()) return;
    detach();
    d_->row = r;
    changed(Prop::Value);
}

void Grid::setCol(int c) {
    if (c < 0 || c >= cols()) return;
    detach();
    d_->col = c;
    changed(Prop::Value);
}

void Grid::setTopRow(int r) {
    if (r < 0 || r >= rows()) return;
    detach();
    d_->topRow = r;
    changed(Prop::Value);
}

double Grid::colWidth(int c) const {
    if (c < 0 || c >= cols()) return 0;
    double w = d_->colWidths[static_cast<std::size_t>(c)];
    return w < 0 ? d_->defaultColWidth : w;
}

void Grid::setColWidth(int c, double w) {
    if (c < 0 || c >= cols()) return;
    detach();
    d_->colWidths[static_cast<std::size_t>(c)] = w;
    gridChanged();
}

double Grid::rowHeight(int r) const {
    if (r < 0 || r >= rows()) return 0;
    auto it = d_->rowHeights.find(r);
    return it == d_->rowHeights.end() ? d_->defaultRowHeight : it->second;
}

void Grid::setRowHeight(int r, double h) {
    if (r < 0 || r >= rows()) return;
    detach();
    d_->rowHeights[r] = h;
    gridChanged();
}

int Grid::colAlignment(int c) const {
    if (c < 0 || c >= cols()) return 0;
    return d_->colAlign[static_cast<std::size_t>(c)];
}

void Grid::setColAlignment(int c, int a) {
    if (c < 0 || c >= cols()) return;
    detach();
    d_->colAlign[static_cast<std::size_t>(c)] = a;
    gridChanged();
}

void Grid::clear() {
    detach();
    for (auto& col : d_->cells)
        for (auto& s : col) std::string().swap(s);
    d_->styles.clear();
    gridChanged();
}

void Grid::dropSharedCells() {
    d_ = std::make_shared<Data>();
    d_->rows = 0;
    gridChanged();
}

}  // namespace forms
