// Spreadsheet export of a grid.
#pragma once

#include <cstdint>
#include <string>

#include "forms/grid.h"
#include "forms/host.h"

namespace numbers {

// The sheet name and the header fill of every exported grid.
inline constexpr const char* kExportSheetName = "三码组选软件";
inline constexpr std::uint32_t kExportHeaderFill = 0xFFFF99;  // RGB(255,255,153)

// Writes the grid into a new .xlsx workbook at path: one sheet, the header row (grid row 0) with
// the header fill, then every data row higher than 100 twips, all columns, each cell as text. The
// workbook replaces any file at path only once it is complete. Shows "输出成功" or, on a failure,
// "未知错误！ " with the error number and description; the grid is not changed.
void ExportGridToExcel(forms::Host& host, const std::string& path, const forms::Grid& grid);

}  // namespace numbers
