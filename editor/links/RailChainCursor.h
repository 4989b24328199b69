#pragma once

#include "platform/engine/math/Vector2Int.h"

#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{

// Where the next rail of a chain being dragged starts, and the directions (end cell minus start cell) in
// which a rail from there would cross no rail. The other rules of laying a rail are not shown.
struct RailChainCursor
{
    Platform::Vector2Int Grid{0, 0};
    std::vector<Platform::Vector2Int> FreeDirections;
};

} // namespace Vantrel::Engine::UserLevelEditor
