#pragma once

#include "tools/import/Sheet.h"

#include <filesystem>
#include <vector>

namespace Vantrel::Tools::Import
{

// Gathers the sheets of the import's sources: an .xlsx workbook gives all its worksheets, a .csv file one
// sheet named after the file, and a folder every .csv file directly in it (in name order). Throws
// ImportException when a source does not exist or cannot be read.
class WorkbookLoader
{
public:
    static std::vector<Sheet> Load(const std::vector<std::filesystem::path>& sources);
};

} // namespace Vantrel::Tools::Import
