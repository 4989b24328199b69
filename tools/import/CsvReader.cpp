#include "tools/import/CsvReader.h"

#include "tools/import/ImportException.h"

#include <fstream>
#include <optional>
#include <sstream>

namespace Vantrel::Tools::Import
{

namespace
{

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

Sheet CsvReader::ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        throw ImportException("Cannot open " + path.string());
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad())
    {
        throw ImportException("Cannot read " + path.string());
    }
    return Parse(text.str(), path.stem().string(), path.string());
}

Sheet CsvReader::Parse(std::string_view text, std::string sheetName, std::string source)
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
    bool fieldQuoted = false;
    bool fieldStarted = false;
    int32_t recordNumber = 1;
    bool haveHeading = false;

    const auto endField = [&]
    {
        if (fieldStarted || fieldQuoted)
        {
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
