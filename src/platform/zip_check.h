// Reads back a written .xlsx workbook (a zip archive) to tell whether it is whole before it
// replaces anything: the spreadsheet library keeps the sheet's rows and the workbook's parts in
// temporary files, does not check its writes to them, and closes a workbook cut short by a full
// disk without an error.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// The sheet part as it was written.
struct ExpectedSheet {
    std::string part;       // its member name, "xl/worksheets/sheet1.xml"
    std::size_t rows = 0;   // its <row> elements
    std::size_t cells = 0;  // its <c> elements
};

// Nothing when the workbook is whole; else a short description of its first fault, for logs and
// tests. Whole: the central directory names the members, each member (stored or deflated) inflates
// to the size and CRC-32 the directory gives and is not empty, each XML part ends with the closing
// tag of its root element, and the sheet part is there with the expected rows and cells. Members
// are read in chunks, so a sheet part of hundreds of megabytes costs little memory. An archive with
// zip64 fields is not read and counts as a fault.
std::optional<std::string> workbookFault(const std::filesystem::path& xlsx, const ExpectedSheet& sheet);

}  // namespace platform
