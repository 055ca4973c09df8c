/*
 * Builds file dialog requests for text, picture and spreadsheet modes, turns what the host's
 * dialog returns into one file name text, and copies files. AskFileName is the path through them:
 * FileDialogFor builds the request, host.fileDialog shows it, and ChosenFileName shapes the
 * answer. The pointer is then placed at a fixed position. A save name ends in ".TXT" or ".BMP",
 * while open results are NUL-terminated, and a multiple choice becomes the directory followed by
 * the file names, closed by an extra NUL.
 */
#include "numbers/file_dialogs.h"

#include "platform/files.h"

namespace numbers {

namespace fs = std::filesystem;

namespace {

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

forms::FileDialogRequest FileDialogFor(bool open, const std::string& title, DialogMode mode,
                                       const std::string& pictureName) {
    forms::FileDialogRequest r;
    r.save = !open;
    r.title = title;
    r.multiSelect = open;
    switch (mode) {
        case DialogMode::Text: r.filters = {{"文本文件 (*.TXT)", "*.TXT"}}; break;
        case DialogMode::Picture: r.filters = {{"图片文件 (*.BMP)", "*.BMP"}}; break;
        case DialogMode::Spreadsheet: r.filters = {{"Excel文件 (*.xlsx)", "*.xlsx"}}; break;
    }
    // After its mode filter, every dialog also offers all files.
    r.filters.push_back({"所有文件 (*.*)", "*.*"});
    r.fileName = mode == DialogMode::Picture ? pictureName : "请输入文件名";
    return r;
}

std::string ChosenFileName(bool open, DialogMode mode, const std::vector<std::string>& files) {
    std::string result;
    if (!files.empty() && !files.front().empty()) {
        if (!open) {
            // Only trailing blanks, CRs and NULs are trimmed. Any casing of the extension other
            // than ".TXT" or ".txt" gets ".TXT" appended.
            result = TrimBufferTail(files.front());
            if (!endsWith(result, ".TXT") && !endsWith(result, ".txt")) result += ".TXT";
        } else if (files.size() == 1) {
            result = files.front() + '\0';
        } else {
            // The directory is taken from the first file alone; each name that follows keeps only
            // its file name part.
            result = fs::path(files.front()).parent_path().string() + '\0';
            for (const auto& f : files) result += fs::path(f).filename().string() + '\0';
            result += '\0';
        }
    }
    // Applied after the branches above: a save name "a" becomes "a.TXT" and then "a.BMP".
    if (mode == DialogMode::Picture) {
        if (endsWith(result, ".TXT") || endsWith(result, ".txt")) result.resize(result.size() - 4);
        result += ".BMP";
    }
    return result;
}

std::string AskFileName(forms::Host& host, bool open, const std::string& title, DialogMode mode,
                        const std::string& pictureName) {
    std::string chosen = ChosenFileName(open, mode, host.fileDialog(FileDialogFor(open, title, mode, pictureName)));
    host.placePointer(kPointerAfterDialogX, kPointerAfterDialogY);
    return chosen;
}

std::string TrimBufferTail(const std::string& s) {
    std::size_t end = s.size();
    while (end > 0 && (s[end - 1] == ' ' || s[end - 1] == '\r' || s[end - 1] == '\0')) --end;
    return s.substr(0, end);
}

bool CopyFileOver(const fs::path& source, const fs::path& target) {
    std::error_code ec;
    // When either path cannot be resolved, equivalent sets ec and the copy goes ahead. Reading the
    // source into memory fails the copy if the source is unreadable, and otherwise the result of
    // the write is returned.
    if (fs::equivalent(source, target, ec) && !ec) return true;
    auto bytes = platform::readFile(source);
    if (!bytes) return false;
    return platform::writeFileAtomic(target, *bytes);
}

}  // namespace numbers
