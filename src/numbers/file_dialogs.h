// The one open/save dialog of the program, the trim of its returned name, and the file copy that
// installs and refreshes data files.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "forms/host.h"

namespace numbers {

// The file types a dialog offers. Picture mode also turns the chosen name into a ".BMP" name.
enum class DialogMode { Text, Picture, Spreadsheet };

// Where the mouse pointer stands after every file dialog, in pixels of the primary screen.
inline constexpr int kPointerAfterDialogX = 500;
inline constexpr int kPointerAfterDialogY = 500;

// The request for the Host: the caller's title, the filters of the mode, the proposed name
// ("请输入文件名", or the picture name in picture mode), several files when opening.
forms::FileDialogRequest FileDialogFor(bool open, const std::string& title, DialogMode mode,
                                       const std::string& pictureName);

// What AskFileName returns for the files the dialog gave (none: cancelled).
// Open: one file gives its path and a NUL; several give their folder, a NUL, each name and a
// NUL, and one more NUL. Save: the first path, trimmed by TrimBufferTail, with ".TXT" appended
// unless it ends in ".TXT" or ".txt". Cancel: the empty text. Picture mode then replaces a
// ".TXT" or ".txt" that ends the result by ".BMP", or appends ".BMP" (a cancel gives ".BMP").
std::string ChosenFileName(bool open, DialogMode mode, const std::vector<std::string>& files);

// Shows the open (open true) or save dialog through the host and returns ChosenFileName of the
// answer. pictureName is the name offered in picture mode (the result panel's caption). After the
// dialog, chosen or cancelled, the pointer stands at (kPointerAfterDialogX, kPointerAfterDialogY).
std::string AskFileName(forms::Host& host, bool open, const std::string& title, DialogMode mode = DialogMode::Text,
                        const std::string& pictureName = {});

// The text without its trailing blanks, carriage returns and NUL characters.
std::string TrimBufferTail(const std::string& s);

// Makes target a copy of source: copies to a temporary file beside the target and renames it
// over the target, so the old target stays whole until the copy is complete. Leaves the target
// alone when the source is missing or unreadable, and does nothing when both name one file.
// True when the target now holds the source's content.
bool CopyFileOver(const std::filesystem::path& source, const std::filesystem::path& target);

}  // namespace numbers
