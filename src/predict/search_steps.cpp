/*
 * Walks a search's steps, taken from a given list or from the default accumulators computed as
 * they go, and evaluates the search value at a step.
 */
#include "predict/search_steps.h"

#include <cmath>

namespace predict {

namespace {

// With the default round-to-nearest mode, a half goes to the even neighbour. A non-negative sum
// stays non-negative under fmod.
double wrapped(double v, double modulus) { return std::fmod(std::nearbyint(v), modulus); }

}  // namespace

bool StepCursor::next(SearchStep& out) {
    if (!seq_.isDefault()) {
        if (index_ >= seq_.steps().size()) return false;
        out = seq_.steps()[index_++];
        return true;
    }
    // Once the last wrap has passed, every later call also returns false.
    if (wraps_ > StepSequence::kLastWrap) return false;
    at_.x = at_.x + 0.36;
    at_.y = at_.y + 0.47;
    at_.z = at_.z + 0.78;
    ++count_;
    // The step whose count reaches 100001 is wrapped and still returned. For example, x = 36000.36
    // rounds to 36000, and 36000 mod 43 = 9.
    if (count_ > StepSequence::kStepsPerPeriod) {
        at_.x = wrapped(at_.x, 43);
        at_.y = wrapped(at_.y, 39);
        at_.z = wrapped(at_.z, 83);
        if (++wraps_ > StepSequence::kLastWrap) return false;
        count_ = 0;
    }
    out = at_;
    return true;
}

double SearchValue(int a1, int a2, int a3, const SearchStep& s) {
    double t = (a1 * s.x) * 870;
    t = t + (a2 * s.y) * 0.321;
    t = t + (a3 * s.z) * 0.376;
    t = t * 0.338;
    t = t + (a3 * s.z) * 945;
    t = t + 187;
    return t + (s.x * s.y) * s.z;
}

}  // namespace predict
