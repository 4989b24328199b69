#pragma once

#include "tools/import/Sheet.h"
#include "tools/import/SheetLimits.h"

#include <filesystem>
#include <vector>

namespace Vantrel::Tools::Import
{

// Reads every worksheet of an .xlsx workbook (the Office Open XML spreadsheet package) into sheets, in the
// workbook's order: shared strings, inline strings, numbers as written, booleans as true/false. The first
// row of a sheet is its heading. Throws ImportException when the file is not a readable workbook, breaks
// one of the limits (checked while reading, before the memory is taken) or a cell holds an error value or a
// text that is not clean UTF-8.
class XlsxReader
{
public:
    static std::vector<Sheet> ReadFile(const std::filesystem::path& path, const SheetLimits& limits = {});
};

} // namespace Vantrel::Tools::Import
