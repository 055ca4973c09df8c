/*
 * Defines the composite kill methods of the two coefficient tables and builds each method's kill
 * texts on demand. The tables are function-local statics made once by Methods; FindMethod scans
 * one for an index and returns an address inside it. KillTexts::of keys its caches by those
 * addresses, so it accepts only a Method reached through Methods or FindMethod, and builds the
 * 1000 × formula kill texts of a method under call_once the first time that method is asked for.
 * at then reads them by previous draw, then formula.
 */
#include "kill/composite/methods.h"

#include <memory>
#include <mutex>
#include <stdexcept>

namespace composite {

namespace {

// Short names for the digit variables of the coefficient lists; Var::One is written out where it
// is used.
constexpr Var A = Var::A, B = Var::B, C = Var::C;

// Fields in Method's order: index, caption, shape, target, pairMode, keep, formulas. A one-value
// method judges the mean, ignores pairMode and keeps one character of its single formula.
Method oneValue(int index, const char* caption, Formula f) {
    return {index, caption, Shape::OneValue, Target::Mean, 0, 1, {f}};
}

// Each of the five kills keeps one character of its formula's text, one kill per formula.
Method fiveKills(int index, const char* caption, Target target, std::vector<Formula> fs) {
    return {index, caption, Shape::FiveKills, target, 0, 1, std::move(fs)};
}

// A three-set method always judges the pair features chosen by pairMode; keep sets how many
// characters each kill set holds.
Method threeSets(int index, const char* caption, int pairMode, int keep, std::vector<Formula> fs) {
    return {index, caption, Shape::ThreeSets, Target::PairFeatures, pairMode, keep, std::move(fs)};
}

// The pair features of the three-set methods, as modes of PairFeatureDigits: 6 product tails,
// 3 differences and sum tails, 5 product tails and differences, 1 sum tails, 2 differences,
// 4 product tails and sum tails. Only which digits occur is judged, so the order is free.
std::vector<Method> p3Methods() {
    // Listed in display order, not by index; each index occurs once per table, so FindMethod's
    // first match is the only one. Bracket terms are summed in the order written, so lists that
    // start with B keep that order: reordering a double sum can change its last bits and with them
    // the kill digits.
    return {
        oneValue(23, "杀均值", Formula({{0.492, A}, {565, B}, {0.62, C}}, {457}, {{374, C}, {533, Var::One}})),
        fiveKills(28, "杀跨度距离", Target::SpanDistance,
                  {Usual({126, A}, {0.834, B}, {420, C}, 0.195, 654), Usual({0.269, A}, {973, B}, {702, C}, 0.284, 384),
                   Usual({290, A}, {0.278, B}, {0.728, C}, 0.182, 0.303),
                   Usual({395, A}, {0.66, B}, {300, C}, 179, 0.656), Usual({681, A}, {719, B}, {0.827, C}, 848, 123)}),
        fiveKills(31, "杀合值距离", Target::SumTailDistance,
                  {Usual({235, A}, {738, B}, {7, C}, 0.351, 0.521), Usual({715, A}, {0.048, B}, {301, C}, 0.02, 521),
                   Usual({210, A}, {0.33, B}, {186, C}, 115, 152), Usual({619, A}, {123, B}, {0.103, C}, 0.107, 274),
                   Usual({0.739, A}, {227, B}, {795, C}, 0.923, 0.105)}),
        fiveKills(27, "杀积尾合", Target::PairProductTailSum,
                  {Usual({0.881, A}, {571, B}, {0.174, C}, 34, 139), Usual({159, A}, {629, B}, {472, C}, 731, 712),
                   Usual({881, A}, {792, B}, {479, C}, 0.722, 803), Usual({0.585, A}, {0.262, B}, {87, C}, 875, 821),
                   Usual({0.123, A}, {49, B}, {136, C}, 0.815, 331)}),
        fiveKills(19, "杀大小和合", Target::MaxMinAddTail,
                  {Usual({943, A}, {114, B}, {0.598, C}, 798, 185), Usual({0.304, A}, {0.366, B}, {327, C}, 548, 369),
                   Usual({137, A}, {598, B}, {897, C}, 729, 388), Usual({816, A}, {877, B}, {0.794, C}, 486, 254),
                   Usual({429, A}, {677, B}, {125, C}, 0.408, 0.439)}),
        fiveKills(
            24, "杀大小积合", Target::MaxMinProductTail,
            {Usual({0.591, A}, {0.336, B}, {0.149, C}, 0.433, 0.166),
             Usual({0.125, A}, {813, B}, {0.25, C}, 0.65, 0.298), Usual({694, A}, {0.049, B}, {635, C}, 584, 0.058),
             Usual({0.394, A}, {0.561, B}, {333, C}, 469, 365), Usual({625, A}, {0.068, B}, {325, C}, 0.798, 0.618)}),
        fiveKills(
            32, "杀三码积合", Target::TripleProductTail,
            {Usual({74, A}, {319, B}, {0.292, C}, 0.729, 0.637), Usual({0.289, A}, {495, B}, {0.321, C}, 515, 0.204),
             Usual({343, A}, {0.363, B}, {505, C}, 137, 0.522), Usual({0.258, A}, {0.847, B}, {341, C}, 0.285, 0.325),
             Usual({0.987, A}, {161, B}, {702, C}, 0.033, 0.919)}),
        threeSets(29, "杀两码积尾", 6, 3,
                  {Usual({408, A}, {821, B}, {210, C}, 70, 0.175), Usual({0.198, A}, {87, B}, {0.033, C}, 467, 29),
                   Usual({378, A}, {886, B}, {603, C}, 0.769, 327)}),
        threeSets(30, "杀两码合差", 3, 4,
                  {Usual({403, A}, {764, B}, {0.911, C}, 0.335, 0.087), Usual({0.122, B}, {938, A}, {284, C}, 164, 234),
                   Usual({0.777, B}, {105, A}, {153, C}, 504, 192)}),
        threeSets(25, "杀两码差积", 5, 4,
                  {Usual({2, A}, {695, B}, {882, C}, 380, 0.067), Usual({202, A}, {632, B}, {0.486, C}, 819, 594),
                   Usual({0.356, A}, {843, B}, {59, C}, 493, 97)}),
        threeSets(
            3, "杀任意二码合", 1, 3,
            {Usual({300, A}, {0.106, B}, {0.623, C}, 0.764, 0.883), Usual({0.081, A}, {801, B}, {0.439, C}, 0.605, 918),
             Usual({0.03, A}, {107, B}, {615, C}, 529, 841)}),
        threeSets(
            13, "杀任意二码差", 2, 3,
            {Usual({0.981, A}, {574, B}, {638, C}, 545, 994), Usual({0.569, A}, {0.578, B}, {0.112, C}, 0.497, 403),
             Usual({562, A}, {409, B}, {0.938, C}, 0.339, 0.333)}),
        threeSets(26, "杀两码合积", 4, 4,
                  {Usual({2, A}, {695, B}, {882, C}, 380, 0.067), Usual({562, A}, {0.246, B}, {335, C}, 0.902, 575),
                   Usual({847, A}, {0.482, B}, {0.107, C}, 352, 0.866)}),
    };
}

// The same thirteen indices, shapes, targets, pair modes and lengths as the P3 table, with their
// own coefficients and in another order; here methods 28 and 31 share two formulas.
std::vector<Method> threeDMethods() {
    return {
        oneValue(23, "杀均值", Formula({{474, A}, {666, B}, {535, C}}, {0.328}, {{0.561, C}, {0.555, Var::One}})),
        threeSets(25, "杀两码差积", 5, 4,
                  {Usual({767, A}, {796, B}, {118, C}, 433, 0.997), Usual({0.774, B}, {204, A}, {486, C}, 0.885, 996),
                   Usual({0.267, B}, {939, A}, {888, C}, 0.804, 0.157)}),
        threeSets(26, "杀两码合积", 4, 4,
                  {Usual({0.815, A}, {605, B}, {0.442, C}, 0.67, 0.237),
                   Usual({0.516, B}, {263, A}, {0.774, C}, 787, 900), Usual({546, A}, {885, B}, {702, C}, 0.112, 937)}),
        threeSets(
            29, "杀两码积尾", 6, 3,
            {Usual({0.897, A}, {0.087, B}, {0.543, C}, 325, 71), Usual({0.094, B}, {150, A}, {100, C}, 0.312, 354),
             Usual({0.517, B}, {616, A}, {124, C}, 0.911, 0.608)}),
        threeSets(30, "杀两码合差", 3, 4,
                  {Usual({0.126, A}, {97, B}, {54, C}, 288, 0.442), Usual({0.562, A}, {270, B}, {242, C}, 0.31, 0.917),
                   Usual({948, A}, {60, B}, {458, C}, 0.978, 110)}),
        threeSets(
            3, "杀任意二码合", 1, 3,
            {Usual({0.384, A}, {0.172, B}, {300, C}, 0.915, 383), Usual({0.472, B}, {603, A}, {0.605, C}, 292, 74),
             Usual({0.679, A}, {0.609, B}, {0.584, C}, 391, 0.984)}),
        threeSets(13, "杀任意二码差", 2, 3,
                  {Usual({0.308, A}, {934, B}, {490, C}, 257, 819), Usual({346, A}, {437, B}, {0.856, C}, 0.82, 0.914),
                   Usual({0.263, A}, {357, B}, {941, C}, 182, 284)}),
        fiveKills(28, "杀跨度距离", Target::SpanDistance,
                  {Usual({206, A}, {50, B}, {0.766, C}, 0.403, 0.437), Usual({0.615, B}, {190, A}, {983, C}, 478, 340),
                   Usual({0.33, A}, {875, B}, {925, C}, 24, 497), Usual({0.822, A}, {607, B}, {645, C}, 359, 632),
                   Usual({0.714, A}, {39, B}, {987, C}, 0.07, 217)}),
        fiveKills(31, "杀合值距离", Target::SumTailDistance,
                  {Usual({356, A}, {758, B}, {343, C}, 482, 0.472), Usual({0.714, A}, {39, B}, {987, C}, 0.07, 217),
                   Usual({0.556, A}, {0.015, B}, {600, C}, 254, 947), Usual({0.615, B}, {190, A}, {983, C}, 478, 340),
                   Usual({0.164, B}, {587, A}, {602, C}, 0.585, 224)}),
        fiveKills(
            27, "杀积尾合", Target::PairProductTailSum,
            {Usual({604, A}, {654, B}, {0.233, C}, 0.408, 0.586), Usual({492, A}, {0.31, B}, {0.768, C}, 436, 0.078),
             Usual({0.442, A}, {853, B}, {911, C}, 0.062, 329), Usual({396, A}, {316, B}, {0.984, C}, 287, 0.89),
             Usual({0.961, A}, {0.497, B}, {0.585, C}, 212, 0.166)}),
        fiveKills(19, "杀大小和合", Target::MaxMinAddTail,
                  {Usual({0.09, A}, {563, B}, {0.89, C}, 0.075, 0.446),
                   Usual({0.662, A}, {345, B}, {0.003, C}, 642, 748), Usual({39, A}, {951, B}, {0.277, C}, 823, 0.408),
                   Usual({0.805, A}, {862, B}, {151, C}, 6, 816), Usual({0.996, A}, {332, B}, {759, C}, 581, 792)}),
        fiveKills(24, "杀大小积合", Target::MaxMinProductTail,
                  {Usual({141, A}, {284, B}, {328, C}, 0.063, 624), Usual({576, A}, {975, B}, {376, C}, 0.113, 0.017),
                   Usual({0.529, A}, {347, B}, {733, C}, 745, 0.191), Usual({0.252, A}, {641, B}, {611, C}, 821, 112),
                   Usual({0.729, A}, {38, B}, {563, C}, 857, 0.842)}),
        fiveKills(
            32, "杀三码积合", Target::TripleProductTail,
            {Usual({0.219, A}, {481, B}, {14, C}, 630, 553), Usual({831, A}, {0.843, B}, {419, C}, 0.197, 295),
             Usual({908, A}, {0.161, B}, {979, C}, 0.325, 531), Usual({0.221, A}, {556, B}, {687, C}, 0.395, 0.689),
             Usual({991, A}, {938, B}, {0.343, C}, 0.591, 0.229)}),
    };
}

// The kill texts of every method, built on first use of the method.
struct Cache {
    // Address of a Method inside the static tables; of compares this address, never the Method's
    // contents.
    const Method* method;
    // Lets several threads that ask for the same method build its texts only once.
    std::once_flag once;
    // Empty until the first call of of for this method.
    std::unique_ptr<KillTexts> texts;
};

std::vector<std::unique_ptr<Cache>> makeCaches() {
    std::vector<std::unique_ptr<Cache>> caches;
    for (auto table : {CoefficientTable::P3, CoefficientTable::ThreeDSslSsc})
        for (const Method& m : Methods(table)) {
            // Held through unique_ptr because a std::once_flag can be neither copied nor moved, so
            // a Cache cannot sit in a growing vector by value.
            caches.push_back(std::make_unique<Cache>());
            // Stays valid for the whole run, since Methods always returns the same two static
            // vectors.
            caches.back()->method = &m;
        }
    return caches;
}

}  // namespace

// Built on the first call, and the language makes that first initialisation thread-safe. Any table
// other than P3 gives the 3D, SSL and SSC table.
const std::vector<Method>& Methods(CoefficientTable table) {
    static const std::vector<Method> p3 = p3Methods();
    static const std::vector<Method> threeD = threeDMethods();
    return table == CoefficientTable::P3 ? p3 : threeD;
}

// A linear scan of thirteen methods; the returned pointer stays valid for the whole run.
const Method* FindMethod(CoefficientTable table, int index) {
    for (const Method& m : Methods(table))
        if (m.index == index) return &m;
    return nullptr;
}

// Non-digit characters are skipped, and a repeated digit sets its bit again: "407" gives bits 0, 4
// and 7, the value 145.
std::uint16_t DigitMask(const std::string& text) {
    std::uint16_t mask = 0;
    for (char ch : text)
        if (ch >= '0' && ch <= '9') mask = static_cast<std::uint16_t>(mask | (1u << (ch - '0')));
    return mask;
}

KillTexts::KillTexts(const Method& m) : formulas_(static_cast<int>(m.formulas.size())) {
    // Laid out by previous draw first, then by formula, matching at: a five-kill method holds 5000
    // texts, and previous 507 with formula 2 sits at 2537.
    texts_.reserve(static_cast<std::size_t>(1000 * formulas_));
    for (int previous = 0; previous < 1000; ++previous)
        for (const Formula& f : m.formulas) {
            // The previous draw's digits: 507 gives a 5, b 0 and c 7, each in 0 to 9 as Evaluate
            // expects.
            std::string text = FormulaDigits(Evaluate(f, previous / 100, previous / 10 % 10, previous % 10), m.keep);
            // The mask is kept beside the text, so judging a row is a bitwise AND rather than a
            // text search.
            std::uint16_t digits = DigitMask(text);
            texts_.push_back({std::move(text), digits});
        }
}

const KillTexts& KillTexts::of(const Method& m) {
    // Built on the first call, with one entry for each method of both tables.
    static const std::vector<std::unique_ptr<Cache>> caches = makeCaches();
    for (const auto& c : caches)
        if (c->method == &m) {
            // call_once runs the build for the first caller only; other callers wait for it to
            // finish, then all read the same KillTexts.
            std::call_once(c->once, [&] { c->texts = std::make_unique<KillTexts>(m); });
            return *c->texts;
        }
    throw std::invalid_argument("not a method of the composite tables");
}

}  // namespace composite
