#include "qt/control_views.h"

#include <iterator>

namespace qtview {

namespace {

// The view of each kind, in the order of forms::Kind (Label first, Grid last).
constexpr ViewMaker kViewOfKind[] = {
    makeLabelView,   makeTextBoxView, makeCommandButtonView, makeCheckableView,   makeCheckableView, makeComboBoxView,
    makeListBoxView, makeFrameView,   makeTabStripView,      makeProgressBarView, makeScrollBarView, makePictureBoxView,
    makeImageView,   makeLineView,    makeTimerView,         makeMenuView,        makeWebViewView,   makeGridView,
};
static_assert(std::size(kViewOfKind) == static_cast<std::size_t>(forms::Kind::Grid) + 1, "a view for every kind");

}  // namespace

std::unique_ptr<ControlView> makeControlView(FormView& f, forms::Control& c) {
    return kViewOfKind[static_cast<std::size_t>(c.kind())](f, c);
}

}  // namespace qtview
