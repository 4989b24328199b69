#pragma once

#include "level/RailObjectMode.h"

namespace Vantrel::Engine
{

class InteractionRail;

// Where a rider's current pass runs: on which rail, in which direction and since when (session seconds).
struct RailObjectInfo
{
    RailObjectMode Mode = RailObjectMode::Normal;
    float StartTime = 0.0f;
    const InteractionRail* Rail = nullptr;
};

} // namespace Vantrel::Engine
