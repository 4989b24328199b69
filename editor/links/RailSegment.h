#pragma once

#include "platform/engine/math/Vector2Int.h"

namespace Vantrel::Engine::UserLevelEditor
{

// A rail of the level from its start cell (its anchor) to its end cell. Its centre is the cell halfway, per
// axis in integer division truncating toward zero; a rail carries its rider there.
struct RailSegment
{
    Platform::Vector2Int Start{0, 0};
    Platform::Vector2Int End{0, 0};

    Platform::Vector2Int Centre() const { return {(Start.x + End.x) / 2, (Start.y + End.y) / 2}; }
    bool operator==(const RailSegment&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
