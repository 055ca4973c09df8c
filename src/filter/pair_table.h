// The pair-sum/difference table: the dialog Form4 ("选择合差表") in which the person chooses how a
// pair difference is read, the label PairTableLabel (Label14) that records the choice, and
// MatchPairSumDiffLine, which evaluates one line of PairSumDiffList with that choice. The absolute
// table (绝对值表) reads the difference of a pair as larger minus smaller digit; the plus-10 table
// (加10表) also counts the last digit of 10 minus that difference.
#pragma once

#include <string>

#include "forms/form.h"

namespace app {
struct Program;
}

namespace filter {

inline constexpr const char* kAbsoluteTableCaption = "当前合差表: 绝对值表";
inline constexpr const char* kPlus10TableCaption = "当前合差表: 加10表";

// The text of one table as Form4 shows it: for each value v from 0 to 9 the line "二码加减=" v and
// a line of the codes xy (x <= y, ascending) whose pair-sum tail or difference is v (with plus10
// also 10 minus the difference, last digit), the codes separated by one blank; lines end in CR LF.
std::string PairTableText(bool plus10);

// Adds Form4's controls to an empty form and binds OK (records the choice on form1's Label14) and
// Cancel. Option1, the absolute table, is selected whenever the dialog opens.
void BuildPairTableDialog(forms::Form& dlg, forms::Form& form1);

// Click of Command2154687(index): index 21, "选择合差表", opens Form4 modally; any other index
// does nothing.
void OpenPairTableDialog(forms::Form& form1, int index);

// Binds Command2154687 Click (OpenPairTableDialog) on Form1.
void bindPairTableDialog(app::Program& p);

// The numbers of the list that the line keeps, each followed by one blank, in list order. The
// line is one of PairSumDiffList ("两码合=2,4,容错1-2 删除"): its kind, its digit values, and keep,
// delete or a hit range "容错" a "-" b (which keeps, whatever the line says). The table choice is
// read from Label14 of form1: a caption holding "10" selects the plus-10 table; any other caption,
// or no label, the absolute table. A trailing rest of one or two digits of the list is dropped.
std::string MatchPairSumDiffLine(const forms::Form& form1, const std::string& line, const std::string& numbers);

}  // namespace filter
