#pragma once

#include "framework/tools/CompositeFormat.h"
#include "platform/engine/TypeNames.h"

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

namespace Vantrel::Tools
{

// The text of a value in a log line, as "{0}" writes it: texts as they stand, booleans as True and False,
// numbers in the invariant form, objects through their ToString(), anything else by its type's name.
template <class T> std::string ToLogText(const T& value)
{
    if constexpr (std::is_same_v<T, bool>)
    {
        return value ? "True" : "False";
    }
    else if constexpr (std::is_convertible_v<const T&, std::string_view>)
    {
        return std::string(std::string_view(value));
    }
    else if constexpr (std::is_arithmetic_v<T>)
    {
        return CompositeFormat::Write(FormatArgument(value), {});
    }
    else if constexpr (std::is_enum_v<T>)
    {
        return std::to_string(static_cast<long long>(value));
    }
    else if constexpr (requires {
                           {
                               value.ToString()
                               } -> std::convertible_to<std::string>;
                       })
    {
        return value.ToString();
    }
    else
    {
        return Platform::TypeNames::Demangled(typeid(T));
    }
}

} // namespace Vantrel::Tools
