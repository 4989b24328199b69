#pragma once

#include <span>
#include <string_view>
#include <utility>

namespace Vantrel::Platform
{

// The names under which an enum's values are written in prefab descriptions. An enum without names is
// written as its number. Give names with VANTREL_ENUM_FIELD_NAMES at namespace scope of Vantrel::Platform:
//   VANTREL_ENUM_FIELD_NAMES(Vantrel::Platform::ForceMode, {"Force", ForceMode::Force}, {"Impulse", ...});
template <class E> struct FieldEnumNames
{
    static constexpr bool kNamed = false;
};

} // namespace Vantrel::Platform

#define VANTREL_ENUM_FIELD_NAMES(EnumType, ...)                                                              \
    template <> struct Vantrel::Platform::FieldEnumNames<EnumType>                                           \
    {                                                                                                        \
        static constexpr bool kNamed = true;                                                                 \
        static std::span<const std::pair<std::string_view, EnumType>> Names()                                \
        {                                                                                                    \
            static constexpr std::pair<std::string_view, EnumType> kNames[] = {__VA_ARGS__};                 \
            return kNames;                                                                                   \
        }                                                                                                    \
    }
