// The frame of PredictBase: the subtraction and the draw test, the person's window left as it
// was, rows on two threads, the searches' give-up paths on step sequences of their own.
#include <gtest/gtest.h>

#include <thread>

#include "app/history_page.h"
#include "numbers/digits.h"
#include "numbers/undo.h"
#include "predict/formula_digits.h"
#include "predict/game_formulas.h"
#include "predict/searches.h"
#include "predict_fixture.h"

using namespace predict_test;
using predict::Dedupe;
using predict::SearchStep;

namespace {

using Kills = std::set<std::string>;

// Checks PredictBase around the searches. It covers the draw test and candidate mode, and it
// checks that running every row leaves the form, the undo history and the messages unchanged. It
// also checks that rows split over two threads match one thread, and the give-up paths of the
// number and code searches. SearchModel and passingSteps rebuild through the text path what the 3D
// searches find over a step sequence. A test can then give a run a short StepSequence that passes
// or gives up on purpose, and compare PredictBase's kills with the model's numbers, its pair kills
// and the group-3 numbers outside the kill digits.
Kills operator|(Kills a, const Kills& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// Reads the codes in steps of three (two digits and a space). Each pair of two different digits
// kills every group-6 number holding both; group-3 numbers are never killed here. For example,
// codes 14 kill 148.
Kills pairKills(const std::string& codes) {
    return universeWhere([&](const std::string& n) {
        if (isGroup3(n)) return false;
        for (std::size_t i = 0; i + 1 < codes.size(); i += 3)
            if (codes[i] != ' ' && codes[i + 1] != ' ' && codes[i] != codes[i + 1] &&
                n.find(codes[i]) != std::string::npos && n.find(codes[i + 1]) != std::string::npos)
                return true;
        return false;
    });
}

// Expects at least three digit characters and converts the first three.
predict::DrawDigits digitsOf(const std::string& d) { return {d[0] - '0', d[1] - '0', d[2] - '0'}; }

// The previous draw's six filled kill digits, the same digits the kill6 helper in the formula
// tests produces.
std::string killDigits(const std::string& p) {
    auto d = digitsOf(p);
    return predict::FormulaDigits(predict::KillDigitValue(d.a1, d.a2, d.a3), 6, Dedupe::KeepFirst, true);
}

// True when every character of p occurs somewhere in c; an empty p always holds.
bool holdsAll(const std::string& c, const std::string& p) {
    for (char ch : p)
        if (c.find(ch) == std::string::npos) return false;
    return true;
}

// The 3D searches over a sequence through the text path: draw e before the previous draw p.
struct SearchModel {
    // Only three-digit numbers go in; shorter numbers still count toward the limit of ten.
    Kills numbers;  // the three-digit numbers found
    // The previous draw's two-digit code texts, each followed by a space, as pairKills reads them.
    std::string codes;
    bool codeGaveUp = true;
};
// k is 3 when the previous draw is group-6 and 2 otherwise. A number step passes when the k
// first-kept digits of the value over e contain every digit of p, and it yields the sorted three
// digits of the value over p. A code step passes when both ends of the last-kept two digits over e
// occur in p.
SearchModel searchModel(const std::vector<SearchStep>& steps, const std::string& e, const std::string& p) {
    SearchModel m;
    int k = numbers::IsGroup6(p) ? 3 : 2;
    std::string found;
    int count = 0;
    for (const auto& st : steps) {
        if (count == 10) break;
        auto de = digitsOf(e), dp = digitsOf(p);
        std::string c =
            predict::FormulaDigits(predict::SearchValue(de.a1, de.a2, de.a3, st), k, Dedupe::KeepFirst, false);
        if (!holdsAll(c, p)) continue;
        std::string n = numbers::SortDigits(
            predict::FormulaDigits(predict::SearchValue(dp.a1, dp.a2, dp.a3, st), 3, Dedupe::KeepFirst, false), false);
        // Skips a number already found, so repeats do not use up the ten.
        if (found.find(n) != std::string::npos) continue;
        found += n + " ";
        ++count;
        if (n.size() == 3) m.numbers.insert(n);
    }
    int codes = 0;
    for (const auto& st : steps) {
        if (codes == 3) break;
        auto de = digitsOf(e), dp = digitsOf(p);
        std::string c =
            predict::FormulaDigits(predict::SearchValue(de.a1, de.a2, de.a3, st), 2, Dedupe::KeepLast, false);
        if (p.find(c.front()) == std::string::npos || p.find(c.back()) == std::string::npos) continue;
        m.codes +=
            predict::FormulaDigits(predict::SearchValue(dp.a1, dp.a2, dp.a3, st), 2, Dedupe::KeepLast, false) + " ";
        ++codes;
    }
    // The code search gives up when the steps run out before three codes are found.
    m.codeGaveUp = codes < 3;
    return m;
}

// The first steps of the real sequence that pass the number search and the code search; with
// numbersOnly, number steps that would pass the code search too are left out.
std::vector<SearchStep> passingSteps(const std::string& e, const std::string& p, int numberSteps, int codeSteps,
                                     bool numbersOnly = false) {
    std::vector<SearchStep> out;
    predict::StepSequence seq;
    predict::StepCursor cursor(seq);
    SearchStep st;
    auto de = digitsOf(e);
    int k = numbers::IsGroup6(p) ? 3 : 2;
    // Stops when both quotas are met or the real sequence ends. A step that passes both searches
    // uses up one of each quota.
    while ((numberSteps > 0 || codeSteps > 0) && cursor.next(st)) {
        double g = predict::SearchValue(de.a1, de.a2, de.a3, st);
        bool number = holdsAll(predict::FormulaDigits(g, k, Dedupe::KeepFirst, false), p);
        std::string c = predict::FormulaDigits(g, 2, Dedupe::KeepLast, false);
        bool code = p.find(c.front()) != std::string::npos && p.find(c.back()) != std::string::npos;
        // Once the code quota is spent, this skips number steps that would also pass the code
        // search. With codeSteps 0, the sequence then holds no code step at all, which forces the
        // code search to give up.
        if (numbersOnly && code && codeSteps == 0) continue;
        if ((number && numberSteps > 0) || (code && codeSteps > 0)) out.push_back(st);
        if (number) --numberSteps;
        if (code) --codeSteps;
    }
    return out;
}

// Everything a person sees of a form: each control's texts, values and list lines.
std::string formState(const forms::Form& f) {
    std::string s;
    for (const forms::Control* c : f.controls()) {
        s += c->key() + "|" + c->text() + "|" + c->toolTip() + "|" + (c->enabled() ? "e" : "-");
        if (c->kind() == forms::Kind::OptionButton)
            s += static_cast<const forms::OptionButton*>(c)->value() ? "|on" : "|off";
        if (c->kind() == forms::Kind::CheckBox)
            s.append("|").append(std::to_string(static_cast<const forms::CheckBox*>(c)->value()));
        if (c->kind() == forms::Kind::ListBox)
            for (const auto& item : static_cast<const forms::ListBox*>(c)->items()) s.append("|").append(item);
        if (c->kind() == forms::Kind::Grid) {
            auto* g = static_cast<const forms::Grid*>(c);
            s.append("|").append(std::to_string(g->rows())).append("x").append(std::to_string(g->cols()));
            for (int r = 0; r < g->rows(); ++r)
                for (int col = 0; col < g->cols(); ++col) s.append("|").append(g->text(r, col));
        }
        s += "\n";
    }
    return s;
}

void fillHistoryGrid(forms::Form& f, const std::vector<std::string>& draws) {
    forms::Grid& g = app::historyGrid(f);
    g.setRows(static_cast<int>(draws.size()) + 1);
    // Column 4 holds the draw type, so at least five columns are needed.
    if (g.cols() < 5) g.setCols(5);
    g.setText(0, 2, "开奖号");
    for (std::size_t i = 0; i < draws.size(); ++i) {
        int r = static_cast<int>(i) + 1;
        // Row 0 is the header; each draw row gets an issue number one higher than the row above.
        g.setText(r, 1, std::to_string(2024001 + r));
        g.setText(r, 2, draws[i]);
        g.setText(r, 4, app::drawType(draws[i]));
    }
}

}  // namespace

TEST_F(PredictTest, DrawTestAndCandidateMode) {
    const std::vector<std::string> repeat258 = {"147", "258", "555"};  // row 4 kills what holds 2 of 2, 5, 8
    predict::BaseRun r = run(data::kD3, repeat258);
    struct Case {
        const char* what;
        std::string drawn;
        bool want;
    };
    const std::vector<Case> cases = {
        {"369 is in the base", "369", true},
        {"963 is tested as 369", "963", true},
        {"552 is tested as 255, which is killed", "552", false},
        {"a triple is never in the base", "777", false},
        {"no drawn number: nothing tested", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        predict::BaseResult res = predict::PredictBase(r, 4, c.drawn);
        EXPECT_EQ(res.containsDraw, c.want);
        EXPECT_EQ(res.baseSet.size() % 4, 0u);
    }

    // In candidate mode the base comes from the two given texts. Group forms are used (963 becomes
    // 369), duplicates and the triple 000 stay, and 521 and 552, which sort to numbers holding 2
    // and 5, are killed by row 4.
    predict::BaseRun cand(f, data::kD3, repeat258, true, "521 369 963 ", "552 336 000 ");
    predict::BaseResult res = predict::PredictBase(cand, 4, "369");
    EXPECT_EQ(res.baseSet, "369369336000") << "group forms run together, duplicates kept, 552 and 521 killed";
    EXPECT_FALSE(res.containsDraw);
    predict::BaseRun empty(f, data::kD3, repeat258, true, "", "");
    EXPECT_EQ(predict::PredictBase(empty, 4, "").baseSet, "");
}

TEST_F(PredictTest, PersonsWindowAndUndoHistoryStayAsTheyWere) {
    std::vector<std::string> lines;
    // Enough lines and settings that any write by a run, or a reset of the form, would show in
    // formState.
    for (int i = 0; i < 250; ++i) lines.push_back("胆码组 " + std::to_string(i));
    app::bankerGroupList(f).setItems(lines);
    f.get<forms::TextBox>("Text5", 1).setText("12,15,");
    f.get<forms::TextBox>("Text5", 11).setText("135,最少出1个,最多出2个");
    f.get<forms::TextBox>("Text5", 4).setText("12,34,");
    f.get<forms::OptionButton>("Option7", 1).setValue(true);
    f.get<forms::OptionButton>("Option7", 3).setValue(true);
    f.get<forms::OptionButton>("Option7", 13).setValue(true);
    app::currentGroup6List(f).setText("123 456 ");
    // Two undo steps, so a run that pushed or rewrote undo rows would change the counter or rows 2
    // and 3.
    numbers::PushUndoStep(f, prog.session.undo);
    numbers::PushUndoStep(f, prog.session.undo);

    std::vector<std::string> draws = shippedDraws("fc3d-history.csv");
    draws.resize(60);
    fillHistoryGrid(f, draws);
    const std::string before = formState(f);
    const int counter = prog.session.undo.counter;
    const numbers::UndoStep step2 = prog.session.undo.row(2);

    for (int kind : {data::kD3, data::kP3, data::kSSL, data::kSSC}) {
        SCOPED_TRACE(kind);
        prog.session.lotteryKind = kind;
        for (bool candidates : {false, true}) {
            predict::BaseRun r(prog, candidates);
            // Row 61 lies past the 60 draws; its drawn number is taken from row 60 through min.
            for (int v = 1; v <= 61; ++v)
                predict::PredictBase(r, v, draws[static_cast<std::size_t>(std::min(v, 60) - 1)]);
        }
        EXPECT_EQ(formState(f), before);
        EXPECT_EQ(prog.session.undo.counter, counter);
        EXPECT_EQ(prog.session.undo.row(2).group6List, step2.group6List);
        EXPECT_EQ(prog.session.undo.row(3).group6List, "");
    }
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(PredictTest, RowsOnTwoThreadsEqualRowsOnOne) {
    std::vector<std::string> draws = shippedDraws("fc3d-history.csv");
    draws.resize(400);
    for (int kind : {data::kD3, data::kSSC}) {
        SCOPED_TRACE(kind);
        // Sized 401 so rows 1 to 400 index directly; slot 0 stays empty in both vectors.
        std::vector<std::string> one(401), two(401);
        predict::BaseRun single(f, kind, draws);
        for (int v = 1; v <= 400; ++v) one[static_cast<std::size_t>(v)] = predict::PredictBase(single, v, "").baseSet;
        // Each thread gets its own BaseRun, one for odd rows and one for even rows, and the
        // results must match a single run row by row.
        predict::BaseRun a(f, kind, draws), b(f, kind, draws);
        std::thread ta([&] {
            for (int v = 1; v <= 400; v += 2) two[static_cast<std::size_t>(v)] = predict::PredictBase(a, v, "").baseSet;
        });
        std::thread tb([&] {
            for (int v = 2; v <= 400; v += 2) two[static_cast<std::size_t>(v)] = predict::PredictBase(b, v, "").baseSet;
        });
        ta.join();
        tb.join();
        EXPECT_EQ(one, two);
    }
}

TEST_F(PredictTest, CodeSearchGiveUpEmptiesTheKillSetButTheKillDigitRunFollows) {
    // Row 5 of 3D: draw 693 before the previous draw 147, on the normal path.
    const std::vector<std::string> draws = {"258", "036", "693", "147"};
    predict::BaseRun r = run(data::kD3, draws);
    // Four number steps and no code step, so the code search gives up. The numbers found must not
    // be killed: only the group-3 numbers outside the kill digits are.
    r.steps = predict::StepSequence(passingSteps("693", "147", 4, 0, true));
    SearchModel m = searchModel(r.steps.steps(), "693", "147");
    ASSERT_TRUE(m.codeGaveUp);
    ASSERT_FALSE(m.numbers.empty());
    EXPECT_EQ(killedBy(predict::PredictBase(r, 5, "").baseSet), group3Outside(killDigits("147")));
}

TEST_F(PredictTest, NumberSearchGiveUpKeepsItsNumbers) {
    const std::vector<std::string> draws = {"258", "036", "693", "147"};
    predict::BaseRun r = run(data::kD3, draws);
    // Three code steps let the code search finish, while four number steps run out before ten
    // numbers. Numbers found before the give-up still kill, together with the pair kills.
    r.steps = predict::StepSequence(passingSteps("693", "147", 4, 3));
    SearchModel m = searchModel(r.steps.steps(), "693", "147");
    ASSERT_FALSE(m.codeGaveUp);
    ASSERT_LT(m.numbers.size(), 10u);
    ASSERT_FALSE(m.numbers.empty());
    EXPECT_EQ(killedBy(predict::PredictBase(r, 5, "").baseSet),
              m.numbers | pairKills(m.codes) | group3Outside(killDigits("147")));
}

TEST_F(PredictTest, AShortNumberCountsButKillsNothing) {
    // At x = y = 1, z = -370.06 the value over 100 is 111: the number found is "1". The value over
    // 087 holds 1 and 0, so the step passes.
    const SearchStep shortStep{1, 1, -370.06};
    ASSERT_EQ(predict::FormulaDigits(predict::SearchValue(1, 0, 0, shortStep), 3, Dedupe::KeepFirst, false), "1");
    ASSERT_TRUE(
        holdsAll(predict::FormulaDigits(predict::SearchValue(0, 8, 7, shortStep), 2, Dedupe::KeepFirst, false), "10"));
    std::vector<SearchStep> steps = {shortStep};
    // Steps passing the real searches for 087 and 100 follow the short step, so the code search
    // can finish.
    for (const auto& st : passingSteps("087", "100", 3, 3)) steps.push_back(st);

    // Uses the 2 and 10 that searchModel uses for the previous draw 100, which is not group-6. The
    // short number "1" is found first, and the four steps give out before ten numbers.
    predict::NumberSearchResult found =
        predict::NumberSearch(predict::StepSequence(steps), {0, 8, 7}, {1, 0, 0}, 2, 10, false);
    EXPECT_EQ(found.found.substr(0, 2), "1 ");
    EXPECT_TRUE(found.gaveUp);

    const std::vector<std::string> draws = {"258", "369", "087", "100"};
    predict::BaseRun r = run(data::kD3, draws);
    r.steps = predict::StepSequence(steps);
    SearchModel m = searchModel(steps, "087", "100");
    ASSERT_FALSE(m.codeGaveUp);
    EXPECT_EQ(killedBy(predict::PredictBase(r, 5, "").baseSet),
              m.numbers | pairKills(m.codes) | group3Outside(killDigits("100")));
}

TEST(CodeSearch, P3FailsAOneDigitTextWhere3DTestsIt) {
    // Over 000 the value at x = y = 1, z = -76 is 111: a text of one digit, which occurs in 123.
    const predict::StepSequence one({{1, 1, -76}});
    const predict::Transition t[] = {{{0, 0, 0}, "123"}};
    // The one-digit text 1 has 1 at both ends and occurs in 123, so the 3D search counts it. With
    // the P3 flag set, the same text is rejected and the search gives up.
    predict::CodeSearchResult d3 = predict::CodeSearch(one, t, 1, {4, 5, 6}, 1, false);
    predict::CodeSearchResult p3 = predict::CodeSearch(one, t, 1, {4, 5, 6}, 1, true);
    EXPECT_EQ(d3.count, 1);
    EXPECT_FALSE(d3.gaveUp);
    EXPECT_EQ(p3.count, 0);
    EXPECT_TRUE(p3.gaveUp);
}
