/*
 * Runs the two step searches. Each search starts a fresh StepCursor on the shared StepSequence and
 * tests the search value over earlier draws against the draw that followed. Passing steps give a
 * number or code from the value over the previous draw, until enough are found or the cursor gives
 * up.
 */
#include "predict/searches.h"

#include <algorithm>

#include "forms/utf8.h"
#include "predict/value_digits.h"

namespace predict {

DrawDigits DigitsOfDraw(const std::string& drawn) {
    // Decoding means the indexes count characters, not bytes, so a multi-byte character counts as
    // one non-digit and gives 0.
    std::u32string cs = forms::utf8::decode(drawn);
    auto value = [&](std::size_t i) {
        return i < cs.size() && cs[i] >= U'0' && cs[i] <= U'9' ? static_cast<int>(cs[i] - U'0') : 0;
    };
    return {value(0), value(1), value(2)};
}

namespace {

double valueOver(DrawDigits d, const SearchStep& s) { return SearchValue(d.a1, d.a2, d.a3, s); }

bool occursIn(char ch, const std::string& text) { return text.find(ch) != std::string::npos; }

}  // namespace

NumberSearchResult NumberSearch(const StepSequence& steps, DrawDigits before, DrawDigits previous, int k, int wanted,
                                bool skipShort) {
    NumberSearchResult r;
    // Repeated digits share a bit: a previous draw of 1, 1, 5 needs only bits 1 and 5.
    const unsigned need = (1u << previous.a1) | (1u << previous.a2) | (1u << previous.a3);
    StepCursor cursor(steps);
    SearchStep st;
    while (r.count < wanted) {
        if (!cursor.next(st)) {
            r.gaveUp = true;
            break;
        }
        int length = 0;
        unsigned c = LastFirstsMask(valueOver(before, st), k, length);
        if (skipShort && length < k) continue;
        // The step passes only when every needed digit is among the last k first occurrences.
        if ((c & need) != need) continue;
        DigitRun n = LastDistinct(ValueDigits(valueOver(previous, st)), 3, Dedupe::KeepFirst);
        // Sorting the digits ascending gives the group form, so orderings of the same digits count
        // as one number.
        std::sort(n.c, n.c + n.n);
        std::string number(n.c, static_cast<std::size_t>(n.n));
        if (r.found.find(number) != std::string::npos) continue;
        r.found += number + " ";
        ++r.count;
    }
    return r;
}

CodeSearchResult CodeSearch(const StepSequence& steps, const Transition* transitions, int transitionCount,
                            DrawDigits previous, int wanted, bool requireTwo) {
    CodeSearchResult r;
    StepCursor cursor(steps);
    SearchStep st;
    while (r.count < wanted) {
        if (!cursor.next(st)) {
            r.gaveUp = true;
            break;
        }
        bool pass = true;
        for (int t = 0; t < transitionCount && pass; ++t) {
            DigitRun c = LastDistinct(ValueDigits(valueOver(transitions[t].older, st)), 2, Dedupe::KeepLast);
            // A value with no digits fails. With requireTwo, a single distinct digit fails too.
            if (c.n == 0 || (requireTwo && c.n < 2))
                pass = false;
            else
                pass = occursIn(c.c[0], transitions[t].newer) && occursIn(c.c[c.n - 1], transitions[t].newer);
        }
        if (!pass) continue;
        DigitRun code = LastDistinct(ValueDigits(valueOver(previous, st)), 2, Dedupe::KeepLast);
        // The code has fewer than two digits when the value over previous holds a single distinct
        // digit.
        r.codes.append(code.c, static_cast<std::size_t>(code.n));
        r.codes += ' ';
        ++r.count;
    }
    return r;
}

}  // namespace predict
