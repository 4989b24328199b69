/*
 * Turns the parts of an .xlsx package into Sheet values, one for each sheet entry of the workbook
 * part. ReadFile checks the path and the file size, then ReadPackage loads the shared strings and
 * the relationship targets first, because cells hold indexes into the one and sheet entries hold
 * ids of the other. ReadSheet walks the rows and cells with a SheetBuilder, which keeps the
 * running position and the totals held against SheetLimits. Rows gather in a map by row number;
 * once the sheet is read, the lowest becomes the heading and the others become data rows.
 */
#include "tools/import/XlsxReader.h"

#include "tools/import/CellReference.h"
#include "tools/import/CellTextCheck.h"
#include "tools/import/ImportException.h"
#include "tools/import/XlsxPackage.h"

#include <pugixml.hpp>

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Vantrel::Tools::Import
{

namespace
{

// Local name of an element, without its namespace prefix.
std::string_view LocalName(const pugi::xml_node& node)
{
    std::string_view name = node.name();
    const size_t colon = name.find(':');
    // "x:row" gives "row" and a plain "row" comes back whole, so callers compare bare names
    // whatever prefix the workbook uses. The view points into the document and is valid only as
    // long as the document lives.
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// First child with that local name, or a null node. pugixml lets a null node be walked like an
// empty one, so callers chain lookups without a check in between.
pugi::xml_node Child(const pugi::xml_node& node, std::string_view name)
{
    for (pugi::xml_node child : node.children())
    {
        if (LocalName(child) == name)
        {
            return child;
        }
    }
    return {};
}

// The text of every <t> below the node in document order, leaving out phonetic runs. The walk keeps no
// stack of its own, so runs nested to any depth cost no recursion.
std::string CollectText(const pugi::xml_node& top)
{
    std::string text;
    pugi::xml_node node = top.first_child();
    while (node && node != top)
    {
        const std::string_view name = LocalName(node);
        // A phonetic run (rPh) is not entered, so the t elements inside it never reach the text. A
        // t is not entered either, since its text is taken whole just below.
        const bool descend = node.type() == pugi::node_element && name != "rPh" && name != "t";
        if (name == "t" && node.type() == pugi::node_element)
        {
            text += node.text().get();
        }
        if (descend && node.first_child())
        {
            node = node.first_child();
            continue;
        }
        // With no child to enter, climb until a node has a next sibling. Stopping at top keeps the
        // walk inside it; otherwise it would run on into the siblings of top, such as the next
        // shared string.
        while (node != top && !node.next_sibling())
        {
            node = node.parent();
        }
        if (node != top)
        {
            node = node.next_sibling();
        }
    }
    return text;
}

// Turns a relationship target into a part name. Targets are relative to xl/, the folder of the
// workbook part: "worksheets/sheet1.xml" gives "xl/worksheets/sheet1.xml", while "/xl/a.xml"
// counts from the package root and gives "xl/a.xml".
std::string ResolveTarget(std::string target)
{
    if (target.starts_with("/"))
    {
        return target.substr(1);
    }
    std::string base = "xl/";
    // The base is one folder deep, so the first "../" empties it and further ones are only
    // stripped: "../a.xml" gives "a.xml".
    while (target.starts_with("../"))
    {
        target = target.substr(3);
        base.clear();
    }
    return base + target;
}

// State of one sheet while ReadSheet walks it: the next implied row number and the totals of row
// elements, cells and text bytes. The totals are never reset, so each sheet needs a builder of its
// own. The sheet and the limits are held by reference and must outlive the builder; the sheet's
// name has to be set beforehand, as the messages use it.
class SheetBuilder
{
public:
    SheetBuilder(Sheet& sheet, const SheetLimits& limits) : _sheet(sheet), _limits(limits) {}

    // Takes the number from the r attribute, or the one after the previous row when there is none.
    // Row elements are counted before that, so elements repeating one number still run into the
    // limit.
    int32_t RowNumber(const pugi::xml_node& row)
    {
        if (++_rowElements > _limits.MaxRows)
        {
            throw ImportException::OfSheet(_sheet.Name, "the sheet holds more than " +
                                                            std::to_string(_limits.MaxRows) + " rows");
        }
        const pugi::xml_attribute attribute = row.attribute("r");
        if (!attribute)
        {
            return _nextRow;
        }
        const std::string_view text = attribute.value();
        int64_t number = 0;
        bool valid = !text.empty();
        for (const char c : text)
        {
            // The limit is tested after each digit, so the number cannot overflow: with MaxRows
            // 100, "1234" turns invalid at 123 and stays so. An empty text, a sign or a space is
            // refused as well.
            valid = valid && c >= '0' && c <= '9';
            number = valid ? number * 10 + (c - '0') : 0;
            valid = valid && number <= _limits.MaxRows;
        }
        if (!valid || number == 0)
        {
            throw ImportException::OfSheet(_sheet.Name,
                                           "the row number \"" + std::string(text).substr(0, 32) +
                                               "\" is not one from 1 to " + std::to_string(_limits.MaxRows));
        }
        return static_cast<int32_t>(number);
    }

    // Zero-based column of a cell: the one in its reference, or next when the reference is missing
    // or yields no column. After a cell at C1 (column 2), a cell without a reference lands in
    // column 3.
    int32_t Column(const pugi::xml_node& cell, int32_t row, int32_t next) const
    {
        const pugi::xml_attribute attribute = cell.attribute("r");
        if (attribute)
        {
            const CellReference::Parsed parsed =
                CellReference::Parse(attribute.value(), _limits.MaxColumns, _limits.MaxRows);
            if (parsed.Error == CellReference::Fault::ColumnTooFar)
            {
                throw ImportException::AtRow(
                    _sheet.Name, row,
                    "the cell reference \"" + std::string(attribute.value()).substr(0, 32) +
                        "\" lies past the last column " + CellReference::ColumnName(_limits.MaxColumns - 1));
            }
            if (parsed.Column >= 0)
            {
                return parsed.Column;
            }
        }
        if (next >= _limits.MaxColumns)
        {
            throw ImportException::AtRow(_sheet.Name, row,
                                         "a cell lies past the last column " +
                                             CellReference::ColumnName(_limits.MaxColumns - 1));
        }
        return next;
    }

    // Stores a cell after charging it to the sheet's totals. The order matters: the text is
    // checked and counted, and the new width charged, before the row grows, so a breach is found
    // before that memory is taken. A cell placed twice keeps the later value, though both texts
    // count.
    void Place(std::vector<std::optional<std::string>>& cells, int32_t row, int32_t column,
               std::optional<std::string> value)
    {
        const std::string columnName = CellReference::ColumnName(column);
        if (value)
        {
            CellTextCheck::Require(*value, _sheet.Name, row, columnName);
            _textBytes += value->size();
            if (_textBytes > _limits.MaxTextBytes)
            {
                throw ImportException::At(_sheet.Name, row, columnName,
                                          "the texts of the sheet pass " +
                                              std::to_string(_limits.MaxTextBytes) +
                                              " bytes, the limit of a sheet");
            }
        }
        if (static_cast<size_t>(column) >= cells.size())
        {
            // Only growth is charged, gaps included: a row of 2 cells that gets column 5 grows to
            // 6 cells and adds 4 to the total.
            _cells += static_cast<size_t>(column) + 1 - cells.size();
            if (_cells > _limits.MaxCells)
            {
                throw ImportException::At(_sheet.Name, row, columnName,
                                          "the sheet spans more than " + std::to_string(_limits.MaxCells) +
                                              " cells");
            }
            cells.resize(static_cast<size_t>(column) + 1);
        }
        cells[static_cast<size_t>(column)] = std::move(value);
    }

    // To be called after RowNumber for each row, because a row without a number takes its place
    // from here: after row 7 comes row 8.
    void SetNextRow(int32_t number) { _nextRow = number + 1; }

private:
    Sheet& _sheet;
    const SheetLimits& _limits;
    int32_t _nextRow = 1;
    int32_t _rowElements = 0;
    size_t _cells = 0;
    size_t _textBytes = 0;
};

Sheet ReadSheet(const XlsxPackage& package, const std::string& part, std::string name,
                const std::vector<std::string>& sharedStrings, const SheetLimits& limits)
{
    Sheet sheet;
    sheet.Name = std::move(name);
    sheet.Source = package.Path() + "#" + sheet.Name;
    SheetBuilder builder(sheet, limits);

    // The nodes used below are handles into this document, so it has to stay alive for the whole
    // walk.
    const pugi::xml_document document = package.Xml(part);
    const pugi::xml_node data = Child(document.document_element(), "sheetData");
    // Sorted by row number, so rows stored out of order come out in order, and two row elements
    // with the same number fill one row.
    std::map<int32_t, std::vector<std::optional<std::string>>> rows;
    for (pugi::xml_node row : data.children())
    {
        if (LocalName(row) != "row")
        {
            continue;
        }
        const int32_t number = builder.RowNumber(row);
        builder.SetNextRow(number);
        // The entry is made even when the row has no cells, so such a row can become the heading
        // if its number is the lowest.
        auto& cells = rows[number];
        int32_t nextColumn = 0;
        for (pugi::xml_node cell : row.children())
        {
            if (LocalName(cell) != "c")
            {
                continue;
            }
            const int32_t column = builder.Column(cell, number, nextColumn);
            nextColumn = column + 1;
            const std::string_view type = cell.attribute("t").value();
            // Stays unset for a cell without a value, such as one that only carries a format;
            // Place still gives it a slot in the row.
            std::optional<std::string> value;
            if (type == "inlineStr")
            {
                value = CollectText(Child(cell, "is"));
            }
            else if (const pugi::xml_node v = Child(cell, "v"))
            {
                const std::string raw = v.text().get();
                if (type == "s")
                {
                    // An element without text gives -1, so the check below refuses it together
                    // with an index past the table.
                    const int32_t index = v.text().as_int(-1);
                    if (index < 0 || static_cast<size_t>(index) >= sharedStrings.size())
                    {
                        throw ImportException::At(sheet.Name, number, CellReference::ColumnName(column),
                                                  "the cell names a missing shared string");
                    }
                    value = sharedStrings[static_cast<size_t>(index)];
                }
                else if (type == "b")
                {
                    value = raw == "1" ? "true" : "false";
                }
                else if (type == "e")
                {
                    throw ImportException::At(sheet.Name, number, CellReference::ColumnName(column),
                                              "the cell holds the error value " + raw.substr(0, 32));
                }
                else
                {
                    // Numbers and formula results are kept as the text stored in the file, so no
                    // conversion can change their digits. The formula itself is not read.
                    value = raw;
                }
            }
            builder.Place(cells, number, column, std::move(value));
        }
    }

    bool heading = true;
    for (auto& [number, cells] : rows)
    {
        if (heading)
        {
            heading = false;
            for (auto& cell : cells)
            {
                // A column without a heading gets an empty name, which keeps the headers aligned
                // with the cell positions of the data rows.
                sheet.Headers.push_back(cell ? *cell : std::string());
            }
            continue;
        }
        bool empty = true;
        for (const auto& cell : cells)
        {
            if (cell && !cell->empty())
            {
                empty = false;
                break;
            }
        }
        // Rows with nothing but unset or empty cells are dropped. The others keep their number
        // from the sheet, so the numbers may have gaps: 2, 3, 7.
        if (!empty)
        {
            sheet.Rows.push_back(SheetDataRow{number, std::move(cells)});
        }
    }
    // Still set only when the sheet has no row element at all.
    if (heading)
    {
        throw ImportException::OfSheet(sheet.Name, "the sheet has no heading row");
    }
    return sheet;
}

std::vector<Sheet> ReadPackage(const std::filesystem::path& path, const SheetLimits& limits)
{
    const XlsxPackage package(path, limits.MaxPartBytes);

    std::vector<std::string> sharedStrings;
    // The part is optional, as a workbook may hold no shared strings; the relationships and the
    // workbook part are read without such a test.
    if (package.Has("xl/sharedStrings.xml"))
    {
        const pugi::xml_document document = package.Xml("xl/sharedStrings.xml");
        for (pugi::xml_node item : document.document_element().children())
        {
            // Each si adds an entry, even one without text: cells name the strings by position, so
            // leaving one out would shift those after it.
            if (LocalName(item) == "si")
            {
                sharedStrings.push_back(CollectText(item));
            }
        }
    }

    std::map<std::string, std::string> targets;
    {
        const pugi::xml_document rels = package.Xml("xl/_rels/workbook.xml.rels");
        for (pugi::xml_node relation : rels.document_element().children())
        {
            if (LocalName(relation) == "Relationship")
            {
                targets[relation.attribute("Id").value()] =
                    ResolveTarget(relation.attribute("Target").value());
            }
        }
    }

    std::vector<Sheet> sheets;
    const pugi::xml_document workbook = package.Xml("xl/workbook.xml");
    const pugi::xml_node list = Child(workbook.document_element(), "sheets");
    for (pugi::xml_node entry : list.children())
    {
        if (LocalName(entry) != "sheet")
        {
            continue;
        }
        std::string relationId;
        for (pugi::xml_attribute attribute : entry.attributes())
        {
            const std::string_view name = attribute.name();
            // The namespace prefix is the writer's choice, so any prefix before ":id" is accepted.
            // The sheetId attribute has no colon and does not match.
            if (name == "r:id" || name.ends_with(":id"))
            {
                relationId = attribute.value();
            }
        }
        const std::string sheetName = entry.attribute("name").value();
        const auto target = targets.find(relationId);
        if (target == targets.end())
        {
            throw ImportException("The workbook " + path.string() + " lists the sheet \"" + sheetName +
                                  "\" without its part");
        }
        sheets.push_back(ReadSheet(package, target->second, sheetName, sharedStrings, limits));
    }
    return sheets;
}

} // namespace

std::vector<Sheet> XlsxReader::ReadFile(const std::filesystem::path& path, const SheetLimits& limits)
{
    // With an error_code these calls report instead of throwing; a path that cannot be examined
    // therefore ends as "File not found".
    std::error_code error;
    if (!std::filesystem::exists(path, error))
    {
        throw ImportException("File not found: " + path.string());
    }
    if (!std::filesystem::is_regular_file(path, error))
    {
        throw ImportException("Not a regular file: " + path.string());
    }
    const auto size = std::filesystem::file_size(path, error);
    // A failed file_size returns the largest possible value, so the size counts only when there
    // was no error.
    if (!error && size > limits.MaxFileBytes)
    {
        throw ImportException("The workbook " + path.string() + " has " + std::to_string(size) +
                              " bytes, more than the limit of " + std::to_string(limits.MaxFileBytes));
    }
    try
    {
        return ReadPackage(path, limits);
    }
    catch (const std::bad_alloc&)
    {
        // What was read so far has been released by the unwinding before this message is built. An
        // ImportException passes through unchanged.
        throw ImportException("The workbook " + path.string() + " needs more memory than the machine has");
    }
}

} // namespace Vantrel::Tools::Import
