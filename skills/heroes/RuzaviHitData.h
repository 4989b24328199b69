#pragma once

#include "platform/net/PlayerRef.h"
#include "platform/net/WordCodec.h"

#include <cstdint>

namespace Vantrel::Engine
{

// Ghosts left in Ruzavi's ring and who used up the last one.
struct RuzaviHitData
{
    std::int32_t RemainedGhostCount = 0;
    Platform::Net::PlayerRef PlayerRef;

    bool operator==(const RuzaviHitData&) const = default;
};
VANTREL_NET_STRUCT(RuzaviHitData, RemainedGhostCount, PlayerRef)

} // namespace Vantrel::Engine
