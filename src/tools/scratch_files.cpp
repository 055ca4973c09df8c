/*
 * Writes the tools' files: new files with random names in the scratch folder, and GBK text exports
 * over a chosen path.
 */
#include "tools/scratch_files.h"

#include <sys/stat.h>

#include <chrono>
#include <random>

#include "app/startup.h"
#include "data/session.h"
#include "data/settings.h"
#include "platform/files.h"
#include "platform/gbk.h"
#include "platform/vb.h"

namespace tools {

std::string scratchFileName(const ScratchNumbers& n) {
    // Str puts a blank before each non-negative number, so a = 1234, b = 300 and c = 56 give "
    // 1234 300 56.TXT".
    return platform::Str(static_cast<double>(n.a)) + platform::Str(n.b) + platform::Str(static_cast<double>(n.c)) +
           ".TXT";
}

bool ensureScratchFolder(const data::Session& s) {
    std::error_code ec;
    // symlink_status does not follow links, so the folder is made only when nothing, not even a
    // link, stands at that path.
    if (!fs::exists(fs::symlink_status(s.scratchFolder, ec))) ::mkdir(s.scratchFolder.c_str(), 0700);
    return app::isRealFolderInside(s.dataFolder, s.scratchFolder);
}

std::optional<fs::path> writeNewScratchFile(const data::Session& s, int b, const std::string& bytes) {
    if (!ensureScratchFolder(s)) return std::nullopt;
    std::mt19937 gen(
        static_cast<std::mt19937::result_type>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    std::uniform_real_distribution<float> uniform(0.0f, 1.0f);
    auto next = [&] {
        float r = uniform(gen);
        // Maps a draw of exactly 1 to 0, so the value stays below 1.
        return static_cast<double>(r < 1.0f ? r : 0.0f);  // [0, 1) even where float rounding reaches 1
    };
    // A result of 1 returns the path and a negative result gives up. Any other result draws a new
    // name, up to 1000 times.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const fs::path path = s.scratchFolder / scratchFileName(drawScratchNumbers(next, b));
        // Written whole under a temporary name first, so that no partial copy stands under its name.
        int written = platform::writeNewFileAtomic(path, bytes);
        if (written == 1) return path;
        if (written < 0) return std::nullopt;
    }
    return std::nullopt;
}

bool writeChosenTextFile(forms::Host& host, const std::string& path, const std::string& utf8) {
    if (platform::writeFileAtomic(path, platform::toGbk(utf8))) return true;
    data::ReportSaveFailure(host);
    return false;
}

}  // namespace tools
