// The later steps of the left bar, Command1(2) to Command1(13), from "3.智能生成今期大底" on: locked
// at start-up and by every online update, unlocked by the history page once its grid is rebuilt.
#pragma once

#include "forms/form.h"

namespace data {

// Enables or disables Command1(2) to Command1(13); a button the form lacks is passed over.
void SetLaterStepsEnabled(forms::Form& form1, bool enabled);

}  // namespace data
