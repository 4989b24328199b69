#pragma once

#include "data/tables/SheetRow.h"

#include <string>

namespace Vantrel::Engine::Data
{

// One field bound to a sheet column.
template <typename T> class IColumnBinding
{
public:
    virtual ~IColumnBinding() = default;
    // The column's name; for a binding that reads several columns, the text their headers contain.
    virtual const std::string& ColumnName() const = 0;
    virtual bool ReadsSeveralColumns() const = 0;
    // Reads the field from the row; throws DataFormatException naming sheet, row and column.
    virtual void ReadInto(const SheetRow& row, T& record) const = 0;
};

} // namespace Vantrel::Engine::Data
