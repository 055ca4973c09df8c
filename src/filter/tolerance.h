// Tolerance mode of the filter page and the hit-range wording of the banker and pair value boxes:
// the handlers of Check1, of the filter tabs XTab2 and of the keep/delete options Option7.
#pragma once

#include <string>

#include "forms/form.h"

namespace app {
struct Program;
}

namespace filter {

// Click of Check1(index): only index 10, the switch "使用容错范围", acts. Ticked, it shows the
// tolerance range, its "--", the separator line, the tolerance run button and the thirteen tolerance
// boxes and disables the apply buttons of their conditions; cleared, the reverse. The add, remove and
// clear buttons of the list conditions are enabled in both states.
void ToggleToleranceRange(forms::Form& f, int index);

// Tab switch of XTab2: on tab 0 the switch, the range combos, the line and the run button are hidden;
// on tabs 1 to 4 the switch is shown and the other four follow it.
void FilterTabChanged(forms::Form& f);

// Shows (true) or hides the tolerance controls of the automatic tab: the boxes Check2(0) to
// Check2(9), the labels Label665(0) to (2) and the combos Combo1 and Combo2; its two help buttons
// Command20(1) and (2) take the opposite state.
void ShowAutoTolerance(forms::Form& f, bool show);

// Click of Option5(index), run when the option becomes selected: index 1, "不容错模式", hides the
// automatic tab's tolerance controls and shows its help buttons again.
void SetAutoToleranceMode(forms::Form& f, int index);

// The hit-range wording of a text: a range in either form ("容错" a "-" b, or "最少出" a "个,最多出" b
// "个") comes out as "最少出" a "个,最多出" b "个"; a text without a range comes out unchanged.
std::string HitRangeWording(std::string text);

// Rewrites a value box's range into the hit-range form "最少出" a "个,最多出" b "个" (from the picker's
// "容错" a "-" b, or unchanged when it has that form already) and sets its tooltip to its text.
void HitRangeRewrite(forms::TextBox& box);

// Click of Option7(index): the options of "胆码=" (0, 1) rewrite Text5(11), those of "二码=" (12, 13)
// rewrite Text5(4); every other index does nothing.
void RefreshHitRangeText(forms::Form& f, int index);

// Binds the four handlers (Check1, XTab2, Option7, Option5) on Form1 and registers FilterTabChanged as the session's
// hook.
void bindToleranceHandlers(app::Program& p);

}  // namespace filter
