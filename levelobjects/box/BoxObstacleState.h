#pragma once

#include <cstdint>

namespace Vantrel::Engine::LevelObjects
{

// The server's state of a box obstacle.
enum class BoxObstacleState : std::int32_t
{
    // Touches are ignored (before the race runs, and after every reset).
    Disabled = 0,
    // Can be hit.
    Idle = 1,
    // Broken; the respawn timer runs.
    WaitingRespawn = 2,
    // The timer ran out; the respawn was asked for.
    WaitingTrigger = 3,
};

} // namespace Vantrel::Engine::LevelObjects
