#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Vantrel::Tools::Import
{

// One row of a sheet below the heading: its number as the spreadsheet counts it (the heading is row 1) and
// its cells in column order, nullopt for an empty cell.
struct SheetDataRow
{
    int32_t Number = 0;
    std::vector<std::optional<std::string>> Cells;
};

// One sheet of a workbook read into cells: the heading (the first row, the column names) and the rows under
// it. Source names the file it came from, for messages.
struct Sheet
{
    std::string Name;
    std::string Source;
    std::vector<std::string> Headers;
    std::vector<SheetDataRow> Rows;
};

} // namespace Vantrel::Tools::Import
