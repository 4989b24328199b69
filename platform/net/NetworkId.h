#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <string>

namespace Vantrel::Platform::Net
{

// The session-wide id of a networked object. Ids are handed out by the state authority, never reused within
// a session; 0 is no object.
struct NetworkId
{
    std::uint32_t Raw = 0;

    constexpr bool IsValid() const { return Raw != 0; }
    std::string ToString() const { return "[Id:" + std::to_string(Raw) + "]"; }
    constexpr auto operator<=>(const NetworkId&) const = default;
};

} // namespace Vantrel::Platform::Net

template <> struct std::hash<Vantrel::Platform::Net::NetworkId>
{
    std::size_t operator()(const Vantrel::Platform::Net::NetworkId& id) const noexcept
    {
        return std::hash<std::uint32_t>()(id.Raw);
    }
};
