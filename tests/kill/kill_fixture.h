// Small history and result grids for the kill analysers.
#pragma once

#include <string>
#include <vector>

#include "forms/grid.h"

namespace kill_test {

inline constexpr forms::Colour kGreen = forms::rgb(0, 175, 0);
inline constexpr forms::Colour kRed = forms::rgb(255, 0, 0);
inline constexpr forms::Colour kWhite = forms::rgb(255, 255, 255);

// Fills a history grid as the history page builds it: header, then one row per draw, oldest
// first. Issues count up from firstIssue.
inline void fillHistory(forms::Grid& g, const std::vector<std::string>& drawn, long long firstIssue = 2020001) {
    g.clear();
    g.setCols(5);
    g.setRows(static_cast<int>(drawn.size()) + 1);
    const char* header[] = {"序号", "期号", "开奖号", "大底成绩", "类型"};
    for (int c = 0; c < 5; ++c) g.setText(0, c, header[c]);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        int r = static_cast<int>(i) + 1;
        g.setText(r, 0, std::to_string(r));
        g.setText(r, 1, std::to_string(firstIssue + static_cast<long long>(i)));
        g.setText(r, 2, drawn[i]);
    }
}

inline forms::Grid historyGrid(const std::vector<std::string>& drawn, long long firstIssue = 2020001) {
    forms::Grid g("msf", -1);
    fillHistory(g, drawn, firstIssue);
    return g;
}

// The result grid as designed (nine columns) after the dispatcher's preparation.
inline forms::Grid resultGrid() {
    forms::Grid g("VMSF", 0);
    g.setCols(9);
    g.setColWidth(2, 900);
    return g;
}

inline bool correct(const forms::Grid& g, int r, int c) {
    return g.cellBackColor(r, c) == kGreen && g.cellForeColor(r, c) == kWhite && g.cellBold(r, c);
}

inline bool predictionMarked(const forms::Grid& g, int r, int c) {
    return g.cellBackColor(r, c) == kRed && g.cellForeColor(r, c) == kWhite && g.cellBold(r, c);
}

}  // namespace kill_test
