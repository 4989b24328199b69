/*
 * Splits a fuzz input into a selector byte and a payload, gives the payload to one of the two
 * sheet readers, and checks what comes back against rules that hold for both. The CSV route parses
 * straight from memory, while the .xlsx route first writes a package to disk and reads it back as
 * a file. Both routes end in the same check of headers, row numbers, row widths and cell texts.
 * Findings travel up as plain messages, and an empty string means that nothing was wrong.
 */
#include "SheetFuzzEntry.h"

#include "../XlsxArchive.h"

#include "platform/net/Utf8.h"
#include "tools/import/CsvReader.h"
#include "tools/import/ImportException.h"
#include "tools/import/XlsxReader.h"

#include <unistd.h>

#include <filesystem>
#include <string_view>
#include <vector>

namespace Vantrel::Tools::Import::Fuzzing
{
namespace
{

const char* const kMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";

// Bytes can be tested one by one after the UTF-8 check, since every byte of a multi-byte character
// is 0x80 or higher and cannot look like a control character.
std::string CleanText(const std::string& text)
{
    if (!Platform::Net::Utf8::IsValid(text))
    {
        return "a cell text that is not valid UTF-8 was read";
    }
    for (const char c : text)
    {
        // Where char is signed, 0xC3 would be -61 and count as below 0x20 without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\t' && c != '\r' && c != '\n') || byte == 0x7F)
        {
            return "a cell text with a control character was read";
        }
    }
    return {};
}

std::string CheckRead(const std::vector<Sheet>& sheets)
{
    // CheckSheet changes only MaxCells, so these default row and column limits are the ones the
    // reader was given.
    const SheetLimits limits;
    for (const Sheet& sheet : sheets)
    {
        for (const std::string& header : sheet.Headers)
        {
            if (std::string problem = CleanText(header); !problem.empty())
            {
                return problem;
            }
        }
        // Starting at 1 makes 2 the lowest number allowed for a data row. Gaps are fine, repeats
        // are not: 2, 5 passes and 2, 2 fails.
        std::int32_t last = 1;
        for (const SheetDataRow& row : sheet.Rows)
        {
            if (row.Number <= last || row.Number > limits.MaxRows)
            {
                return "rows out of order or past the last row";
            }
            last = row.Number;
            if (row.Cells.size() > static_cast<std::size_t>(limits.MaxColumns))
            {
                return "a row past the last column";
            }
            for (const auto& cell : row.Cells)
            {
                if (cell)
                {
                    if (std::string problem = CleanText(*cell); !problem.empty())
                    {
                        return problem;
                    }
                }
            }
        }
    }
    return {};
}

// The process id in the name keeps parallel fuzz processes apart. Calls within one process
// overwrite the same file, so it must be read before the next call.
std::filesystem::path Workbook(std::string_view sheet, std::string_view sharedStrings)
{
    using Testing::XlsxArchive;
    using Testing::XlsxArchivePart;
    static const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                              ("vantrel-sheet-fuzz-" + std::to_string(::getpid()) + ".xlsx");
    std::vector<XlsxArchivePart> parts;
    parts.push_back(XlsxArchivePart::Stored(
        "xl/workbook.xml",
        std::string("<workbook xmlns=\"") + kMain +
            "\" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
            "<sheets><sheet name=\"Items\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"));
    parts.push_back(XlsxArchivePart::Stored(
        "xl/_rels/workbook.xml.rels",
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"worksheet\" Target=\"worksheets/sheet1.xml\"/></Relationships>"));
    // With no shared strings the part is left out entirely, rather than written empty.
    if (!sharedStrings.empty())
    {
        parts.push_back(XlsxArchivePart::Stored("xl/sharedStrings.xml", std::string(sharedStrings)));
    }
    parts.push_back(XlsxArchivePart::Stored("xl/worksheets/sheet1.xml", std::string(sheet)));
    XlsxArchive::Write(path, parts);
    return path;
}

} // namespace

std::string CheckSheet(const std::uint8_t* data, std::size_t size)
{
    // Must come first: data[0] needs a byte to read, and size - 1 would wrap around for 0.
    if (size == 0)
    {
        return {};
    }
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    SheetLimits limits;
    limits.MaxCells = 200'000; // keeps each run small; the bound itself is what is checked
    try
    {
        if (data[0] % 2 == 0)
        {
            return CheckRead({CsvReader::Parse(text, "Items", {}, limits)});
        }
        // Only the first zero byte divides: "A\0B" gives sheet "A" and strings "B". Without one,
        // npos as the length takes the whole text.
        const std::size_t split = text.find('\0');
        const auto path =
            Workbook(text.substr(0, split),
                     split == std::string_view::npos ? std::string_view() : text.substr(split + 1));
        std::vector<Sheet> sheets = XlsxReader::ReadFile(path, limits);
        // The error_code form keeps a failed removal from throwing, which would be reported as a
        // reader problem.
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        return CheckRead(sheets);
    }
    catch (const ImportException&)
    {
        return {};
    }
    catch (const std::exception& other)
    {
        return std::string("an exception other than ImportException: ") + other.what();
    }
}

} // namespace Vantrel::Tools::Import::Fuzzing
