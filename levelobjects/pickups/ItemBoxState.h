#pragma once

#include <cstdint>

namespace Vantrel::Engine::LevelObjects
{

// The server's state of a pick-up.
enum class ItemBoxState : std::int32_t
{
    // Shown and can be taken.
    Idle = 0,
    // Taken; the respawn timer runs.
    WaitingRespawn = 1,
    // The timer ran out; the respawn was asked for.
    WaitingTrigger = 2,
};

} // namespace Vantrel::Engine::LevelObjects
