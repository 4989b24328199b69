/*
 * Turns CSV text into a Sheet with one pass over the characters. ReadFile loads the file within
 * the byte limit and hands the text to Parse, which collects characters into a field, fields into
 * a record and records into the sheet. Two lambdas, endField and endRecord, share that state by
 * reference and apply the limits as they go, so an oversized sheet stops early. Any failure
 * throws, so a caller never receives a partial sheet.
 */
#include "tools/import/CsvReader.h"

#include "tools/import/CellReference.h"
#include "tools/import/CellTextCheck.h"
#include "tools/import/ImportException.h"

#include <fstream>
#include <optional>

namespace Vantrel::Tools::Import
{

namespace
{

// A missing cell and a quoted empty one both count as empty here, although the record keeps them
// apart.
bool AllEmpty(const std::vector<std::optional<std::string>>& cells)
{
    for (const auto& cell : cells)
    {
        if (cell && !cell->empty())
        {
            return false;
        }
    }
    return true;
}

} // namespace

Sheet CsvReader::ReadFile(const std::filesystem::path& path, const SheetLimits& limits)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
    {
        throw ImportException(std::filesystem::exists(path, error) ? "Not a regular file: " + path.string()
                                                                   : "File not found: " + path.string());
    }
    // Binary mode keeps the line ends as they are in the file; Parse handles them itself.
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        throw ImportException("Cannot open " + path.string());
    }
    std::string text;
    char buffer[64 * 1024];
    // The last read usually comes up short and sets the fail state, so gcount decides whether
    // there are still bytes to take.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
    {
        // The text never exceeds the limit, so the subtraction cannot wrap. With a limit of 100000
        // and 65536 bytes held, 34464 more are accepted and 34465 throw.
        if (static_cast<size_t>(in.gcount()) > limits.MaxFileBytes - text.size())
        {
            throw ImportException("The sheet " + path.string() + " is larger than " +
                                  std::to_string(limits.MaxFileBytes) + " bytes, the limit of a sheet");
        }
        text.append(buffer, static_cast<size_t>(in.gcount()));
    }
    // Reaching the end of the file also ends the loop; only bad tells a real read error from that.
    if (in.bad())
    {
        throw ImportException("Cannot read " + path.string());
    }
    return Parse(text, path.stem().string(), path.string(), limits);
}

Sheet CsvReader::Parse(std::string_view text, std::string sheetName, std::string source,
                       const SheetLimits& limits)
{
    Sheet sheet;
    sheet.Name = std::move(sheetName);
    sheet.Source = std::move(source);

    if (text.starts_with("\xEF\xBB\xBF"))
    {
        text.remove_prefix(3);
    }

    std::vector<std::optional<std::string>> record;
    std::string field;
    // True only between an opening quote and its closing one; commas and line ends are plain text
    // meanwhile.
    bool fieldQuoted = false;
    bool fieldStarted = false;
    // Counts records from 1, heading and blank ones included. A line break inside quotes does not
    // advance it, so it can fall behind the line number of a text editor.
    int32_t recordNumber = 1;
    bool haveHeading = false;
    size_t cells = 0;

    const auto endField = [&]
    {
        const auto column = static_cast<int32_t>(record.size());
        // The index counts from 0: with a limit of 3, the fourth field has index 3 and throws.
        if (column >= limits.MaxColumns)
        {
            throw ImportException::AtRow(sheet.Name, recordNumber,
                                         "the record has more than " + std::to_string(limits.MaxColumns) +
                                             " fields");
        }
        if (++cells > limits.MaxCells)
        {
            throw ImportException::AtRow(sheet.Name, recordNumber,
                                         "the sheet holds more than " + std::to_string(limits.MaxCells) +
                                             " cells");
        }
        // An untouched field becomes a cell without a value, while a quoted empty one becomes an
        // empty string.
        if (fieldStarted || fieldQuoted)
        {
            CellTextCheck::Require(field, sheet.Name, recordNumber, CellReference::ColumnName(column));
            record.emplace_back(field);
        }
        else
        {
            record.emplace_back(std::nullopt);
        }
        field.clear();
        fieldQuoted = false;
        fieldStarted = false;
    };
    const auto endRecord = [&]
    {
        // The heading and blank records use up the limit too: a limit of 3 leaves room for two
        // records after the heading.
        if (recordNumber > limits.MaxRows)
        {
            throw ImportException::OfSheet(sheet.Name, "the sheet holds more than " +
                                                           std::to_string(limits.MaxRows) + " rows");
        }
        // The last field has no comma after it, so it is closed here. A blank line thus becomes a
        // record of one empty cell.
        endField();
        if (!haveHeading)
        {
            haveHeading = true;
            for (auto& cell : record)
            {
                sheet.Headers.push_back(cell ? *cell : std::string());
            }
        }
        else if (!AllEmpty(record))
        {
            sheet.Rows.push_back(SheetDataRow{recordNumber, std::move(record)});
        }
        // The record may just have been moved from, and clear brings it back to a known empty
        // state.
        record.clear();
        ++recordNumber;
    };

    size_t i = 0;
    const size_t n = text.size();
    while (i < n)
    {
        const char c = text[i];
        if (fieldQuoted)
        {
            if (c == '"')
            {
                if (i + 1 < n && text[i + 1] == '"')
                {
                    field += '"';
                    i += 2;
                    continue;
                }
                // The closing quote: only a separator or a line end may follow.
                ++i;
                if (i < n && text[i] != ',' && text[i] != '\n' && text[i] != '\r')
                {
                    throw ImportException::AtRow(sheet.Name, recordNumber,
                                                 "text after the closing quote of field " +
                                                     std::to_string(record.size() + 1));
                }
                // Mark the field as finished but keep its quoted content.
                fieldQuoted = false;
                // Lets endField keep the cell even when nothing stood between the quotes.
                fieldStarted = true;
                continue;
            }
            field += c;
            ++i;
            continue;
        }
        if (c == '"')
        {
            if (fieldStarted)
            {
                throw ImportException::AtRow(sheet.Name, recordNumber,
                                             "a quote inside the unquoted field " +
                                                 std::to_string(record.size() + 1));
            }
            fieldQuoted = true;
            ++i;
            continue;
        }
        if (c == ',')
        {
            endField();
            ++i;
            continue;
        }
        if (c == '\r' || c == '\n')
        {
            endRecord();
            // CRLF is taken as one line end; otherwise its LF would end a second, blank record and
            // shift the row numbers.
            i += (c == '\r' && i + 1 < n && text[i + 1] == '\n') ? 2 : 1;
            continue;
        }
        field += c;
        fieldStarted = true;
        ++i;
    }
    if (fieldQuoted)
    {
        throw ImportException::AtRow(sheet.Name, recordNumber, "a quoted field is not closed");
    }
    // Covers text without a final line end. After "a," the record already holds one cell, so the
    // empty second one is still added.
    if (fieldStarted || !record.empty())
    {
        endRecord();
    }
    if (!haveHeading)
    {
        throw ImportException::OfSheet(sheet.Name, "the sheet has no heading row");
    }
    return sheet;
}

} // namespace Vantrel::Tools::Import
