#pragma once

#include <cstdint>

namespace Vantrel::Platform::Net
{

// The peers on which a remote procedure call runs (flags).
enum class RpcTargets : std::uint8_t
{
    StateAuthority = 1, // the host or server
    InputAuthority = 2, // the peer of the object's input authority
    Proxies = 4,        // every other peer
    All = 7,            // every peer, the caller included
};

constexpr bool HasFlag(RpcTargets set, RpcTargets flag)
{
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(flag)) != 0;
}

} // namespace Vantrel::Platform::Net
