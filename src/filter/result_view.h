// The view options of the result panel: Option1 "显示符合过滤条件的号码" shows the numbers the
// filters kept, Option2 "显示过滤掉的号码(不符合条件的号)" the numbers of the imported base
// (Session::importedBaseGroup6/3) that they removed.
//
// The filtered-out view is a view: switching to it holds the kept lists and their count captions
// and shows the complement; switching back puts the held lists and captions back exactly. When the
// shown lists were replaced meanwhile (the base import and a history row's back-test write new
// lists, then select Option1), the new lists stay. While the filtered-out view shows, the filter
// tabs, the left bar, the undo button and the tolerance switch, range and run button are disabled,
// so nothing filters, undoes or leaves the page until the person switches back.
#pragma once

#include <memory>
#include <string>

#include "data/session.h"
#include "forms/form.h"

namespace app {
struct Program;
}

namespace filter {

// What the filtered-out view holds while it shows.
struct ResultViewState {
    bool holding = false;
    std::string kept6, kept3;  // the kept lists as they stood at the switch
    std::string keptLabel6, keptLabel3;
    std::string shown6, shown3;  // what the view wrote into the lists
};

// Click of Option2: holds the lists and captions, writes the numbers of the imported base whose
// group form the current lists lack (in the order of the base) with their counts, selects
// Option6(2), clears and disables Option6(3) and locks the filtering controls.
void ShowFilteredOut(forms::Form& form1, const data::Session& s, ResultViewState& view);

// Click of Option1: puts the held lists and captions back, unless the lists on show are no longer
// what the filtered-out view wrote; then enables Option6(3) and unlocks.
void ShowKeptNumbers(forms::Form& form1, ResultViewState& view);

// Binds Option1 and Option2 on Form1; the returned state is the one their handlers use.
std::shared_ptr<ResultViewState> bindResultViewHandlers(app::Program& p);

}  // namespace filter
