#include "numbers/grid_export.h"

#include <vector>

#include "platform/workbook.h"

namespace numbers {

void ExportGridToExcel(forms::Host& host, const std::string& path, const forms::Grid& grid) {
    // The sheet's rows are the header and the data rows that are shown, in grid order.
    std::vector<int> rows;
    if (grid.rows() > 0) rows.push_back(0);
    for (int r = 1; r < grid.rows(); ++r)
        if (grid.rowHeight(r) > 100) rows.push_back(r);

    platform::TextSheet sheet;
    sheet.name = kExportSheetName;
    sheet.headerFill = kExportHeaderFill;
    sheet.rows = rows.size();
    sheet.cols = grid.cols();
    sheet.cell = [&](std::size_t r, int c, std::string& out) { out.assign(grid.text(rows[r], c)); };

    if (auto err = platform::writeTextWorkbook(path, sheet)) {
        // Two line breaks, each CR LF as everywhere in the program's texts.
        host.message("未知错误！ \r\n\r\n" + std::to_string(err->code) + ":" + err->description + " ",
                     forms::Buttons::OK, forms::Icon::Exclamation);
        return;
    }
    host.message("输出成功", forms::Buttons::OK, forms::Icon::Information);
}

}  // namespace numbers
