#pragma once

#include "tools/import/Sheet.h"
#include "tools/import/SheetLimits.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Vantrel::Tools::Import
{

// Reads one sheet kept as a CSV file (RFC 4180: comma-separated fields, fields in double quotes may hold
// commas, line breaks and doubled quotes; CRLF or LF line ends; a UTF-8 byte-order mark is skipped). The
// first record is the heading; records whose cells are all empty are left out. Throws ImportException naming
// the sheet and row of a malformed record, of a cell text that is not clean UTF-8 (with its column) and of a
// sheet past the limits (file size, rows, columns, cells).
class CsvReader
{
public:
    static Sheet ReadFile(const std::filesystem::path& path, const SheetLimits& limits = {});
    // The sheet is named sheetName; source is only used in messages.
    static Sheet Parse(std::string_view text, std::string sheetName, std::string source = {},
                       const SheetLimits& limits = {});
};

} // namespace Vantrel::Tools::Import
