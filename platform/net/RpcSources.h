#pragma once

#include <cstdint>

namespace Vantrel::Platform::Net
{

// The peers that may call a remote procedure call (flags).
enum class RpcSources : std::uint8_t
{
    StateAuthority = 1, // the host or server
    InputAuthority = 2, // the peer of the object's input authority
    Proxies = 4,        // any other peer
    All = 7,            // any peer
};

constexpr bool HasFlag(RpcSources set, RpcSources flag)
{
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(flag)) != 0;
}

} // namespace Vantrel::Platform::Net
