/*
 * Converts between worksheet references and numbers, reading column letters as base 26 with digits
 * 1 to 26 and no zero. Parse reports a bad reference through the Error of its result and does not
 * throw.
 */
#include "tools/import/CellReference.h"

namespace Vantrel::Tools::Import
{

CellReference::Parsed CellReference::Parse(std::string_view reference, std::int32_t maxColumns,
                                           std::int32_t maxRows, bool rowOptional)
{
    Parsed parsed;
    std::size_t i = 0;
    std::int64_t column = 0;
    while (i < reference.size() && reference[i] >= 'A' && reference[i] <= 'Z')
    {
        // "AB" gives 1, then 1 * 26 + 2 = 28, stored below as the 0-based column 27.
        column = column * 26 + (reference[i] - 'A' + 1);
        ++i;
        // Checked after each letter, so the 64-bit value stops growing just past the limit however
        // long the text is.
        if (column > maxColumns)
        {
            parsed.Error = Fault::ColumnTooFar;
            return parsed;
        }
    }
    if (i == 0)
    {
        parsed.Error = Fault::NoColumn;
        return parsed;
    }
    parsed.Column = static_cast<std::int32_t>(column - 1);
    if (i == reference.size())
    {
        // Column is already set here, even when the missing row is reported as BadRow.
        if (!rowOptional)
        {
            parsed.Error = Fault::BadRow;
        }
        return parsed;
    }
    std::int64_t row = 0;
    for (; i < reference.size(); ++i)
    {
        const char c = reference[i];
        if (c < '0' || c > '9')
        {
            parsed.Error = Fault::BadRow;
            return parsed;
        }
        row = row * 10 + (c - '0');
        if (row > maxRows)
        {
            parsed.Error = Fault::BadRow;
            return parsed;
        }
    }
    if (row == 0)
    {
        parsed.Error = Fault::BadRow;
        return parsed;
    }
    parsed.Row = static_cast<std::int32_t>(row);
    return parsed;
}

std::string CellReference::ColumnName(std::int32_t column)
{
    std::string name;
    // Column 27 starts at c = 28: 27 % 26 gives 'B', then c = 27 / 26 = 1 gives 'A', making "AB".
    for (std::int64_t c = static_cast<std::int64_t>(column) + 1; c > 0; c = (c - 1) / 26)
    {
        name.insert(name.begin(), static_cast<char>('A' + (c - 1) % 26));
    }
    return name;
}

} // namespace Vantrel::Tools::Import
