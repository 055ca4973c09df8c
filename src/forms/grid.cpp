#include "forms/grid.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>
#include <ostream>
#include <sstream>

#include "forms/form.h"

namespace forms {

namespace {

// Offsets and lengths in a slot, least significant byte first.
std::size_t readBytes(const char* p, int n) {
    std::size_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(p[i]);
    return v;
}

void writeBytes(char* p, std::size_t v, int n) {
    for (int i = 0; i < n; ++i, v >>= 8) p[i] = static_cast<char>(v & 0xFF);
}

}  // namespace

void PrintTo(CellText t, std::ostream* os) { *os << '"' << std::string_view(t) << '"'; }

// Cell texts -----------------------------------------------------------------------------------

std::string_view Grid::Column::at(std::size_t r) const {
    if (isWide) {
        if (r >= wide.size()) return {};
        const Wide& w = wide[r];
        const auto tag = static_cast<unsigned char>(w.b[7]);
        return tag == kLong ? longText(w) : std::string_view(w.b, tag);
    }
    if (r >= narrow.size()) return {};
    return {narrow[r].b, static_cast<unsigned char>(narrow[r].b[3])};
}

std::string_view Grid::Column::longText(const Wide& w) const {
    std::size_t offset = readBytes(w.b, 5), length = readBytes(w.b + 5, 2);
    if (length == kLengthInChars) {
        length = readBytes(chars.data() + offset, 8);
        offset += 8;
    }
    return {chars.data() + offset, length};
}

namespace {

// Slots up to row r, the last one empty. Room for all rows of the grid is reserved at once (memory
// only taken when written), and at least doubled, so that rows added one at a time do not copy the
// slots each time. A grid filled from the top adds one slot at a time: push_back is the short way.
template <typename Slot>
void reach(std::vector<Slot>& slots, std::size_t r, std::size_t rows) {
    if (slots.capacity() <= r) slots.reserve(std::max(rows, 2 * slots.capacity()));
    if (r > slots.size()) slots.resize(r);
    slots.push_back(Slot{});
}

// The bytes of a text of up to 7 bytes, the first in the lowest 8 bits. Built in a register and
// stored whole: a slot put together byte by byte on the stack and then copied stalls the store.
std::uint64_t textBits(std::string_view s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const std::size_t n = s.size();
    if (n == 0) return 0;
    if constexpr (std::endian::native == std::endian::little) {
        if (n >= 4) {  // two loads of 4 bytes that overlap in the middle
            std::uint32_t lo, hi;
            std::memcpy(&lo, p, 4);
            std::memcpy(&hi, p + n - 4, 4);
            return lo | std::uint64_t{hi} << (8 * (n - 4));
        }
        return p[0] | std::uint64_t{p[n / 2]} << (8 * (n / 2)) | std::uint64_t{p[n - 1]} << (8 * (n - 1));
    }
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < n; ++i) v |= std::uint64_t{p[i]} << (8 * i);
    return v;
}

// Whether the bytes of s overlap those of v.
template <typename T>
bool overlaps(std::string_view s, const std::vector<T>& v) {
    const auto* begin = reinterpret_cast<const char*>(v.data());
    const std::less<const char*> before;
    return !v.empty() && before(s.data(), begin + v.size() * sizeof(T)) && before(begin, s.data() + s.size());
}

// A slot holding the text of textBits, its length in the last byte.
template <typename Slot>
void store(Slot& slot, std::uint64_t bits, std::size_t length) {
    const std::uint64_t v = bits | std::uint64_t{length} << (8 * (sizeof(Slot) - 1));
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(slot.b, &v, sizeof(Slot));
    } else {
        for (std::size_t i = 0; i < sizeof(Slot); ++i) slot.b[i] = static_cast<char>(v >> (8 * i));
    }
}

}  // namespace

void Grid::Column::set(std::size_t r, std::string_view s, std::size_t rows) {
    if (s.size() > kWideText) {
        if (!isWide) widen(rows);
        if (r >= wide.size()) reach(wide, r, rows);
        setLong(wide[r], s, r, rows);
        return;
    }
    // Read before any slot moves: a short text may be a slot of this column.
    const std::uint64_t bits = textBits(s);
    if (!isWide && s.size() <= kNarrowText) {
        if (r >= narrow.size()) {
            if (s.empty()) return;  // rows after the last slot read empty
            reach(narrow, r, rows);
        }
        store(narrow[r], bits, s.size());
        return;
    }
    if (!isWide) widen(rows);
    if (r >= wide.size()) {
        if (s.empty()) return;
        reach(wide, r, rows);
    }
    Wide& w = wide[r];
    const bool wasLong = static_cast<unsigned char>(w.b[7]) == kLong;
    if (wasLong) release(w);
    store(w, bits, s.size());
    if (wasLong) compactIfWasteful();
}

void Grid::Column::setLong(Wide& w, std::string_view s, std::size_t r, std::size_t rows) {
    // A long text goes where the old one was when it fits there: a back-test run again writes the
    // same issues into the same places.
    if (static_cast<unsigned char>(w.b[7]) == kLong) {
        const std::size_t offset = readBytes(w.b, 5), length = readBytes(w.b + 5, 2);
        if (length != kLengthInChars && s.size() <= length) {
            std::memmove(chars.data() + offset, s.data(), s.size());
            garbage += length - s.size();
            writeBytes(w.b + 5, s.size(), 2);
            compactIfWasteful();
            return;
        }
    }
    // A text of this column's store moves when the store grows: append a copy of it.
    if (overlaps(s, chars)) {
        const std::string copy(s);
        setLong(w, copy, r, rows);
        return;
    }
    release(w);
    const std::size_t offset = chars.size(), lengthField = s.size() >= kLengthInChars ? kLengthInChars : s.size();
    const std::size_t need = offset + s.size() + (lengthField == kLengthInChars ? 8 : 0);
    if (need > chars.capacity()) {
        // A grid filled from the top: reserve what its rows so far foretell for all rows, rather
        // than doubling again and again (each time a copy and fresh memory to touch).
        const std::size_t foretold = r >= 1024 ? offset / (r + 1) * rows / 8 * 9 : 0;
        chars.reserve(std::max({need, 2 * chars.capacity(), foretold}));
    }
    if (lengthField == kLengthInChars) {
        char length[8];
        writeBytes(length, s.size(), 8);
        chars.insert(chars.end(), length, length + 8);
    }
    chars.insert(chars.end(), s.begin(), s.end());
    store(w, offset | std::uint64_t{lengthField} << 40, kLong);
    compactIfWasteful();
}

void Grid::Column::release(const Wide& w) {
    if (static_cast<unsigned char>(w.b[7]) != kLong) return;
    std::size_t length = readBytes(w.b + 5, 2);
    if (length == kLengthInChars) length = 8 + readBytes(chars.data() + readBytes(w.b, 5), 8);
    garbage += length;
}

void Grid::Column::widen(std::size_t rows) {
    wide.reserve(std::max(rows, narrow.size()));
    for (const Narrow& n : narrow) {
        Wide w{};
        std::memcpy(w.b, n.b, kNarrowText);
        w.b[7] = n.b[3];
        wide.push_back(w);
    }
    std::vector<Narrow>().swap(narrow);
    isWide = true;
}

// Compacting walks every slot: it waits until the garbage is both more than half of the store
// and at least a byte a row, so that one long cell rewritten again and again does not walk a
// million rows at each write.
void Grid::Column::compactIfWasteful() {
    if (garbage * 2 <= chars.size() || garbage < wide.size()) return;
    std::vector<char> kept;
    kept.reserve(chars.size() - garbage);
    for (Wide& w : wide) {
        if (static_cast<unsigned char>(w.b[7]) != kLong) continue;
        const std::size_t offset = readBytes(w.b, 5);
        std::size_t length = readBytes(w.b + 5, 2);
        if (length == kLengthInChars) length = 8 + readBytes(chars.data() + offset, 8);
        writeBytes(w.b, kept.size(), 5);
        kept.insert(kept.end(), chars.begin() + static_cast<std::ptrdiff_t>(offset),
                    chars.begin() + static_cast<std::ptrdiff_t>(offset + length));
    }
    chars.swap(kept);
    garbage = 0;
}

void Grid::Column::resize(std::size_t rows) {
    if (narrow.size() > rows) narrow.resize(rows);
    if (wide.size() <= rows) return;
    for (std::size_t r = rows; r < wide.size(); ++r) release(wide[r]);
    wide.resize(rows);
    compactIfWasteful();
}

void Grid::Column::erase(std::size_t r) {
    if (r < narrow.size()) narrow.erase(narrow.begin() + static_cast<std::ptrdiff_t>(r));
    if (r >= wide.size()) return;
    release(wide[r]);
    wide.erase(wide.begin() + static_cast<std::ptrdiff_t>(r));
    compactIfWasteful();
}

// The slots and the store keep their memory for the texts written next.
void Grid::Column::clear() {
    narrow.clear();
    wide.clear();
    chars.clear();
    garbage = 0;
}

std::size_t Grid::Column::bytes() const {
    return narrow.capacity() * sizeof(Narrow) + wide.capacity() * sizeof(Wide) + chars.capacity();
}

bool Grid::Column::holds(std::string_view s) const {
    return overlaps(s, narrow) || overlaps(s, wide) || overlaps(s, chars);
}

// The grid ---------------------------------------------------------------------------------------

Grid::Grid(std::string name, int index) : ControlOf(std::move(name), index), d_(std::make_shared<Data>()) {
    setBackColor(kWhite);
    d_->cells.resize(2);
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
    for (auto& col : d_->styleIndex) {
        if (col.empty()) continue;
        for (std::size_t r = static_cast<std::size_t>(n); r < col.size(); ++r) release(col[r]);
        col.resize(static_cast<std::size_t>(n));
    }
    if (n < d_->rows) {
        for (auto it = d_->overflow.begin(); it != d_->overflow.end();) {
            if (static_cast<int>(it->first >> 20) >= n)
                it = d_->overflow.erase(it);
            else
                ++it;
        }
        for (auto it = d_->rowHeights.begin(); it != d_->rowHeights.end();) {
            if (it->first >= n)
                it = d_->rowHeights.erase(it);
            else
                ++it;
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
    d_->colWidths.resize(static_cast<std::size_t>(n), -1);
    d_->colAlign.resize(static_cast<std::size_t>(n), 0);
    if (n < old && d_->styleIndex.size() > static_cast<std::size_t>(n)) {
        for (std::size_t c = static_cast<std::size_t>(n); c < d_->styleIndex.size(); ++c)
            for (StyleIndex i : d_->styleIndex[c]) release(i);
        d_->styleIndex.resize(static_cast<std::size_t>(n));
        for (auto it = d_->overflow.begin(); it != d_->overflow.end();) {
            if (static_cast<int>(it->first & 0xFFFFF) >= n)
                it = d_->overflow.erase(it);
            else
                ++it;
        }
    }
    if (d_->col >= n) d_->col = std::max(0, n - 1);
    gridChanged();
}

void Grid::setFixedRows(int n) {
    detach();
    d_->fixedRows = std::max(0, n);
    gridChanged();
}
void Grid::setFixedCols(int n) {
    detach();
    d_->fixedCols = std::max(0, n);
    gridChanged();
}

CellText Grid::text(int r, int c) const {
    if (!inRange(r, c)) return {};
    return CellText(d_->cells[static_cast<std::size_t>(c)].at(static_cast<std::size_t>(r)));
}

void Grid::setText(int r, int c, std::string_view s) {
    if (!inRange(r, c)) return;
    detach();
    d_->cells[static_cast<std::size_t>(c)].set(static_cast<std::size_t>(r), s, static_cast<std::size_t>(d_->rows));
    gridChanged();
}

std::size_t Grid::textBytes() const {
    std::size_t bytes = 0;
    for (const auto& col : d_->cells) bytes += col.bytes();
    return bytes;
}

void Grid::addItem(std::string_view tabbed) {
    // A text read from this grid: writing the first cell may move what the others are read from.
    if (std::ranges::any_of(d_->cells, [tabbed](const Column& col) { return col.holds(tabbed); })) {
        addItem(std::string(tabbed));
        return;
    }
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
    for (auto& col : d_->cells) col.erase(static_cast<std::size_t>(r));
    for (auto& col : d_->styleIndex) {
        if (col.empty()) continue;
        release(col[static_cast<std::size_t>(r)]);
        col.erase(col.begin() + r);
    }
    std::unordered_map<std::uint64_t, Style> moved;
    for (auto& [k, s] : d_->overflow) {
        int rr = static_cast<int>(k >> 20);
        int cc = static_cast<int>(k & 0xFFFFF);
        if (rr == r) continue;
        moved[styleKey(rr > r ? rr - 1 : rr, cc)] = s;
    }
    d_->overflow.swap(moved);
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

Grid::StyleIndex Grid::indexAt(int r, int c) const {
    if (r < 0 || c < 0 || static_cast<std::size_t>(c) >= d_->styleIndex.size()) return 0;
    const auto& col = d_->styleIndex[static_cast<std::size_t>(c)];
    return static_cast<std::size_t>(r) < col.size() ? col[static_cast<std::size_t>(r)] : StyleIndex{0};
}

const Grid::Style* Grid::styleAt(int r, int c) const {
    StyleIndex i = indexAt(r, c);
    if (i == 0) return nullptr;
    if (i != kOverflow) return &d_->palette[i];
    auto it = d_->overflow.find(styleKey(r, c));
    return it == d_->overflow.end() ? nullptr : &it->second;
}

Grid::StyleIndex Grid::intern(const Style& s) {
    auto it = d_->paletteIndex.find(s);
    if (it != d_->paletteIndex.end()) return it->second;
    while (!d_->unused.empty()) {
        StyleIndex i = d_->unused.back();
        d_->unused.pop_back();
        d_->listed[i] = false;
        if (d_->uses[i] != 0) continue;  // taken up again since
        d_->paletteIndex.erase(d_->palette[i]);
        d_->palette[i] = s;
        d_->paletteIndex.emplace(s, i);
        d_->steps = {};  // remembered steps may lead to or from the old style of the entry
        return i;
    }
    if (d_->palette.size() >= kOverflow) return kOverflow;
    auto i = static_cast<StyleIndex>(d_->palette.size());
    d_->palette.push_back(s);
    d_->uses.push_back(0);
    d_->listed.push_back(false);
    d_->paletteIndex.emplace(s, i);
    return i;
}

// A cell gives up its style: a styled cell less, and one use less of its palette entry.
void Grid::release(StyleIndex i) {
    if (i == 0) return;
    --d_->styledCells;
    if (i == kOverflow || --d_->uses[i] != 0 || d_->listed[i]) return;
    d_->unused.push_back(i);
    d_->listed[i] = true;
}

// The cell (r, c), whose style was from, takes the style s.
void Grid::setStyle(int r, int c, StyleIndex from, const Style& s, int step, std::uint32_t value) {
    StyleIndex to = intern(s);
    const std::uint64_t key = styleKey(r, c);
    if (from == kOverflow) d_->overflow.erase(key);
    if (to == kOverflow)
        d_->overflow[key] = s;
    else
        ++d_->uses[to];
    ++d_->styledCells;
    release(from);
    d_->styleIndex[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] = to;
    d_->steps[static_cast<std::size_t>(step)] = {from, to, value, from != kOverflow && to != kOverflow};
}

template <typename Change>
void Grid::changeStyle(int r, int c, int step, std::uint32_t value, Change change) {
    if (!inRange(r, c)) return;
    detach();
    if (d_->styleIndex.size() <= static_cast<std::size_t>(c)) d_->styleIndex.resize(static_cast<std::size_t>(c) + 1);
    auto& col = d_->styleIndex[static_cast<std::size_t>(c)];
    if (col.empty()) col.assign(static_cast<std::size_t>(d_->rows), 0);
    const StyleIndex from = col[static_cast<std::size_t>(r)];
    const Step& last = d_->steps[static_cast<std::size_t>(step)];
    if (last.valid && last.from == from && last.value == value) {
        ++d_->uses[last.to];
        ++d_->styledCells;
        release(from);
        col[static_cast<std::size_t>(r)] = last.to;
    } else {
        Style s = from == 0 ? Style{} : *styleAt(r, c);
        change(s);
        setStyle(r, c, from, s, step, value);
    }
    gridChanged();
}

void Grid::forgetStyles() {
    d_->palette.assign(1, Style{});
    d_->uses.assign(1, 0);
    d_->unused.clear();
    d_->listed.assign(1, false);
    d_->paletteIndex.clear();
    std::vector<std::vector<StyleIndex>>().swap(d_->styleIndex);
    d_->overflow.clear();
    d_->styledCells = 0;
    d_->steps = {};
}

bool Grid::hasCellStyle(int r, int c) const { return indexAt(r, c) != 0; }

Colour Grid::cellBackColor(int r, int c) const {
    const Style* s = styleAt(r, c);
    if (s && s->hasBack) return s->back;
    return (r < d_->fixedRows || c < d_->fixedCols) ? d_->fixedBack : d_->defaultBack;
}

Colour Grid::cellForeColor(int r, int c) const {
    const Style* s = styleAt(r, c);
    if (s && s->hasFore) return s->fore;
    return foreColor();
}

bool Grid::cellBold(int r, int c) const {
    const Style* s = styleAt(r, c);
    return s && s->bold;
}

void Grid::setCellBackColor(int r, int c, Colour col) {
    changeStyle(r, c, 0, col, [col](Style& s) {
        s.back = col;
        s.hasBack = true;
    });
}

void Grid::setCellForeColor(int r, int c, Colour col) {
    changeStyle(r, c, 1, col, [col](Style& s) {
        s.fore = col;
        s.hasFore = true;
    });
}

void Grid::setCellBold(int r, int c, bool b) {
    changeStyle(r, c, 2, b ? 1u : 0u, [b](Style& s) { s.bold = b; });
}

void Grid::setCellDefaultBack(Colour c) {
    detach();
    d_->defaultBack = c;
    gridChanged();
}
void Grid::setFixedBack(Colour c) {
    detach();
    d_->fixedBack = c;
    gridChanged();
}
void Grid::setBackColorBkg(Colour c) {
    detach();
    d_->bkg = c;
    gridChanged();
}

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
    for (auto& col : d_->cells) col.clear();
    forgetStyles();
    gridChanged();
}

void Grid::dropSharedCells() {
    d_ = std::make_shared<Data>();
    d_->rows = 0;
    gridChanged();
}

}  // namespace forms
