#pragma once

#include <cstdint>
#include <string_view>

namespace Vantrel::Tools::Import
{

// The rule for every cell text the sheet readers hand on: well-formed UTF-8 and no control character other
// than tab, carriage return and line feed. A text that breaks it is refused with an ImportException naming
// the sheet, row and column.
class CellTextCheck
{
public:
    CellTextCheck() = delete;

    // Throws ImportException::At(sheet, row, column, ...) when the text breaks the rule.
    static void Require(std::string_view text, std::string_view sheet, std::int32_t row,
                        std::string_view column);
};

} // namespace Vantrel::Tools::Import
