#pragma once

#include "level/RailObjectMode.h"
#include "platform/engine/math/Vector2Int.h"

namespace Vantrel::Engine::UserLevelEditor
{

// What an object riding a rail rides, by cell: the rail's anchor and the riding direction.
struct RailLinkSnapshot
{
    Platform::Vector2Int Rail{0, 0};
    RailObjectMode RailMode = RailObjectMode::Normal;

    bool operator==(const RailLinkSnapshot&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
