#pragma once

#include <compare>
#include <cstdint>

namespace Vantrel::Platform::Net
{

// The id under which the template table knows a networked object template: a 32-bit hash of the template's
// name, the same in every process of one build. 0 is no template.
struct NetworkPrefabId
{
    std::uint32_t Raw = 0;

    constexpr bool IsValid() const { return Raw != 0; }
    constexpr auto operator<=>(const NetworkPrefabId&) const = default;
};

} // namespace Vantrel::Platform::Net
