// The files the tools write: uniquely named files in the private scratch folder (the toolbox's
// copy files and the analysis reports) and the files the person chooses for a text export.
// Either is listed or opened by its caller only once it is written whole.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "forms/host.h"

namespace data {
struct Session;
}

namespace tools {

namespace fs = std::filesystem;

// The three whole numbers of a scratch name. a and c are drawn at random from a generator seeded
// from the clock; b is the entry count of the toolbox file list times 100.
struct ScratchNumbers {
    long long a = 0;
    int b = 0;
    long long c = 0;
};

// Draws a: the whole part of r3 * 5600 + r1 * 16 * 10 * r2 * 13.6 * 364, and c: the whole part of
// r5 * 1750 + r4 * 15.6 * 174, from uniform values in [0, 1). Both are never negative.
template <class Uniform>
ScratchNumbers drawScratchNumbers(Uniform& next, int b) {
    ScratchNumbers n;
    const double r1 = next(), r2 = next(), r3 = next();
    n.a = static_cast<long long>(r3 * 5600 + r1 * 16 * 10 * r2 * 13.6 * 364);
    n.b = b;
    const double r4 = next(), r5 = next();
    n.c = static_cast<long long>(r5 * 1750 + r4 * 15.6 * 174);
    return n;
}

// " a b c.TXT": each number written as Str writes it, with a blank before a non-negative number.
std::string scratchFileName(const ScratchNumbers& n);

// Makes the scratch folder when it is missing (readable by its owner only) and tells whether it
// is a real folder inside the (resolved) data folder, so that nothing is written through a link.
bool ensureScratchFolder(const data::Session& s);

// Writes the bytes into a new file of the scratch folder under a fresh scratch name (a name that
// is taken draws again); nothing when the folder is unusable or the file could not be written
// whole, in which case no partial file stays.
std::optional<fs::path> writeNewScratchFile(const data::Session& s, int b, const std::string& bytes);

// Writes a text export (UTF-8 text, written as GBK) over the chosen file atomically. On a failure
// the old file stays, the failure is shown and the result is false.
bool writeChosenTextFile(forms::Host& host, const std::string& path, const std::string& utf8);

}  // namespace tools
