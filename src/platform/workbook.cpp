#include "platform/workbook.h"

#include <xlsxwriter.h>

#include <cerrno>
#include <cstring>

#include "platform/files.h"
#include "platform/zip_check.h"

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

// The sheet part as fill writes it: each row of cells, each cell with a format, so an empty text
// too is a cell of its own.
ExpectedSheet expectedSheet(const TextSheet& sheet) {
    const std::size_t rows = sheet.cols > 0 ? sheet.rows : 0;
    return {"xl/worksheets/sheet1.xml", rows, rows * static_cast<std::size_t>(sheet.cols)};
}

// The errors with which a write fails for want of room or of a working disk.
bool isStorageErrno(int e) { return e == ENOSPC || e == EFBIG || e == EDQUOT || e == EIO; }

}  // namespace

std::optional<WorkbookError> writeTextWorkbook(const fs::path& path, const TextSheet& sheet) {
    lxw_error failed = LXW_NO_ERROR;
    int cutShort = 0;  // the errno of a workbook that closed without error but is not whole
    // The library writes the file when it closes the workbook; after a failed fill that file is
    // incomplete and goes with the temporary. Rows are written in order, so the library keeps one
    // row in memory at a time, with its texts inline in the cells rather than in a shared table.
    const bool written = writeFileAtomicBy(path, [&](const fs::path& tmp) {
        // The library keeps the rows and the parts in temporary files of its own, removed as soon
        // as they are opened; beside the export they take room where the export goes.
        std::string tmpdir = tmp.parent_path().string();
        lxw_workbook_options options = {};
        options.constant_memory = LXW_TRUE;
        options.tmpdir = tmpdir.data();
        errno = 0;
        lxw_workbook* wb = workbook_new_opt(tmp.c_str(), &options);
        if (!wb) {
            failed = LXW_ERROR_MEMORY_MALLOC_FAILED;
            return false;
        }
        // The errno of a failed write to the library's files, where the library leaves one: it
        // clears errno while it closes the workbook.
        const lxw_error filled = fill(wb, sheet);
        const int leftByFill = errno;
        const lxw_error closed = workbook_close(wb);
        const int leftByWrites = isStorageErrno(errno) ? errno : leftByFill;
        failed = filled != LXW_NO_ERROR ? filled : closed;
        if (failed != LXW_NO_ERROR) return false;
        // The library does not check its writes to those files, so a full disk can cut the
        // workbook short with no error; it is read back before it replaces anything.
        if (workbookFault(tmp, expectedSheet(sheet))) {
            cutShort = isStorageErrno(leftByWrites) ? leftByWrites : EIO;
            return false;
        }
        return true;
    });
    const int e = errno;
    if (written) return std::nullopt;
    if (failed != LXW_NO_ERROR) return lxwError(failed);
    return errnoError(cutShort != 0 ? cutShort : e);
}

}  // namespace platform
