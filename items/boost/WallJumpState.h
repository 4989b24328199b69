#pragma once

#include <cstdint>

namespace Vantrel::Engine::Item
{

// How far a runner has come in the wall-jump chain: sliding down a wall fast enough, then jumping off it.
enum class WallJumpState : std::int32_t
{
    None = 0,
    WallSliding = 1,
    WallJumping = 2,
};

} // namespace Vantrel::Engine::Item
