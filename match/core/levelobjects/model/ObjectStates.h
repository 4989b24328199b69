#pragma once

#include <cstdint>

namespace Vantrel::Engine
{

// The two state enumerations of an agent, as its networked properties carry them (32-bit words).
struct ObjectStates
{
    // What the agent's body is going through.
    enum class ObjectConditions : std::int32_t
    {
        Normal = 0,
        Damaged = 1,
        Frozen = 2,
        Paused = 3,
        Dead = 4,
        Stunned = 5,
    };

    // What the agent's movement is doing.
    enum class MovementStates : std::int32_t
    {
        Null = 0,
        Idle = 1,
        Falling = 2,
        Running = 3,
        Jumping = 4,
        JumpingEnd = 5,
        WallJumping = 6,
        DoubleJumping = 7,
        Skill = 8,
        ShootingWire = 9,
        HookingWire = 10,
        WallSliding = 11,
        Turning = 12,
        Parrying = 13,
        Groggy = 14,
    };
};

} // namespace Vantrel::Engine
