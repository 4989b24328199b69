#include "tools/import/XlsxReader.h"

#include "tools/import/ImportException.h"

#include <pugixml.hpp>
#include <zip.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Vantrel::Tools::Import
{

namespace
{

struct ZipCloser
{
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct ZipFileCloser
{
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

class Package
{
public:
    explicit Package(const std::filesystem::path& path) : _path(path.string())
    {
        int error = 0;
        _archive.reset(zip_open(_path.c_str(), ZIP_RDONLY, &error));
        if (!_archive)
        {
            zip_error_t zipError;
            zip_error_init_with_code(&zipError, error);
            std::string message = "Cannot open the workbook " + _path + ": " + zip_error_strerror(&zipError);
            zip_error_fini(&zipError);
            throw ImportException(message);
        }
    }

    bool Has(const std::string& name) const { return zip_name_locate(_archive.get(), name.c_str(), 0) >= 0; }

    std::string Read(const std::string& name) const
    {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat(_archive.get(), name.c_str(), 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0)
        {
            throw ImportException("The workbook " + _path + " has no part " + name);
        }
        std::unique_ptr<zip_file_t, ZipFileCloser> file(zip_fopen(_archive.get(), name.c_str(), 0));
        if (!file)
        {
            throw ImportException("Cannot read the part " + name + " of the workbook " + _path);
        }
        std::string content(static_cast<size_t>(stat.size), '\0');
        zip_int64_t done = 0;
        while (done < static_cast<zip_int64_t>(content.size()))
        {
            const zip_int64_t got = zip_fread(file.get(), content.data() + done, content.size() - done);
            if (got <= 0)
            {
                throw ImportException("Cannot read the part " + name + " of the workbook " + _path);
            }
            done += got;
        }
        return content;
    }

    pugi::xml_document Xml(const std::string& name) const
    {
        const std::string content = Read(name);
        pugi::xml_document document;
        const pugi::xml_parse_result result = document.load_buffer(content.data(), content.size());
        if (!result)
        {
            throw ImportException("The part " + name + " of the workbook " + _path +
                                  " is not valid XML: " + result.description());
        }
        return document;
    }

    const std::string& Path() const { return _path; }

private:
    std::string _path;
    std::unique_ptr<zip_t, ZipCloser> _archive;
};

// Local name of an element, without its namespace prefix.
std::string_view LocalName(const pugi::xml_node& node)
{
    std::string_view name = node.name();
    const size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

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

// The text of every <t> below the node, leaving out phonetic runs.
void CollectText(const pugi::xml_node& node, std::string& text)
{
    for (pugi::xml_node child : node.children())
    {
        const std::string_view name = LocalName(child);
        if (name == "rPh")
        {
            continue;
        }
        if (name == "t")
        {
            text += child.text().get();
        }
        else
        {
            CollectText(child, text);
        }
    }
}

// Column index (0-based) of a cell reference such as "AB12", or -1.
int32_t ColumnOf(std::string_view reference)
{
    int32_t column = 0;
    size_t i = 0;
    while (i < reference.size() && reference[i] >= 'A' && reference[i] <= 'Z')
    {
        column = column * 26 + (reference[i] - 'A' + 1);
        ++i;
    }
    return i == 0 ? -1 : column - 1;
}

std::string ColumnName(int32_t column)
{
    std::string name;
    for (int32_t c = column + 1; c > 0; c = (c - 1) / 26)
    {
        name.insert(name.begin(), static_cast<char>('A' + (c - 1) % 26));
    }
    return name;
}

std::string ResolveTarget(std::string target)
{
    if (target.starts_with("/"))
    {
        return target.substr(1);
    }
    std::string base = "xl/";
    while (target.starts_with("../"))
    {
        target = target.substr(3);
        base.clear();
    }
    return base + target;
}

Sheet ReadSheet(const Package& package, const std::string& part, std::string name,
                const std::vector<std::string>& sharedStrings)
{
    Sheet sheet;
    sheet.Name = std::move(name);
    sheet.Source = package.Path() + "#" + sheet.Name;

    const pugi::xml_document document = package.Xml(part);
    const pugi::xml_node data = Child(document.document_element(), "sheetData");
    std::map<int32_t, std::vector<std::optional<std::string>>> rows;
    int32_t nextRow = 1;
    for (pugi::xml_node row : data.children())
    {
        if (LocalName(row) != "row")
        {
            continue;
        }
        const int32_t number = row.attribute("r") ? row.attribute("r").as_int() : nextRow;
        nextRow = number + 1;
        auto& cells = rows[number];
        int32_t nextColumn = 0;
        for (pugi::xml_node cell : row.children())
        {
            if (LocalName(cell) != "c")
            {
                continue;
            }
            int32_t column = cell.attribute("r") ? ColumnOf(cell.attribute("r").value()) : nextColumn;
            if (column < 0)
            {
                column = nextColumn;
            }
            nextColumn = column + 1;
            const std::string_view type = cell.attribute("t").value();
            std::optional<std::string> value;
            if (type == "inlineStr")
            {
                std::string text;
                CollectText(Child(cell, "is"), text);
                value = std::move(text);
            }
            else if (const pugi::xml_node v = Child(cell, "v"))
            {
                const std::string raw = v.text().get();
                if (type == "s")
                {
                    const int32_t index = v.text().as_int(-1);
                    if (index < 0 || static_cast<size_t>(index) >= sharedStrings.size())
                    {
                        throw ImportException::At(sheet.Name, number, ColumnName(column),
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
                    throw ImportException::At(sheet.Name, number, ColumnName(column),
                                              "the cell holds the error value " + raw);
                }
                else
                {
                    value = raw;
                }
            }
            if (static_cast<size_t>(column) >= cells.size())
            {
                cells.resize(static_cast<size_t>(column) + 1);
            }
            cells[static_cast<size_t>(column)] = std::move(value);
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
        if (!empty)
        {
            sheet.Rows.push_back(SheetDataRow{number, std::move(cells)});
        }
    }
    if (heading)
    {
        throw ImportException::OfSheet(sheet.Name, "the sheet has no heading row");
    }
    return sheet;
}

} // namespace

std::vector<Sheet> XlsxReader::ReadFile(const std::filesystem::path& path)
{
    if (!std::filesystem::exists(path))
    {
        throw ImportException("File not found: " + path.string());
    }
    const Package package(path);

    std::vector<std::string> sharedStrings;
    if (package.Has("xl/sharedStrings.xml"))
    {
        const pugi::xml_document document = package.Xml("xl/sharedStrings.xml");
        for (pugi::xml_node item : document.document_element().children())
        {
            if (LocalName(item) == "si")
            {
                std::string text;
                CollectText(item, text);
                sharedStrings.push_back(std::move(text));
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
            if (name == "r:id" || name.ends_with(":id"))
            {
                relationId = attribute.value();
            }
        }
        const auto target = targets.find(relationId);
        if (target == targets.end())
        {
            throw ImportException("The workbook " + path.string() + " lists the sheet \"" +
                                  entry.attribute("name").value() + "\" without its part");
        }
        sheets.push_back(ReadSheet(package, target->second, entry.attribute("name").value(), sharedStrings));
    }
    return sheets;
}

} // namespace Vantrel::Tools::Import
