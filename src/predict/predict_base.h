// The base (大底) of one issue: from the draws before a row of the history grid the rules of the
// game gather a KillSet of group numbers judged unlikely, and the base is the candidates that are
// not killed.
//
// Owns: PredictBase and the rules of every game (3D, P3, SSL and SSC). Leaves to others: the import
// into the result panel and the history page, which call it; the condition filter, whose
// conditions the rules run on the BaseRun's copy of Form1. PredictBase never touches the person's
// window, session or undo history, never yields and shows nothing.
#pragma once

#include <string>

#include "predict/base_run.h"

namespace predict {

struct BaseResult {
    // Candidate mode: the group forms of the candidates not killed, run together, in candidate
    // order, duplicates kept. Otherwise: the 210 group numbers not killed, each followed by a blank.
    std::string baseSet;
    // Outside candidate mode, with a drawn number: whether its group form is in the base.
    bool containsDraw = false;
};

// The base for the issue of row v (only rows before v are read; v may be one past the last row,
// the next issue). drawn: the drawn number of row v, or "" when unknown.
BaseResult PredictBase(BaseRun& run, int v, const std::string& drawn);

}  // namespace predict
