/*
 * Switches buttons Command1(2) to Command1(13) on or off as one group.
 */
#include "data/later_steps.h"

namespace data {

void SetLaterStepsEnabled(forms::Form& form1, bool enabled) {
    for (int i = 2; i <= 13; ++i)
        if (forms::Control* c = form1.find("Command1", i)) c->setEnabled(enabled);
}

}  // namespace data
