#pragma once

#include "platform/net/WordCodec.h"

#include <cstdint>

namespace Vantrel::Engine
{

// The life state of an agent of the match.
enum class NetState : std::int32_t
{
    New = 0,
    Active = 1,
    Groggy = 2,
    Dead = 3,
    Switching = 4,
};
VANTREL_NET_ENUM(NetState, New, Switching)

} // namespace Vantrel::Engine
