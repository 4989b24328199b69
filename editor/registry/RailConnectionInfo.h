#pragma once

#include "level/RailObjectMode.h"

namespace Vantrel::Engine::UserLevelEditor
{

class InteractionLevelPlacement;

// An object riding a rail: the rail's placement (owned by the interaction registry) and the riding direction.
struct RailConnectionInfo
{
    const InteractionLevelPlacement* Rail = nullptr;
    RailObjectMode RailMode = RailObjectMode::Normal;
};

} // namespace Vantrel::Engine::UserLevelEditor
