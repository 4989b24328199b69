// The two sheet readers: CSV files (RFC 4180) and .xlsx workbooks.

#include "tools/import/CsvReader.h"
#include "tools/import/ImportException.h"
#include "tools/import/XlsxReader.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace
{

using Vantrel::Tools::Import::CsvReader;
using Vantrel::Tools::Import::ImportException;
using Vantrel::Tools::Import::Sheet;
using Vantrel::Tools::Import::XlsxReader;

// Turns a row into plain strings for comparison. A cell without a value becomes "<empty>", which
// keeps it apart from a cell that holds an empty text. The result is as long as the row's stored
// cells, which can be fewer than the headings. A row index out of range throws.
std::vector<std::string> Cells(const Sheet& sheet, size_t row)
{
    std::vector<std::string> cells;
    for (const auto& cell : sheet.Rows.at(row).Cells)
    {
        cells.push_back(cell ? *cell : "<empty>");
    }
    return cells;
}

TEST(CsvReader, ReadsQuotedFieldsLineBreaksAndEmptyCells)
{
    // The text starts with a UTF-8 byte order mark, which must not become part of the first
    // heading. It also mixes both kinds of line ending, has a blank line and a line of bare
    // commas, and ends without a line break.
    const Sheet sheet = CsvReader::Parse("\xEF\xBB\xBFid,name,note\r\n"
                                         "1,\"Vuva, the bulwark\",\"said \"\"hi\"\"\"\r\n"
                                         "\r\n"
                                         "2,,\"two\nlines\"\n"
                                         ",,\n"
                                         "3,\"\",last",
                                         "Heroes");
    EXPECT_EQ(sheet.Name, "Heroes");
    EXPECT_EQ(sheet.Headers, (std::vector<std::string>{"id", "name", "note"}));
    ASSERT_EQ(sheet.Rows.size(), 3u) << "blank records are left out";
    EXPECT_EQ(Cells(sheet, 0), (std::vector<std::string>{"1", "Vuva, the bulwark", "said \"hi\""}));
    EXPECT_EQ(sheet.Rows[0].Number, 2);
    EXPECT_EQ(Cells(sheet, 1), (std::vector<std::string>{"2", "<empty>", "two\nlines"}));
    // The blank record is left out but still counted as row 3, so this one is row 4. The line
    // break inside its quoted field does not start a new row: the bare commas are row 5 and the
    // last record is row 6.
    EXPECT_EQ(sheet.Rows[1].Number, 4) << "rows are counted as the spreadsheet counts them";
    // A quoted empty field is a cell with an empty text, while nothing between two commas is a
    // cell without a value.
    EXPECT_EQ(Cells(sheet, 2), (std::vector<std::string>{"3", "", "last"}));
    EXPECT_EQ(sheet.Rows[2].Number, 6);
}

TEST(CsvReader, MalformedRecordsNameSheetAndRow)
{
    // Fields are counted from 1, and the heading is row 1, so the first data record is row 2. A
    // text without any record has no heading, and its message names no row.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"id,name\n1,\"open\n", "Sheet \"Items\", row 2: a quoted field is not closed"},
        {"id,name\n1,\"x\"y\n", "Sheet \"Items\", row 2: text after the closing quote of field 2"},
        {"id,name\n1,ab\"c\n", "Sheet \"Items\", row 2: a quote inside the unquoted field 2"},
        {"", "Sheet \"Items\": the sheet has no heading row"},
    };
    for (const auto& [text, message] : cases)
    {
        try
        {
            CsvReader::Parse(text, "Items");
            ADD_FAILURE() << "no error for " << text;
        }
        catch (const ImportException& error)
        {
            // The right side is a std::string, so the texts are compared and not the pointers. The
            // whole message must match, not just its start.
            EXPECT_EQ(error.what(), message);
        }
    }
}

// Builds small workbooks from hand-written XML parts, so that a test controls each cell type and
// each gap, and packs them with libzip for the reader to open.
class XlsxReaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _folder = std::filesystem::temp_directory_path() /
                  ("vantrel-xlsx-" + std::to_string(std::random_device()()));
        std::filesystem::create_directories(_folder);
    }
    void TearDown() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    // A workbook package from its parts.
    std::filesystem::path Write(const std::vector<std::pair<std::string, std::string>>& parts)
    {
        // The file name is fixed, so a second Write in the same test replaces the first workbook.
        const std::filesystem::path path = _folder / "book.xlsx";
        int error = 0;
        zip_t* archive = zip_open(path.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        EXPECT_NE(archive, nullptr);
        for (const auto& [name, content] : parts)
        {
            // zip_source_buffer does not copy the bytes, and libzip reads them only in zip_close,
            // so the text must stay alive until then. The final 0 in the next call leaves the
            // memory with its owner.
            _keep.push_back(content);
            zip_source_t* source = zip_source_buffer(archive, _keep.back().data(), _keep.back().size(), 0);
            EXPECT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE), 0);
        }
        // The archive is put on disk only here. Before this call there is no finished file to
        // read.
        EXPECT_EQ(zip_close(archive), 0);
        return path;
    }

    // Lists the sheets in the given order and ties sheet i to the relation id i + 1, so Relations
    // has to be called with the same number of sheets. The names go into the XML without escaping,
    // so they must not contain characters such as & or a quote.
    static std::string Workbook(const std::vector<std::string>& names)
    {
        std::string xml =
            R"(<?xml version="1.0"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
            R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets>)";
        for (size_t i = 0; i < names.size(); ++i)
        {
            xml += "<sheet name=\"" + names[i] + "\" sheetId=\"" + std::to_string(i + 1) + "\" r:id=\"rId" +
                   std::to_string(i + 1) + "\"/>";
        }
        return xml + "</sheets></workbook>";
    }

    // Maps rId1 to worksheets/sheet1.xml and so on, counted from 1 to match Workbook. The targets
    // are relative to the xl folder, where the worksheet parts have to lie.
    static std::string Relations(size_t count)
    {
        std::string xml =
            R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)";
        for (size_t i = 1; i <= count; ++i)
        {
            xml += "<Relationship Id=\"rId" + std::to_string(i) +
                   "\" Type=\"worksheet\" Target=\"worksheets/sheet" + std::to_string(i) + ".xml\"/>";
        }
        return xml + "</Relationships>";
    }

    static std::string Worksheet(const std::string& rows)
    {
        return R"(<?xml version="1.0"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)" +
               rows + "</sheetData></worksheet>";
    }

    std::filesystem::path _folder;
    // Owns the part texts that libzip points into while an archive is being written.
    std::vector<std::string> _keep;
};

TEST_F(XlsxReaderTest, ReadsSharedInlineNumericAndBooleanCellsInWorkbookOrder)
{
    // The shared strings are picked by index from 0: 0 is "id", 1 is "fullname_key", 2 is put
    // together from the runs "hero_" and "vuva", and 3 is "playable". The phonetic text "x" must
    // not get into string 2. Column C has no cells, row 3 is empty and row 4 is not there at all.
    const auto path = Write({
        {"xl/workbook.xml", Workbook({"Heroes", "Sounds"})},
        {"xl/_rels/workbook.xml.rels", Relations(2)},
        {"xl/sharedStrings.xml",
         R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><si><t>id</t></si><si><t>fullname_key</t></si>)"
         R"(<si><r><t>hero_</t></r><r><t>vuva</t></r><rPh><t>x</t></rPh></si><si><t>playable</t></si></sst>)"},
        {"xl/worksheets/sheet1.xml",
         Worksheet(
             R"(<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c><c r="D1" t="s"><v>3</v></c></row>)"
             R"(<row r="2"><c r="A2"><v>7</v></c><c r="B2" t="s"><v>2</v></c><c r="D2" t="b"><v>1</v></c></row>)"
             R"(<row r="3"/>)"
             R"(<row r="5"><c r="A5"><v>0.25</v></c><c r="B5" t="inlineStr"><is><t>hero_zozu</t></is></c></row>)")},
        {"xl/worksheets/sheet2.xml",
         Worksheet(R"(<row r="1"><c r="A1" t="inlineStr"><is><t>id</t></is></c></row>)")},
    });

    const std::vector<Sheet> sheets = XlsxReader::ReadFile(path);
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets[0].Name, "Heroes");
    // The missing C1 gives an empty heading. Dropping it would move "playable" from the fourth
    // place to the third, away from its cells.
    EXPECT_EQ(sheets[0].Headers, (std::vector<std::string>{"id", "fullname_key", "", "playable"}));
    ASSERT_EQ(sheets[0].Rows.size(), 2u);
    // Each type ends up as text: the number as "7", the boolean 1 as "true". The gap at C2 becomes
    // an empty cell, so the value of D2 stays under its heading.
    EXPECT_EQ(Cells(sheets[0], 0), (std::vector<std::string>{"7", "hero_vuva", "<empty>", "true"}));
    // The number comes from the row's own place in the sheet. Counting the kept rows would give 3.
    EXPECT_EQ(sheets[0].Rows[1].Number, 5);
    // The row ends with its last cell and is not filled up to the width of the headings.
    EXPECT_EQ(Cells(sheets[0], 1), (std::vector<std::string>{"0.25", "hero_zozu"}));
    EXPECT_EQ(sheets[1].Name, "Sounds");
    // A sheet with nothing but a heading is still listed, just without rows.
    EXPECT_TRUE(sheets[1].Rows.empty());
}

TEST_F(XlsxReaderTest, AnErrorCellAndAMissingFileAreReported)
{
    // All texts are inline and there is no shared strings part, which the reader has to accept to
    // reach the error cell at all.
    const auto path = Write({
        {"xl/workbook.xml", Workbook({"Items"})},
        {"xl/_rels/workbook.xml.rels", Relations(1)},
        {"xl/worksheets/sheet1.xml",
         Worksheet(
             R"(<row r="1"><c r="A1" t="inlineStr"><is><t>id</t></is></c><c r="B1" t="inlineStr"><is><t>item_count</t></is></c></row>)"
             R"(<row r="2"><c r="A2"><v>1</v></c><c r="B2" t="e"><v>#DIV/0!</v></c></row>)")},
    });
    try
    {
        XlsxReader::ReadFile(path);
        ADD_FAILURE() << "no error";
    }
    catch (const ImportException& error)
    {
        // The column is given by its letter in the workbook, B, and not by its heading item_count.
        EXPECT_STREQ(error.what(),
                     "Sheet \"Items\", row 2, column \"B\": the cell holds the error value #DIV/0!");
    }
    // A missing file and a file that is no zip archive give the same exception type as a bad cell,
    // so a caller needs only one handler.
    EXPECT_THROW(XlsxReader::ReadFile(_folder / "missing.xlsx"), ImportException);
    std::filesystem::path notZip = _folder / "plain.xlsx";
    {
        std::ofstream(notZip) << "not a workbook";
    }
    EXPECT_THROW(XlsxReader::ReadFile(notZip), ImportException);
}

} // namespace
