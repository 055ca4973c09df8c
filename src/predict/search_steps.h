// The stepped accumulators of the base generator's searches and the search value over them.
//
// Every search starts at x = y = z = 0 and takes the same steps: x, y and z grow by 0.36, 0.47 and
// 0.78; the step that makes the step count exceed 100000 wraps them to nearest(x) mod 43,
// nearest(y) mod 39 and nearest(z) mod 83 (a half to the even neighbour) and is evaluated with the
// wrapped values; the fifth wrap is not evaluated: the search gives up. So a search evaluates at
// most 100000 + 4 x 100001 steps, and the first wrap gives 9, 5 and 64.
#pragma once

#include <memory>
#include <vector>

namespace predict {

struct SearchStep {
    double x = 0, y = 0, z = 0;
};

// The steps of a search. The default sequence is computed as the search goes; a sequence given
// as a list ends with a give-up after its last step, so tests reach each give-up quickly.
class StepSequence {
public:
    StepSequence() = default;
    explicit StepSequence(std::vector<SearchStep> steps)
        : steps_(std::make_shared<const std::vector<SearchStep>>(std::move(steps))) {}

    bool isDefault() const { return !steps_; }
    const std::vector<SearchStep>& steps() const { return *steps_; }

    static constexpr int kStepsPerPeriod = 100000;  // a wrap when the count exceeds this
    static constexpr int kLastWrap = 4;             // the wrap after it gives up
    static constexpr int kMaxSteps = kStepsPerPeriod + kLastWrap * (kStepsPerPeriod + 1);

private:
    std::shared_ptr<const std::vector<SearchStep>> steps_;
};

// One search walking a sequence from its start.
class StepCursor {
public:
    explicit StepCursor(const StepSequence& seq) : seq_(seq) {}
    // The next evaluated step; false once the search gives up.
    bool next(SearchStep& out);

private:
    const StepSequence& seq_;
    SearchStep at_;
    int count_ = 0;  // s
    int wraps_ = 0;  // w
    std::size_t index_ = 0;
};

// The search value of three digits at a step, in the order its terms are written:
// 0.338 (870 a1 x + 0.321 a2 y + 0.376 a3 z) + 945 a3 z + 187 + x y z.
double SearchValue(int a1, int a2, int a3, const SearchStep& s);

}  // namespace predict
