#pragma once

#include <cstddef>
#include <cstdint>

namespace Vantrel::Tools::Import
{

// Bounds the sheet readers apply to outside files before doing the work they guard. Rows and columns are
// the spreadsheet format's own limits; the byte and cell bounds keep a small hostile file (a compressed
// part, a cell far to the right, one long text referenced by every cell) from taking the machine's memory.
struct SheetLimits
{
    std::size_t MaxFileBytes = 64u << 20; // a CSV sheet, or an .xlsx package on disk
    std::size_t MaxPartBytes = 32u << 20; // one part of a package, counted while it is inflated
    std::int32_t MaxRows = 1'048'576;     // row numbers 1 to this, heading included
    std::int32_t MaxColumns = 16'384;     // columns A to XFD
    std::size_t MaxCells = 4'000'000;     // cell slots of one sheet, empty gaps included
    std::size_t MaxTextBytes = 64u << 20; // the texts of all cells of one sheet together
};

} // namespace Vantrel::Tools::Import
