// A main window with the filter's handlers bound, as the base prediction finds it, and helpers to
// make BaseRuns over small histories and to read what a base killed.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/form1.h"
#include "app/presets.h"
#include "app/program.h"
#include "data/session.h"
#include "filter/conditions.h"
#include "filter/tolerance.h"
#include "predict/base_run.h"
#include "predict/predict_base.h"
#include "scripted_host.h"

namespace predict_test {

// The numbers of a list text, three digits each, in order.
inline std::vector<std::string> numbersOf(const std::string& list) {
    std::string digits;
    for (char c : list)
        if (c >= '0' && c <= '9') digits += c;
    std::vector<std::string> out;
    for (std::size_t i = 0; i + 3 <= digits.size(); i += 3) out.push_back(digits.substr(i, 3));
    return out;
}

// The 210 group numbers in universe order.
inline const std::vector<std::string>& universe() {
    static const std::vector<std::string> u = numbersOf(app::allGroup6Text() + app::allGroup3Text());
    return u;
}

// The group numbers of the universe that a spaced base left out, in universe order.
inline std::set<std::string> killedBy(const std::string& base) {
    std::vector<std::string> kept = numbersOf(base);
    std::set<std::string> keptSet(kept.begin(), kept.end());
    std::set<std::string> killed;
    for (const auto& n : universe())
        if (!keptSet.count(n)) killed.insert(n);
    return killed;
}

// The universe numbers for which pred holds.
template <class Pred>
std::set<std::string> universeWhere(Pred pred) {
    std::set<std::string> out;
    for (const auto& n : universe())
        if (pred(n)) out.insert(n);
    return out;
}

inline std::set<std::string> setOf(const std::string& list) {
    std::vector<std::string> v = numbersOf(list);
    return {v.begin(), v.end()};
}

inline bool isGroup3(const std::string& n) { return n[0] == n[1] || n[1] == n[2]; }

// Group numbers holding at least `least` of the distinct digits of `digits`.
inline std::set<std::string> holdingAtLeast(const std::string& digits, int least, bool group6Only = false,
                                            bool group3Only = false) {
    return universeWhere([&](const std::string& n) {
        if (group6Only && isGroup3(n)) return false;
        if (group3Only && !isGroup3(n)) return false;
        int count = 0;
        std::string seen;
        for (char d : digits)
            if (seen.find(d) == std::string::npos) {
                seen += d;
                if (n.find(d) != std::string::npos) ++count;
            }
        return count >= least;
    });
}

// The 组三 numbers made only of digits outside `digits`: the kill-digit run's kills.
inline std::set<std::string> group3Outside(const std::string& digits) {
    return universeWhere(
        [&](const std::string& n) { return isGroup3(n) && n.find_first_of(digits) == std::string::npos; });
}

// The draws of a shipped history, oldest first.
inline std::vector<std::string> shippedDraws(const std::string& file) {
    std::ifstream in(std::string(FERNO_SOURCE_DIR) + "/install/" + file);
    std::vector<std::string> draws;
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        std::stringstream s(line);
        std::string issue, a, b, c;
        std::getline(s, issue, ',');
        std::getline(s, a, ',');
        std::getline(s, b, ',');
        std::getline(s, c, ',');
        if (!c.empty() && c.back() == '\r') c.pop_back();
        if (!a.empty()) draws.push_back(a + b + c);
    }
    return draws;
}

struct PredictTest : ::testing::Test {
    testing_support::ScriptedHost host;
    app::Program prog{host, "/nonexistent"};
    forms::Form& f = prog.form1;
    std::shared_ptr<filter::FilterState> state;

    PredictTest() {
        filter::bindToleranceHandlers(prog);
        state = filter::bindConditionHandlers(prog);
        app::ApplyMainWindowPresets(prog);
    }

    predict::BaseRun run(int kind, std::vector<std::string> draws) {
        return predict::BaseRun(f, kind, std::move(draws));
    }
    std::set<std::string> killed(int kind, const std::vector<std::string>& draws, int v) {
        predict::BaseRun r(f, kind, draws);
        return killedBy(predict::PredictBase(r, v, "").baseSet);
    }
};

}  // namespace predict_test
