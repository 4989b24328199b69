#pragma once

#include "tools/import/Sheet.h"

#include <filesystem>
#include <vector>

namespace Vantrel::Tools::Import
{

// Reads every worksheet of an .xlsx workbook (the Office Open XML spreadsheet package) into sheets, in the
// workbook's order: shared strings, inline strings, numbers as written, booleans as true/false. The first
// row of a sheet is its heading. Throws ImportException when the file is not a readable workbook or a cell
// holds an error value.
class XlsxReader
{
public:
    static std::vector<Sheet> ReadFile(const std::filesystem::path& path);
};

} // namespace Vantrel::Tools::Import
