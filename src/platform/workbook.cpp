#include "platform/workbook.h"

#include <fcntl.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

namespace platform {

namespace fs = std::filesystem;

namespace {

WorkbookError lxwError(lxw_error e) { return {static_cast<int>(e), lxw_strerror(e)}; }

WorkbookError errnoError(int e) { return {e, std::strerror(e)}; }

fs::path temporaryBeside(const fs::path& p) {
    static thread_local std::mt19937_64 rng{std::random_device{}()};
    fs::path dir = p.parent_path();
    if (dir.empty()) dir = ".";
    std::string name(1, '.');
    name += p.filename().string();
    name += ".tmp" + std::to_string(rng() % 1000000000ULL);
    return dir / name;
}

// Fills the sheet; the first error ends it.
lxw_error fill(lxw_workbook* wb, const TextSheet& sheet) {
    if (sheet.rows > LXW_ROW_MAX || sheet.cols > LXW_COL_MAX) return LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE;
    lxw_error named = workbook_validate_sheet_name(wb, sheet.name.c_str());
    if (named != LXW_NO_ERROR) return named;
    lxw_worksheet* ws = workbook_add_worksheet(wb, sheet.name.c_str());
    if (!ws) return LXW_ERROR_MEMORY_MALLOC_FAILED;
    lxw_format* header = workbook_add_format(wb);
    lxw_format* text = workbook_add_format(wb);
    if (!header || !text) return LXW_ERROR_MEMORY_MALLOC_FAILED;
    format_set_pattern(header, LXW_PATTERN_SOLID);
    format_set_bg_color(header, sheet.headerFill);
    format_set_num_format_index(text, 49);  // the built-in text format "@"
    std::string value;
    for (std::size_t r = 0; r < sheet.rows; ++r) {
        lxw_format* f = r == 0 ? header : text;
        for (int c = 0; c < sheet.cols; ++c) {
            value.assign(sheet.cell(r, c));
            lxw_error e =
                worksheet_write_string(ws, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c), value.c_str(), f);
            if (e != LXW_NO_ERROR) return e;
        }
    }
    return LXW_NO_ERROR;
}

bool syncFile(const fs::path& p) {
    int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

}  // namespace

std::optional<WorkbookError> writeTextWorkbook(const fs::path& path, const TextSheet& sheet) {
    fs::path tmp = temporaryBeside(path);
    lxw_workbook* wb = workbook_new(tmp.c_str());
    if (!wb) return lxwError(LXW_ERROR_MEMORY_MALLOC_FAILED);
    lxw_error filled = fill(wb, sheet);
    // The library writes the file when it closes the workbook; after a failed fill that file is
    // incomplete and is removed.
    lxw_error closed = workbook_close(wb);
    std::error_code ec;
    if (filled != LXW_NO_ERROR || closed != LXW_NO_ERROR) {
        fs::remove(tmp, ec);
        return lxwError(filled != LXW_NO_ERROR ? filled : closed);
    }
    if (!syncFile(tmp) || std::rename(tmp.c_str(), path.c_str()) != 0) {
        int e = errno;
        fs::remove(tmp, ec);
        return errnoError(e);
    }
    return std::nullopt;
}

}  // namespace platform
