#pragma once

#include "data/tables/BaseDataMap.h"
#include "data/tables/DataFormatException.h"
#include "data/tables/SheetRow.h"
#include "tools/import/ImportException.h"
#include "tools/import/Sheet.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Vantrel::Tools::Import
{

// The rows of one sheet read into records of T through T's column map. Construction checks the heading: every
// named column must be one the map reads (a column without a name must be empty throughout), a column read on
// its own may appear once, and the required columns must be present. ForEach then reads the rows in sheet
// order. Every fault throws ImportException naming the sheet, the row and the column.
template <typename T> class SheetRecords
{
public:
    SheetRecords(const Sheet& sheet, const Engine::Data::BaseDataMap<T>& map,
                 const std::vector<std::string>& requiredColumns)
        : _sheet(sheet), _map(map)
    {
        std::unordered_map<std::string, size_t> seen;
        for (size_t i = 0; i < sheet.Headers.size(); ++i)
        {
            const std::string& header = sheet.Headers[i];
            if (header.empty())
            {
                for (const SheetDataRow& row : sheet.Rows)
                {
                    if (i < row.Cells.size() && row.Cells[i] && !row.Cells[i]->empty())
                    {
                        throw ImportException::At(sheet.Name, row.Number, "#" + std::to_string(i + 1),
                                                  "the cell stands in a column without a name");
                    }
                }
                continue;
            }
            if (!map.ReadsColumn(header))
            {
                throw ImportException::At(sheet.Name, 1, header, "unknown column");
            }
            if (!ReadsSeveral(header) && !seen.emplace(header, i).second)
            {
                throw ImportException::At(sheet.Name, 1, header, "the column appears twice");
            }
        }
        for (const std::string& column : requiredColumns)
        {
            bool present = false;
            for (const std::string& header : sheet.Headers)
            {
                present = present || header == column;
            }
            if (!present)
            {
                throw ImportException::At(sheet.Name, 1, column, "required column is missing");
            }
        }
        for (const SheetDataRow& row : sheet.Rows)
        {
            if (row.Cells.size() > sheet.Headers.size())
            {
                for (size_t i = sheet.Headers.size(); i < row.Cells.size(); ++i)
                {
                    if (row.Cells[i] && !row.Cells[i]->empty())
                    {
                        throw ImportException::At(sheet.Name, row.Number, "#" + std::to_string(i + 1),
                                                  "the cell stands right of the last column");
                    }
                }
            }
        }
    }

    const Sheet& Source() const { return _sheet; }

    // Calls visit(record, row) for every row; row is the SheetRow view of the sheet's row.
    template <typename Visitor> void ForEach(Visitor&& visit) const
    {
        for (const SheetDataRow& data : _sheet.Rows)
        {
            const Engine::Data::SheetRow row(_sheet.Name, data.Number, _sheet.Headers, data.Cells);
            T record{};
            try
            {
                _map.ReadInto(row, record);
            }
            catch (const Engine::Data::DataFormatException& error)
            {
                throw ImportException(error.what());
            }
            visit(std::move(record), row);
        }
    }

    // The key cell of a row must hold a value.
    static void RequireCell(const Engine::Data::SheetRow& row, std::string_view column)
    {
        if (!row.Cell(column))
        {
            throw ImportException::At(row.SheetName(), row.RowIndex(), column, "the key cell is empty");
        }
    }

private:
    bool ReadsSeveral(const std::string& header) const
    {
        for (const auto& binding : _map.Bindings())
        {
            if (binding->ReadsSeveralColumns() && header.find(binding->ColumnName()) != std::string::npos)
            {
                return true;
            }
        }
        return false;
    }

    const Sheet& _sheet;
    const Engine::Data::BaseDataMap<T>& _map;
};

} // namespace Vantrel::Tools::Import
