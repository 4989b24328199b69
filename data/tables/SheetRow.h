#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Engine::Data
{

// One row of a sheet as the import reads it: the sheet's heading (column names in column order) and the row's
// cells in the same order, nullopt for an empty cell. A view: the heading and the cells must outlive it.
class SheetRow
{
public:
    SheetRow(std::string_view sheetName, int32_t rowIndex, const std::vector<std::string>& headers,
             const std::vector<std::optional<std::string>>& cells)
        : _sheetName(sheetName), _rowIndex(rowIndex), _headers(&headers), _cells(&cells)
    {
    }

    std::string_view SheetName() const { return _sheetName; }
    // The row's number as the caller counts it (used in error messages only).
    int32_t RowIndex() const { return _rowIndex; }
    const std::vector<std::string>& Headers() const { return *_headers; }

    // The first column whose header equals the name, or -1.
    int32_t ColumnIndex(std::string_view column) const
    {
        for (size_t i = 0; i < _headers->size(); ++i)
        {
            if ((*_headers)[i] == column)
            {
                return static_cast<int32_t>(i);
            }
        }
        return -1;
    }

    // The text of a cell, or nullopt when the cell is missing or empty.
    std::optional<std::string_view> CellAt(int32_t columnIndex) const
    {
        if (columnIndex < 0 || static_cast<size_t>(columnIndex) >= _cells->size())
        {
            return std::nullopt;
        }
        const auto& cell = (*_cells)[static_cast<size_t>(columnIndex)];
        if (!cell || cell->empty())
        {
            return std::nullopt;
        }
        return std::string_view(*cell);
    }

    // The text of the named column's cell; nullopt when the column is absent or the cell empty.
    std::optional<std::string_view> Cell(std::string_view column) const
    {
        return CellAt(ColumnIndex(column));
    }

private:
    std::string_view _sheetName;
    int32_t _rowIndex;
    const std::vector<std::string>* _headers;
    const std::vector<std::optional<std::string>>* _cells;
};

} // namespace Vantrel::Engine::Data
