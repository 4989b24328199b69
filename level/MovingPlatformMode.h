#pragma once

#include <cstdint>
#include <string_view>

namespace Vantrel::Engine
{

// How a moving platform follows its path. Stored in level files as "Vantrel.Engine.MovingPlatformMode".
enum class MovingPlatformMode : std::int32_t
{
    Loop = 0,
    Patrol = 1,
};

constexpr bool IsDefined(MovingPlatformMode value)
{
    return value == MovingPlatformMode::Loop || value == MovingPlatformMode::Patrol;
}

constexpr std::string_view ToString(MovingPlatformMode value)
{
    switch (value)
    {
    case MovingPlatformMode::Loop:
        return "Loop";
    case MovingPlatformMode::Patrol:
        return "Patrol";
    }
    return {};
}

} // namespace Vantrel::Engine
