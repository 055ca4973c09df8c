// Small history and result grids for the composite back-tests.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "forms/grid.h"
#include "kill/composite/backtest.h"

namespace composite_test {

constexpr forms::Colour kGreen = forms::rgb(0, 175, 0);
constexpr forms::Colour kRed = forms::rgb(255, 0, 0);
constexpr forms::Colour kWhite = forms::rgb(255, 255, 255);

// A history grid as the history page builds it: header row, then one row per draw (issue, number).
inline forms::Grid History(const std::vector<std::pair<std::string, std::string>>& draws) {
    forms::Grid g("msf", -1);
    g.setCols(5);
    g.setRows(static_cast<int>(draws.size()) + 1);
    const char* header[] = {"序号", "期号", "开奖号", "大底成绩", "类型"};
    for (int c = 0; c < 5; ++c) g.setText(0, c, header[c]);
    for (std::size_t i = 0; i < draws.size(); ++i) {
        int r = static_cast<int>(i) + 1;
        g.setText(r, 0, std::to_string(r));
        g.setText(r, 1, draws[i].first);
        g.setText(r, 2, draws[i].second);
    }
    return g;
}

// Draws with made-up consecutive issues from 2010001.
inline forms::Grid Draws(const std::vector<std::string>& numbers) {
    std::vector<std::pair<std::string, std::string>> draws;
    for (std::size_t i = 0; i < numbers.size(); ++i) draws.emplace_back(std::to_string(2010001 + i), numbers[i]);
    return History(draws);
}

// The kill result grid as the kill panel has it when it calls a back-test: nine columns, one fixed
// row and column, column 2 900 twips wide.
inline forms::Grid Result() {
    forms::Grid g("VMSF", 0);
    g.setCols(9);
    g.setFixedRows(1);
    g.setFixedCols(1);
    g.setColWidth(2, 900);
    return g;
}

using Entry = void (*)(const forms::Grid&, forms::Grid&, int);

inline bool IsGreen(const forms::Grid& g, int r, int c) {
    return g.cellBackColor(r, c) == kGreen && g.cellForeColor(r, c) == kWhite && g.cellBold(r, c);
}

inline bool IsRed(const forms::Grid& g, int r, int c) {
    return g.cellBackColor(r, c) == kRed && g.cellForeColor(r, c) == kWhite && g.cellBold(r, c);
}

// Texts of columns 2 to 7 of a row.
inline std::vector<std::string> KillCells(const forms::Grid& g, int r) {
    std::vector<std::string> out;
    for (int c = 2; c <= 7; ++c) out.push_back(g.text(r, c));
    return out;
}

// The green columns of a row as digits ("246").
inline std::string GreenColumns(const forms::Grid& g, int r) {
    std::string out;
    for (int c = 0; c < g.cols(); ++c)
        if (IsGreen(g, r, c)) out += static_cast<char>('0' + c);
    return out;
}

}  // namespace composite_test
