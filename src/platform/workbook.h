// Writes a spreadsheet workbook (.xlsx) of one sheet of texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace platform {

struct WorkbookError {
    int code = 0;             // the writer's error number, or errno for a file step
    std::string description;  // its description
};

// One sheet: row 0 is the header, each of its cells filled with headerFill; every cell of the
// other rows is a text cell with the text number format, so no text turns into a number, a date
// or a formula.
struct TextSheet {
    std::string name;
    std::uint32_t headerFill = 0;  // 0xRRGGBB
    std::size_t rows = 0;          // header included
    int cols = 0;
    // Puts the text of a cell into out; the sheet asks for the cells row by row, in order.
    std::function<void(std::size_t row, int col, std::string& out)> cell;
};

// Writes the workbook to a temporary file beside path, reads it back and renames it over path only
// when it is whole, so a failure leaves whatever stood at path in place. Nothing on success. A
// workbook that a failed write cut short gives the errno of that write when it tells a full or
// failing disk (ENOSPC, EFBIG, EDQUOT, EIO), else EIO.
std::optional<WorkbookError> writeTextWorkbook(const std::filesystem::path& path, const TextSheet& sheet);

}  // namespace platform
