#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vantrel::Tools::Import
{

// A cell reference of a worksheet such as "AB12": the column letters and the row digits. Parsing never
// overflows: a column past the last one (XFD, the 16,384th) or a row past the last is reported as such,
// however many letters or digits follow.
class CellReference
{
public:
    enum class Fault
    {
        None,
        NoColumn,     // no letters at the start
        ColumnTooFar, // letters past the last column
        BadRow,       // digits missing, zero, past the last row, or text after them
    };

    struct Parsed
    {
        Fault Error = Fault::None;
        std::int32_t Column = -1; // 0-based
        std::int32_t Row = 0;     // 1-based, 0 when the reference has no digits
    };

    // Parses a reference; the row part may be left out when rowOptional.
    static Parsed Parse(std::string_view reference, std::int32_t maxColumns, std::int32_t maxRows,
                        bool rowOptional = false);
    // The letters of a 0-based column: 0 is "A", 16383 is "XFD".
    static std::string ColumnName(std::int32_t column);
};

} // namespace Vantrel::Tools::Import
