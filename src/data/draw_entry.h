// The draw entry fields of the update page: the history list with its count label, the three
// entry boxes for year, issue and drawn number, their key handling, the tab strip above them,
// and AddDraw, through which the online update adds each new draw.
#pragma once

#include <string>
#include <unordered_set>

#include "data/session.h"
#include "forms/form.h"

namespace data {

// The records that the history list held before a merge; AddDraw skips a draw found here.
using KnownRecords = std::unordered_set<std::string>;
KnownRecords KnownRecordsOf(const forms::ListBox& historyList);

// "共有历史开奖号" & n & "期", the number with its leading blank: "共有历史开奖号 1001期".
std::string HistoryCountText(long long n);

// Accessors for the controls by their meaning.
forms::ListBox& HistoryList(const forms::Form& form1);          // MEUPDATALIST1
forms::Label& HistoryCountLabel(const forms::Form& form1);      // Label1(50)
forms::TextBox& DrawEntryBox(const forms::Form& form1, int i);  // MEUPDATAText(0..2)

// Adds the record made of the three entry boxes to the history list unless it is known, and
// rewrites the count label. The boxes keep their texts; nothing is saved.
void AddDraw(forms::Form& form1, const KnownRecords& known);

// Fills the three entry boxes from the selected record of the history list, cut by the
// lengths of settings entries 1 to 3.
void HistoryListClick(forms::Form& form1, const Session& s);
// Key press in MEUPDATAText(i): digits only, Enter moves on, a full year or issue box passes
// the digit on to the next box, a full number box drops it.
void DrawEntryKeyPress(forms::EventArgs& e, const Session& s);
// Tab change of XTab4(0): the entry fields are hidden on tabs 3 and 4, shown on the others.
void DrawEntryTabChanged(forms::Form& form1);

// Binds the handlers above on Form1.
void bindDrawEntryHandlers(forms::Form& form1, Session& s);

}  // namespace data
