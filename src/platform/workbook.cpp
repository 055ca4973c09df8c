#include "platform/workbook.h"

#include <xlsxwriter.h>

#include <cerrno>
#include <cstring>

#include "platform/files.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

WorkbookError lxwError(lxw_error e) { return {static_cast<int>(e), lxw_strerror(e)}; }

WorkbookError errnoError(int e) { return {e, std::strerror(e)}; }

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
            sheet.cell(r, c, value);
            lxw_error e =
                worksheet_write_string(ws, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c), value.c_str(), f);
            if (e != LXW_NO_ERROR) return e;
        }
    }
    return LXW_NO_ERROR;
}

}  // namespace

std::optional<WorkbookError> writeTextWorkbook(const fs::path& path, const TextSheet& sheet) {
    lxw_error failed = LXW_NO_ERROR;
    // The library writes the file when it closes the workbook; after a failed fill that file is
    // incomplete and goes with the temporary. Rows are written in order, so the library keeps one
    // row in memory at a time, with its texts inline in the cells rather than in a shared table.
    const bool written = writeFileAtomicBy(path, [&](const fs::path& tmp) {
        lxw_workbook_options options = {};
        options.constant_memory = LXW_TRUE;
        lxw_workbook* wb = workbook_new_opt(tmp.c_str(), &options);
        if (!wb) {
            failed = LXW_ERROR_MEMORY_MALLOC_FAILED;
            return false;
        }
        const lxw_error filled = fill(wb, sheet);
        const lxw_error closed = workbook_close(wb);
        failed = filled != LXW_NO_ERROR ? filled : closed;
        return failed == LXW_NO_ERROR;
    });
    const int e = errno;
    if (written) return std::nullopt;
    return failed != LXW_NO_ERROR ? lxwError(failed) : errnoError(e);
}

}  // namespace platform
