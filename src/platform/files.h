// Whole-file reads and atomic writes. Every file that holds the person's data is written to a
// temporary file in the same folder, flushed and renamed over the old one. A write below a data
// folder that this process holds locked fails, with errno ESTALE, once the folder's path leads to
// another folder (see stillTheHeldFolder).
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

namespace fs = std::filesystem;

// The bytes of a file, or nothing when it cannot be read.
std::optional<std::string> readFile(const fs::path& p);
// The bytes of a file; empty when it cannot be read.
std::string readFileOrEmpty(const fs::path& p);
// Writes the bytes atomically; false (old file intact) when any step fails.
bool writeFileAtomic(const fs::path& p, std::string_view bytes);
// Writes a file atomically through a writer that fills the empty temporary beside p by its path
// (a library that opens the file itself) and tells whether it wrote it whole; the temporary is
// then synced and renamed over p. False, with the old file intact and the temporary removed,
// when the writer or a file step fails; errno then tells a failed file step.
bool writeFileAtomicBy(const fs::path& p, const std::function<bool(const fs::path& tmp)>& write);
// Writes the bytes as writeFileAtomic does, but gives them p's name only where no file (or link)
// stands: 1 written, 0 the name is taken (nothing written), -1 failed.
int writeNewFileAtomic(const fs::path& p, const std::string& bytes);

// One file of a group that is replaced together.
struct NamedBytes {
    std::string name;  // a plain name in the group's folder
    std::string bytes;
};
// Replaces several files of one folder as one step: each new file is written complete beside its
// target first, then a note naming them, then each is renamed over its target and the note goes.
// A program stopped before the note leaves the old files; stopped after it, the next
// finishInterruptedWrites completes the group. False, with nothing replaced, when a name is no
// plain name, appears twice or is a name of the program's own writes (a temporary or staged file,
// the note, the lock file), a target is a folder, or a new file cannot be written.
bool writeFilesTogether(const fs::path& folder, const std::vector<NamedBytes>& files);
// Completes a group of writeFilesTogether that was stopped after its note, and removes what
// stopped writes of the program left in the folder: temporary files and files of a group stopped
// before its note. Run before the folder's files are read.
void finishInterruptedWrites(const fs::path& folder);

// Creates an empty temporary file beside a target, under a name that finishInterruptedWrites
// recognises (".<name>.tmp-XXXXXX"); returns its descriptor, or -1, and its path in `tmp`.
int createTemporaryBeside(const fs::path& target, fs::path& tmp);
// True for a name that only an unfinished write of the program leaves behind.
bool isTemporaryName(const std::string& name);

// Called before every step of the writes above (create, write, sync, close, rename, remove), so
// that tests can stop the program between any two steps. The program leaves it unset.
using FileStepHook = void (*)();
void setFileStepHook(FileStepHook hook);
// GBK text files: the text is UTF-8 in the program and GBK on disk.
std::optional<std::string> readTextGbk(const fs::path& p);
bool writeTextGbkAtomic(const fs::path& p, const std::string& utf8);

bool fileExists(const fs::path& p);
bool dirExists(const fs::path& p);
// Makes a folder of the program's own (the data root and every folder below it) for its owner
// alone: mode 0700 less the umask; the missing folders above it are made as any folder. An
// existing folder is left as it is. True when a folder stands there afterwards.
bool makeOwnFolder(const fs::path& p);
// Takes from group and others every right on an existing folder of the program's own, where it is
// a real folder (not a link) that this user owns: the data root of an earlier version was made
// with the umask, open to any user who could then lock the data folder.
void keepFolderToOwner(const fs::path& p);
// File length in bytes, or -1 when it cannot be read.
long long fileLength(const fs::path& p);

// A single plain file or folder name: not empty, no "/", "\", drive colon, "." or "..".
bool isPlainName(const std::string& name);
// True for an http:// or https:// address.
bool isWebAddress(const std::string& address);

// The person's data home: $XDG_DATA_HOME, or ~/.local/share.
fs::path dataHome();

}  // namespace platform
