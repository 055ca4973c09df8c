// Whole bases against an independent model of the rules (model/base_model.py, which wrote the
// data files): the shipped 3D and P3 histories at many rows, searches included, and every row of
// a made-up SSL history with triples and repeated draws.
#include <gtest/gtest.h>

#include "predict_fixture.h"

using namespace predict_test;

namespace {

// One line of a model file: the row the base is made for, then the numbers the model says that
// base kills.
struct ModelRow {
    int v;
    std::string killed;  // group numbers in universe order, run together
};

// Reads a model file line by line: the text before the first blank is the row, the rest is the
// killed text, and a line with no blank gives an empty killed text. A file that cannot be opened
// yields no rows, which the size check in the test then fails on.
std::vector<ModelRow> modelRows(const std::string& file) {
    std::ifstream in(std::string(FERNO_SOURCE_DIR) + "/tests/predict/data/" + file);
    std::vector<ModelRow> rows;
    std::string line;
    while (std::getline(in, line)) {
        ModelRow r;
        std::size_t blank = line.find(' ');
        r.v = std::stoi(line.substr(0, blank));
        r.killed = blank == std::string::npos ? "" : line.substr(blank + 1);
        rows.push_back(r);
    }
    return rows;
}

// Puts a base into the model file's form: the numbers killedBy finds, walked in universe order and
// run together without blanks, so equal strings mean equal kill sets.
std::string killedText(const std::string& base) {
    std::string out;
    std::set<std::string> killed = killedBy(base);
    for (const auto& n : universe())
        if (killed.count(n)) out += n;
    return out;
}

// Skips the header, then takes the second to fourth comma fields as a draw's three digits,
// dropping a trailing carriage return from the last; a line with an empty first digit field adds
// no draw.
std::vector<std::string> csvDraws(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> draws;
    std::string line;
    std::getline(in, line);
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

}  // namespace

// For each game, the base at every row listed in the model file must kill exactly the model's
// numbers. SSL and SSC read one history and one model file, so the two games must kill alike.
TEST_F(PredictTest, BasesEqualTheIndependentModel) {
    struct Case {
        const char* what;
        int kind;
        std::string history, model;
    };
    const std::string src = FERNO_SOURCE_DIR;
    const std::vector<Case> cases = {
        {"3D, shipped history", data::kD3, src + "/install/fc3d-history.csv", "fc3d-killed.txt"},
        {"P3, shipped history", data::kP3, src + "/install/pl3-history.csv", "pl3-killed.txt"},
        {"SSL, every row", data::kSSL, src + "/tests/predict/data/ssl-history.csv", "ssl-killed.txt"},
        {"SSC, every row", data::kSSC, src + "/tests/predict/data/ssl-history.csv", "ssl-killed.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<ModelRow> rows = modelRows(c.model);
        // More than 300 rows keeps an empty or cut-short model file from passing with nothing
        // checked.
        ASSERT_GT(rows.size(), 300u);
        // One BaseRun per history, reused for every row of that case.
        predict::BaseRun r(f, c.kind, csvDraws(c.history));
        int mismatches = 0;
        for (const auto& row : rows) {
            std::string got = killedText(predict::PredictBase(r, row.v, "").baseSet);
            // Only the first five mismatches are printed in full; the count still covers every
            // row.
            if (got != row.killed && ++mismatches <= 5)
                ADD_FAILURE() << "row " << row.v << "\n got  " << got << "\n want " << row.killed;
        }
        EXPECT_EQ(mismatches, 0);
    }
}
