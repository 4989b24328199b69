#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Vantrel::Engine::Data
{

// One member of an enum with its name as the enum spells it.
template <typename E> struct EnumEntry
{
    E Value;
    std::string_view Name;
};

// Specialised next to each data enum with a static constexpr array Entries of its members in declaration
// order.
template <typename E> struct EnumTraits;

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires
{
    EnumTraits<E>::Entries;
};

// The member's name, or the empty view for a value that is not a member.
template <NamedEnum E> constexpr std::string_view EnumName(E value)
{
    for (const auto& entry : EnumTraits<E>::Entries)
    {
        if (entry.Value == value)
        {
            return entry.Name;
        }
    }
    return {};
}

// The member with exactly this name (case-sensitive), if any.
template <NamedEnum E> constexpr std::optional<E> EnumFromName(std::string_view name)
{
    for (const auto& entry : EnumTraits<E>::Entries)
    {
        if (entry.Name == name)
        {
            return entry.Value;
        }
    }
    return std::nullopt;
}

// The member's name, or the decimal digits of a value that is not a member.
template <NamedEnum E> std::string EnumToString(E value)
{
    const std::string_view name = EnumName(value);
    if (!name.empty())
    {
        return std::string(name);
    }
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

// Reads a member name or a decimal number (any value of the underlying type, as the data may hold values the
// enum does not name).
template <NamedEnum E> std::optional<E> EnumParse(std::string_view text)
{
    if (const auto named = EnumFromName<E>(text))
    {
        return named;
    }
    using U = std::underlying_type_t<E>;
    if (!text.empty() && text.front() == '+')
    {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-')
        {
            return std::nullopt;
        }
    }
    U number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
    {
        return std::nullopt;
    }
    return static_cast<E>(number);
}

} // namespace Vantrel::Engine::Data
