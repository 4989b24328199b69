#pragma once

#include "data/tables/CellText.h"
#include "data/tables/DataFormatException.h"
#include "data/tables/IColumnBinding.h"
#include "data/tables/SheetRow.h"
#include "framework/tools/StringExtensions.h"
#include "platform/engine/math/Vector3.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Vantrel::Engine::Data
{

namespace DataMapDetail
{

template <typename F> struct IsVector : std::false_type
{
};
template <typename E> struct IsVector<std::vector<E>> : std::true_type
{
    using Element = E;
};

template <typename F> constexpr std::string_view TypeName()
{
    if constexpr (std::is_same_v<F, bool>)
        return "bool";
    else if constexpr (std::is_same_v<F, int16_t>)
        return "16-bit integer";
    else if constexpr (std::is_same_v<F, int32_t>)
        return "32-bit integer";
    else if constexpr (std::is_same_v<F, int64_t>)
        return "64-bit integer";
    else if constexpr (std::is_same_v<F, float>)
        return "float";
    else if constexpr (std::is_same_v<F, double>)
        return "double";
    else if constexpr (std::is_same_v<F, Platform::Vector3>)
        return "3-vector";
    else if constexpr (std::is_enum_v<F>)
        return "enum member name or number";
    else
        return "text";
}

} // namespace DataMapDetail

// The binding of one field of T, of type F, with its per-field settings. A scalar reads one cell; a list
// reads one cell split at the separators (default ","), optionally trimming each element, or, with
// WithDuplicateColumnName, one element from every column whose header contains the name.
template <typename T, typename F> class ColumnBinding final : public IColumnBinding<T>
{
public:
    explicit ColumnBinding(F T::*member) : _member(member) {}

    ColumnBinding& Name(std::string column)
    {
        _column = std::move(column);
        return *this;
    }
    // List fields: the characters a cell is split at.
    ColumnBinding& Separators(std::string separators)
    {
        static_assert(DataMapDetail::IsVector<F>::value, "separators apply to list fields");
        _separators = std::move(separators);
        return *this;
    }
    // List fields: trim white space around each element.
    ColumnBinding& TrimElements()
    {
        static_assert(DataMapDetail::IsVector<F>::value, "element trimming applies to list fields");
        _trim = true;
        return *this;
    }
    // The value of an empty cell (without it an empty cell gives the type's zero value, the empty text or the
    // empty list).
    ColumnBinding& EmptyValue(F value)
    {
        _empty = std::move(value);
        return *this;
    }
    // An empty cell leaves the field as it is.
    ColumnBinding& KeepValueOnEmpty()
    {
        _keepOnEmpty = true;
        return *this;
    }
    // The value of a cell that cannot be converted (without it such a cell is an error).
    ColumnBinding& InvalidValue(F value)
    {
        _invalid = std::move(value);
        return *this;
    }
    // Texts accepted beside the type's own conversion, tried after it.
    ColumnBinding& ValueMapping(const std::unordered_map<std::string, F>& mapping)
    {
        _mapping = mapping;
        return *this;
    }
    // List fields: read one element from every column whose header contains the text, in heading order.
    ColumnBinding& WithDuplicateColumnName(std::string columnName)
    {
        static_assert(DataMapDetail::IsVector<F>::value, "several columns fill list fields only");
        if (columnName.empty())
        {
            throw std::invalid_argument("Column names cannot be empty. (Parameter 'columnName')");
        }
        _column = std::move(columnName);
        _several = true;
        return *this;
    }

    const std::string& ColumnName() const override { return _column; }
    bool ReadsSeveralColumns() const override { return _several; }

    void ReadInto(const SheetRow& row, T& record) const override
    {
        F& field = record.*_member;
        if constexpr (DataMapDetail::IsVector<F>::value)
        {
            if (_several)
            {
                ReadSeveral(row, field);
                return;
            }
        }
        const int32_t index = row.ColumnIndex(_column);
        const std::optional<std::string_view> cell = row.CellAt(index);
        if (!cell)
        {
            if (_empty)
            {
                field = *_empty;
            }
            else if (!_keepOnEmpty)
            {
                field = F{};
            }
            return;
        }
        if (Convert(*cell, field))
        {
            return;
        }
        if (const auto it = _mapping.find(std::string(*cell)); it != _mapping.end())
        {
            field = it->second;
            return;
        }
        if (_invalid)
        {
            field = *_invalid;
            return;
        }
        throw Error(row, _column, *cell);
    }

private:
    bool Convert(std::string_view text, F& value) const
    {
        if constexpr (DataMapDetail::IsVector<F>::value)
        {
            using E = typename DataMapDetail::IsVector<F>::Element;
            F list;
            for (std::string_view piece : CellText::Split(text, _separators))
            {
                if (_trim)
                {
                    piece = CellText::Trim(piece);
                }
                E element{};
                if (!CellText::TryParse(piece, element))
                {
                    return false;
                }
                list.push_back(std::move(element));
            }
            value = std::move(list);
            return true;
        }
        else if constexpr (std::is_same_v<F, Platform::Vector3>)
        {
            // A vector cell always reads: the components that do not read stay 0.
            value = Tools::StringExtensions::ToVector3(std::string(text));
            return true;
        }
        else
        {
            F parsed{};
            if (!CellText::TryParse(text, parsed))
            {
                return false;
            }
            value = std::move(parsed);
            return true;
        }
    }

    void ReadSeveral(const SheetRow& row, F& field) const
    {
        if constexpr (DataMapDetail::IsVector<F>::value)
        {
            using E = typename DataMapDetail::IsVector<F>::Element;
            F list;
            const auto& headers = row.Headers();
            for (size_t i = 0; i < headers.size(); ++i)
            {
                if (headers[i].find(_column) == std::string::npos)
                {
                    continue;
                }
                E element{};
                if (const auto cell = row.CellAt(static_cast<int32_t>(i)))
                {
                    if (!CellText::TryParse(*cell, element))
                    {
                        throw Error(row, headers[i], *cell);
                    }
                }
                list.push_back(std::move(element));
            }
            field = std::move(list);
        }
    }

    DataFormatException Error(const SheetRow& row, std::string_view column, std::string_view cell) const
    {
        std::string message = "Sheet \"";
        message.append(row.SheetName());
        message += "\", row ";
        message += std::to_string(row.RowIndex());
        message += ", column \"";
        message.append(column);
        message += "\": \"";
        message.append(cell);
        message += "\" is not a valid ";
        if constexpr (DataMapDetail::IsVector<F>::value)
        {
            message += "list of ";
            message.append(DataMapDetail::TypeName<typename DataMapDetail::IsVector<F>::Element>());
            message += " separated by \"" + std::string(_separators) + "\"";
        }
        else
        {
            message.append(DataMapDetail::TypeName<F>());
        }
        return DataFormatException(message);
    }

    F T::*_member;
    std::string _column;
    std::string _separators = ",";
    bool _trim = false;
    bool _several = false;
    bool _keepOnEmpty = false;
    std::optional<F> _empty;
    std::optional<F> _invalid;
    std::unordered_map<std::string, F> _mapping;
};

} // namespace Vantrel::Engine::Data
