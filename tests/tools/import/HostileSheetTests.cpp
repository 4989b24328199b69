// Hostile workbooks and sheets: each is refused with a message that names the file or the place in it, within
// bounded memory, or (rich text nested to any depth) read without recursion.

#include "XlsxArchive.h"

#include "tools/import/CsvReader.h"
#include "tools/import/ImportCommand.h"
#include "tools/import/ImportException.h"
#include "tools/import/SheetLimits.h"
#include "tools/import/XlsxReader.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using Vantrel::Tools::Import::CsvReader;
using Vantrel::Tools::Import::ImportCommand;
using Vantrel::Tools::Import::ImportException;
using Vantrel::Tools::Import::Sheet;
using Vantrel::Tools::Import::SheetLimits;
using Vantrel::Tools::Import::XlsxReader;
using Vantrel::Tools::Import::Testing::XlsxArchive;
using Vantrel::Tools::Import::Testing::XlsxArchivePart;

// Builds small workbooks and CSV texts that break one rule at a time, reads them, and compares the
// error text with the exact place it should name. Book wraps a sheet part into a complete
// one-sheet archive, WhitespaceSheet makes a part that inflates to gigabytes, and ErrorOf turns a
// refusal into a string. Most limits are lowered through SheetLimits so that a few rows are enough
// to cross them. The last test runs the whole import command and checks its exit code, its message
// and that no output folder appears.
const char* const kMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";

// The rows go in unescaped, so a test can pass any markup, including character references and raw
// bytes.
std::string WorksheetXml(const std::string& rows)
{
    return std::string("<?xml version=\"1.0\"?><worksheet xmlns=\"") + kMain + "\"><sheetData>" + rows +
           "</sheetData></worksheet>";
}

// Only an ImportException becomes text; another exception type escapes and fails the test. A run
// without an error gives a marker string, so a missing refusal shows up as an ordinary mismatch.
std::string ErrorOf(const std::function<void()>& action)
{
    try
    {
        action();
    }
    catch (const ImportException& error)
    {
        return error.what();
    }
    return "<no error>";
}

// A deflated part of `spaces` blanks between a sheet's opening and closing tags, built from one flushed
// run of blanks repeated: every block refers only to the blank just before it, so the copies chain up.
XlsxArchivePart WhitespaceSheet(std::uint64_t spaces)
{
    const std::string head = std::string("<worksheet xmlns=\"") + kMain + "\"><sheetData>";
    const std::string tail = "</sheetData></worksheet>";
    const std::string run(16u << 20, ' ');
    z_stream z{};
    // Negative window bits give raw deflate without a zlib header, which is what a zip entry
    // holds. Z_RLE limits matches to a distance of one byte, and that is why the compressed run
    // can be repeated after any blank.
    EXPECT_EQ(deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_RLE), Z_OK);
    std::vector<unsigned char> buffer(1u << 20);
    const auto pass = [&](const std::string& text, int flush)
    {
        std::string out;
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
        z.avail_in = static_cast<uInt>(text.size());
        // A full output buffer may mean that more output is pending, so the loop goes on until
        // deflate leaves room in the buffer and all the input is taken.
        do
        {
            z.next_out = buffer.data();
            z.avail_out = static_cast<uInt>(buffer.size());
            deflate(&z, flush);
            out.append(reinterpret_cast<char*>(buffer.data()), buffer.size() - z.avail_out);
        } while (z.avail_out == 0 || z.avail_in != 0);
        return out;
    };
    // The extra blank gives the first copy of the run a byte to refer back to. The sync flush ends
    // each piece on a byte boundary without closing the stream, so pieces can be joined by plain
    // appending; only the tail is finished.
    const std::string first = pass(head + " ", Z_SYNC_FLUSH);
    const std::string middle = pass(run, Z_SYNC_FLUSH);
    const std::string last = pass(tail, Z_FINISH);
    deflateEnd(&z);

    // Rounds up to whole runs of 16 MiB: 2 GiB takes 128 copies and 64 MiB takes 4.
    const std::uint64_t copies = (spaces + run.size() - 1) / run.size();
    XlsxArchivePart part;
    part.Name = "xl/worksheets/sheet1.xml";
    part.Deflated = true;
    part.Data = first;
    const auto crcOf = [](const std::string& s)
    { return crc32(0, reinterpret_cast<const Bytef*>(s.data()), static_cast<uInt>(s.size())); };
    uLong crc = crcOf(head + " ");
    const uLong runCrc = crcOf(run);
    for (std::uint64_t i = 0; i < copies; ++i)
    {
        part.Data += middle;
        // Derives the checksum of the joined text from the two checksums and the run's length, so
        // the gigabytes of blanks never have to exist in memory.
        crc = crc32_combine(crc, runCrc, static_cast<z_off_t>(run.size()));
    }
    part.Data += last;
    crc = crc32_combine(crc, crcOf(tail), static_cast<z_off_t>(tail.size()));
    part.Crc = static_cast<std::uint32_t>(crc);
    // The 1 counts the blank that was compressed together with the head.
    part.InflatedSize = head.size() + 1 + copies * run.size() + tail.size();
    return part;
}

class HostileWorkbook : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _folder = std::filesystem::temp_directory_path() /
                  ("vantrel-hostile-" + std::to_string(std::random_device()()));
        std::filesystem::create_directories(_folder);
    }
    void TearDown() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    // A one-sheet workbook named "Items" whose sheet part is given, with the shared strings when there are
    // any.
    std::filesystem::path Book(XlsxArchivePart sheet, const std::string& sharedStrings = {})
    {
        // Each call uses the same path, so a test has to finish with one book before it builds the
        // next.
        const std::filesystem::path path = _folder / "book.xlsx";
        std::vector<XlsxArchivePart> parts;
        parts.push_back(XlsxArchivePart::Stored(
            "xl/workbook.xml",
            std::string("<workbook xmlns=\"") + kMain +
                "\" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
                "<sheet name=\"Items\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"));
        // The sheet name leads to rId1 and from there to worksheets/sheet1.xml, so the part passed
        // in must be named xl/worksheets/sheet1.xml to be found.
        parts.push_back(XlsxArchivePart::Stored(
            "xl/_rels/workbook.xml.rels",
            "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
            "<Relationship Id=\"rId1\" Type=\"worksheet\" "
            "Target=\"worksheets/sheet1.xml\"/></Relationships>"));
        if (!sharedStrings.empty())
        {
            parts.push_back(XlsxArchivePart::Stored("xl/sharedStrings.xml", sharedStrings));
        }
        parts.push_back(std::move(sheet));
        XlsxArchive::Write(path, parts);
        return path;
    }
    std::filesystem::path Book(const std::string& rows, const std::string& sharedStrings = {})
    {
        return Book(XlsxArchivePart::Stored("xl/worksheets/sheet1.xml", WorksheetXml(rows)), sharedStrings);
    }

    std::filesystem::path _folder;
};

TEST_F(HostileWorkbook, RichTextNestedTwoHundredThousandRunsDeepReadsWithoutRecursion)
{
    std::string nested;
    for (int i = 0; i < 200'000; ++i)
    {
        nested += "<r>";
    }
    nested += "<t>deep</t>";
    for (int i = 0; i < 200'000; ++i)
    {
        nested += "</r>";
    }
    // String 0 is the heading and string 1 the nested text. The phonetic run rPh must be left out
    // while the text after it still counts, which gives "deep!".
    const std::string shared = std::string("<sst xmlns=\"") + kMain + "\"><si><t>id</t></si><si>" + nested +
                               "<rPh><t>skipped</t></rPh><t>!</t></si></sst>";
    const auto path = Book(R"(<row r="1"><c r="A1" t="s"><v>0</v></c></row>)"
                           R"(<row r="2"><c r="A2" t="s"><v>1</v></c></row>)",
                           shared);
    const std::vector<Sheet> sheets = XlsxReader::ReadFile(path);
    ASSERT_EQ(sheets.size(), 1u);
    ASSERT_EQ(sheets[0].Rows.size(), 1u);
    EXPECT_EQ(sheets[0].Rows[0].Cells.at(0).value_or("<empty>"), "deep!");
}

TEST_F(HostileWorkbook, CellReferencesAreParsedWithoutOverflow)
{
    struct Case
    {
        std::string Reference;
        std::string Error; // empty: read, and the cell lands in column Column
        size_t Column = 0;
    };
    // XFD is 24*676 + 6*26 + 4 = 16384, so its zero-based index is 16383 and XFE is the first
    // column refused. Six Zs make 321272406, which still fits 32 bits; ten need more than 32 bits
    // and the longest case more than 64, so a wrapped sum could land on a valid column. The
    // message for the longest case quotes only the start of the reference.
    const std::vector<Case> cases = {
        {"A2", "", 0},
        {"XFD2", "", 16383},
        {"XFE2", "Sheet \"Items\", row 2: the cell reference \"XFE2\" lies past the last column XFD"},
        {"ZZZZZZ2", "Sheet \"Items\", row 2: the cell reference \"ZZZZZZ2\" lies past the last column XFD"},
        {"ZZZZZZZZZZ2",
         "Sheet \"Items\", row 2: the cell reference \"ZZZZZZZZZZ2\" lies past the last column XFD"},
        {"ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ2",
         "Sheet \"Items\", row 2: the cell reference \"ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ\" lies past the last "
         "column XFD"},
    };
    for (const Case& c : cases)
    {
        const auto path = Book(R"(<row r="1"><c r="A1" t="inlineStr"><is><t>id</t></is></c></row>)"
                               "<row r=\"2\"><c r=\"" +
                               c.Reference + "\"><v>5</v></c></row>");
        if (c.Error.empty())
        {
            const std::vector<Sheet> sheets = XlsxReader::ReadFile(path);
            ASSERT_EQ(sheets.at(0).Rows.size(), 1u) << c.Reference;
            // The row is filled with slots up to its last cell, so a lone value in XFD gives 16384
            // slots with the value at the back.
            EXPECT_EQ(sheets[0].Rows[0].Cells.size(), c.Column + 1) << c.Reference;
            EXPECT_EQ(sheets[0].Rows[0].Cells.back().value_or(""), "5") << c.Reference;
        }
        else
        {
            EXPECT_EQ(ErrorOf([&] { XlsxReader::ReadFile(path); }), c.Error);
        }
    }
}

TEST_F(HostileWorkbook, RowNumbersAndCountsAreBounded)
{
    SheetLimits small;
    small.MaxRows = 3;
    const std::string heading = R"(<row r="1"><c t="inlineStr"><is><t>id</t></is></c></row>)";
    EXPECT_EQ(
        ErrorOf([&] { XlsxReader::ReadFile(Book(heading + R"(<row r="4"><c><v>1</v></c></row>)"), small); }),
        "Sheet \"Items\": the row number \"4\" is not one from 1 to 3");
    // Twenty nines do not fit 64 bits, so the number must be refused rather than wrapped. With no
    // limits passed, the default of 1048576 rows applies.
    EXPECT_EQ(ErrorOf([&] { XlsxReader::ReadFile(Book(heading + R"(<row r="99999999999999999999"/>)")); }),
              "Sheet \"Items\": the row number \"99999999999999999999\" is not one from 1 to 1048576");
    EXPECT_EQ(ErrorOf([&] { XlsxReader::ReadFile(Book(heading + R"(<row r="-2"/>)")); }),
              "Sheet \"Items\": the row number \"-2\" is not one from 1 to 1048576");
    // Rows without a number or cells count too: the heading and three empty rows make four.
    EXPECT_EQ(ErrorOf([&] { XlsxReader::ReadFile(Book(heading + "<row/><row/><row/>"), small); }),
              "Sheet \"Items\": the sheet holds more than 3 rows");

    // One cell far right in each of many rows would take a full row of slots each.
    SheetLimits cells;
    // A cell in XFD spans 16384 slots. Rows 2 and 3 bring 32768, and row 4 would bring 49152, so
    // the refusal names row 4 although each row holds a single value.
    cells.MaxCells = 40'000;
    std::string rows = heading;
    for (int i = 2; i < 10; ++i)
    {
        rows += "<row><c r=\"XFD" + std::to_string(i) + "\"><v>1</v></c></row>";
    }
    EXPECT_EQ(ErrorOf([&] { XlsxReader::ReadFile(Book(rows), cells); }),
              "Sheet \"Items\", row 4, column \"XFD\": the sheet spans more than 40000 cells");
}

TEST_F(HostileWorkbook, ATwoMegabyteArchiveHoldingATwoGibibyteSheetStopsAtThePartLimit)
{
    // The size is 2^31 bytes, one more than a signed 32-bit integer can hold, before the tags are
    // added.
    const XlsxArchivePart sheet = WhitespaceSheet(std::uint64_t{2} << 30);
    ASSERT_GT(sheet.InflatedSize, std::uint64_t{2} << 30);
    const auto path = Book(sheet);
    EXPECT_LT(std::filesystem::file_size(path), 3u << 20) << "the fixture is the small archive it claims";
    // The default part limit is 32 MiB, a sixty-fourth of the blanks in this part.
    EXPECT_EQ(ErrorOf([&] { XlsxReader::ReadFile(path); }),
              "The part xl/worksheets/sheet1.xml of the workbook " + path.string() +
                  " inflates past 33554432 bytes, the limit of a part");

    // The claim in the archive's directory does not matter: a part that says it is small is counted too.
    XlsxArchivePart lying = WhitespaceSheet(64u << 20);
    // The part claims 100 bytes, well under the 1 MiB limit set below, but inflates to more than
    // 64 MiB, so a check of the claim alone would let it through.
    lying.InflatedSize = 100;
    SheetLimits limits;
    limits.MaxPartBytes = 1u << 20;
    const auto lyingPath = Book(lying);
    const std::string error = ErrorOf([&] { XlsxReader::ReadFile(lyingPath, limits); });
    // The wording is left open here; the message only has to name the part and the workbook.
    EXPECT_NE(error.find("xl/worksheets/sheet1.xml"), std::string::npos) << error;
    EXPECT_NE(error.find(lyingPath.string()), std::string::npos) << error;
}

TEST_F(HostileWorkbook, CellTextsMustBeCleanUtf8)
{
    const std::string heading =
        R"(<row r="1"><c t="inlineStr"><is><t>id</t></is></c><c t="inlineStr"><is><t>name</t></is></c></row>)";
    // The row is numbered 7 right after row 1, so the error must report the number in the sheet
    // and not the position among the rows read.
    const auto cell = [&](const std::string& text)
    {
        return Book(heading + "<row r=\"7\"><c r=\"A7\"><v>1</v></c><c r=\"B7\" t=\"inlineStr\"><is><t>" +
                    text + "</t></is></c></row>");
    };
    struct Case
    {
        std::string Text;
        std::string Error;
    };
    // Tabs and line ends are allowed. The reference &#x1; becomes a control character only when
    // the XML is decoded, so the check has to see the decoded text. C3 28 is a lead byte without
    // its continuation, ED A0 80 encodes a surrogate, and C0 AF is an overlong form of the slash.
    const std::vector<Case> cases = {
        {"tab\there", ""},
        {"two\nlines\r\n", ""},
        {"\xEB\x8B\xA4\xEC\x8B\x9C", ""},
        {"&#x1;", "Sheet \"Items\", row 7, column \"B\": the cell text holds the control character 0x01"},
        {"bell\x7F", "Sheet \"Items\", row 7, column \"B\": the cell text holds the control character 0x7F"},
        {"\xC3\x28", "Sheet \"Items\", row 7, column \"B\": the cell text is not valid UTF-8"},
        {"\xED\xA0\x80", "Sheet \"Items\", row 7, column \"B\": the cell text is not valid UTF-8"},
        {"\xC0\xAF", "Sheet \"Items\", row 7, column \"B\": the cell text is not valid UTF-8"},
    };
    for (const Case& c : cases)
    {
        const std::string error = ErrorOf([&] { XlsxReader::ReadFile(cell(c.Text)); });
        EXPECT_EQ(error, c.Error.empty() ? "<no error>" : c.Error) << c.Text;
    }
}

TEST(HostileCsv, CellTextsAndSizesAreBounded)
{
    struct Case
    {
        std::string Text;
        std::string Error;
    };
    // The tab is accepted, and headings are checked like other cells, as the case in row 1 shows.
    // Blank lines count towards the row limit: a heading, three blank lines and one record make
    // five rows against a limit of four. Six fields exceed the limit of five.
    const std::vector<Case> cases = {
        {"id,name\n1,\"a\tb\"\n", ""},
        {"id,name\n1,x\x01y\n",
         "Sheet \"Items\", row 2, column \"B\": the cell text holds the control character 0x01"},
        {"id,na\x1Bme\n",
         "Sheet \"Items\", row 1, column \"B\": the cell text holds the control character 0x1B"},
        {"id,name\n1,\"\xFF\"\n", "Sheet \"Items\", row 2, column \"B\": the cell text is not valid UTF-8"},
        {"id,name\n\n\n\n5,x\n", "Sheet \"Items\": the sheet holds more than 4 rows"},
        {"a,b,c,d,e,f\n", "Sheet \"Items\", row 1: the record has more than 5 fields"},
    };
    SheetLimits limits;
    limits.MaxRows = 4;
    limits.MaxColumns = 5;
    for (const Case& c : cases)
    {
        const std::string error = ErrorOf([&] { CsvReader::Parse(c.Text, "Items", {}, limits); });
        EXPECT_EQ(error, c.Error.empty() ? "<no error>" : c.Error) << c.Text;
    }
}

TEST_F(HostileWorkbook, TheImportProgramRefusesNamingTheFile)
{
    // The bad reference stands in row 1, so the heading row is checked as well.
    const auto path = Book(R"(<row r="1"><c r="ZZZZZZZZZZ1"><v>1</v></c></row>)");
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(ImportCommand::Run({"--out", (_folder / "out").string(), path.string()}, out, err), 1);
    EXPECT_EQ(err.str(),
              "vantrel-import: Sheet \"Items\", row 1: the cell reference \"ZZZZZZZZZZ1\" lies past "
              "the last column XFD (in " +
                  path.string() + "); no asset written\n");
    // A refused import must not even create the output folder.
    EXPECT_FALSE(std::filesystem::exists(_folder / "out"));

    const std::filesystem::path csv = _folder / "Items.csv";
    // The temporary stream closes at the end of this statement, so the bytes are on file before
    // the command reads them.
    std::ofstream(csv, std::ios::binary) << "id,name\n1,\"\x02\"\n";
    EXPECT_EQ(ImportCommand::Run({"--out", (_folder / "out").string(), csv.string()}, out, err), 1);
    // The error stream is not cleared between runs and still holds the first message, so from here
    // on the text is searched instead of compared whole.
    EXPECT_NE(err.str().find("row 2, column \"B\": the cell text holds the control character 0x02 (in " +
                             csv.string() + ")"),
              std::string::npos)
        << err.str();
    // On Linux this device yields zero bytes without end, so the command has to refuse it without
    // waiting for an end of file.
    EXPECT_EQ(ImportCommand::Run({"--out", (_folder / "out").string(), "/dev/zero"}, out, err), 1);
    EXPECT_NE(err.str().find("/dev/zero"), std::string::npos) << err.str();
}

} // namespace
