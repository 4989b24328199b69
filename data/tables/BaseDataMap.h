#pragma once

#include "data/tables/ColumnBinding.h"
#include "data/tables/IColumnBinding.h"
#include "data/tables/SheetRow.h"
#include "platform/engine/math/Vector3.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Engine::Data
{

// The base of every column map: the derived map's constructor binds each field of T to its column, and Read
// turns one sheet row into a record. A field without a binding is not read from the sheet.
template <typename T> class BaseDataMap
{
public:
    virtual ~BaseDataMap() = default;

    // A new record from one row.
    T Read(const SheetRow& row) const
    {
        T record{};
        ReadInto(row, record);
        return record;
    }

    void ReadInto(const SheetRow& row, T& record) const
    {
        for (const auto& binding : _bindings)
        {
            binding->ReadInto(row, record);
        }
    }

    const std::vector<std::unique_ptr<IColumnBinding<T>>>& Bindings() const { return _bindings; }

    // The names of the bound columns, in binding order.
    std::vector<std::string> ColumnNames() const
    {
        std::vector<std::string> names;
        for (const auto& binding : _bindings)
        {
            names.push_back(binding->ColumnName());
        }
        return names;
    }

    // True when some binding reads a column with this header.
    bool ReadsColumn(std::string_view header) const
    {
        for (const auto& binding : _bindings)
        {
            if (binding->ReadsSeveralColumns() ? header.find(binding->ColumnName()) != std::string_view::npos
                                               : header == binding->ColumnName())
            {
                return true;
            }
        }
        return false;
    }

protected:
    template <typename F> ColumnBinding<T, F>& Map(F T::*member)
    {
        auto binding = std::make_unique<ColumnBinding<T, F>>(member);
        ColumnBinding<T, F>& result = *binding;
        _bindings.push_back(std::move(binding));
        return result;
    }

    // A vector field: an empty cell leaves the field as it is, and a cell the vector reading rejects gives
    // (1, 1, 1).
    ColumnBinding<T, Platform::Vector3>& Vector3Map(Platform::Vector3 T::*member)
    {
        return Map(member).KeepValueOnEmpty().InvalidValue(Platform::Vector3::One());
    }

private:
    std::vector<std::unique_ptr<IColumnBinding<T>>> _bindings;
};

} // namespace Vantrel::Engine::Data
