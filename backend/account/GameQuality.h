#pragma once

#include <cstdint>

namespace Vantrel::Engine
{

// The graphics quality option.
enum class GameQuality : std::int32_t
{
    High = 0,
    Medium = 1,
    Low = 2,
    Ultra = 3,
};

} // namespace Vantrel::Engine
