// One view per kind of control: each kind's view lives in a file of its own and is made by the
// function named after it; makeControlView chooses by the control's kind.
#pragma once

#include <memory>

#include "forms/control.h"
#include "qt/control_view.h"

namespace qtview {

class FormView;

std::unique_ptr<ControlView> makeControlView(FormView& form, forms::Control& c);

// Each takes a control of its own kind.
using ViewMaker = std::unique_ptr<ControlView> (*)(FormView&, forms::Control&);
std::unique_ptr<ControlView> makeLabelView(FormView& f, forms::Control& c);
std::unique_ptr<ControlView> makeTextBoxView(FormView& f, forms::Control& c);
std::unique_ptr<ControlView> makeCommandButtonView(FormView& f, forms::Control& c);
// Check boxes and option buttons share one view.
std::unique_ptr<ControlView> makeCheckableView(FormView& f, forms::Control& c);
std::unique_ptr<ControlView> makeComboBoxView(FormView& f, forms::Control& c);
std::unique_ptr<ControlView> makeListBoxView(FormView& f, forms::Control& c);
std::unique_ptr<ControlView> makeFrameView(FormView& f, forms::Control& c);
std::unique_ptr<ControlView> makeTabStripView(FormView& f, forms::Control& c);
std::unique_ptr<ControlView> makeProgressBarView(FormView& f, forms::Control& c);
std::unique_ptr<ControlView> makeScrollBarView(FormView& f, forms::Control& c);
std::unique_ptr<ControlView> makePictureBoxView(FormView& f, forms::Control& c);
std::unique_ptr<ControlView> makeImageView(FormView& f, forms::Control& c);
std::unique_ptr<ControlView> makeLineView(FormView& f, forms::Control& c);
std::unique_ptr<ControlView> makeTimerView(FormView& f, forms::Control& c);
std::unique_ptr<ControlView> makeMenuView(FormView& f, forms::Control& c);
std::unique_ptr<ControlView> makeWebViewView(FormView& f, forms::Control& c);
std::unique_ptr<ControlView> makeGridView(FormView& f, forms::Control& c);

}  // namespace qtview
