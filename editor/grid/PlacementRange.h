#pragma once

#include "platform/engine/math/Vector2Int.h"

namespace Vantrel::Engine::UserLevelEditor
{

// A drag from a start cell to an end cell: per axis its direction (-1 towards smaller coordinates, +1
// otherwise, equality included) and its range in object steps (the distance divided by the object's size,
// truncating). The dragged rectangle is (Size.x + 1) x (Size.y + 1) steps from the start cell.
struct PlacementRange
{
    Platform::Vector2Int Direction{1, 1};
    Platform::Vector2Int Size{0, 0};

    bool operator==(const PlacementRange&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
