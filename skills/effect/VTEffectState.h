#pragma once

#include "platform/net/WordCodec.h"

#include <cstdint>

namespace Vantrel::Engine
{

// Where a networked effect is in its life. A freshly spawned object holds Expired until its spawn hook runs.
enum class VTEffectState : std::int32_t
{
    Expired = 0,
    Spawned = 1,
    Hit = 2,
    Destroy = 3,
};
VANTREL_NET_ENUM(VTEffectState, Expired, Destroy)

} // namespace Vantrel::Engine
