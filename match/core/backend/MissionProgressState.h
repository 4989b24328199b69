#pragma once

#include <cstdint>

namespace Vantrel::Engine
{

// How far a saved mission has come.
enum class MissionProgressState : std::int32_t
{
    None = 0,
    OnProgress = 1,
    Completed = 2,
    Rewarded = 3,
    Locked = 4,
};

} // namespace Vantrel::Engine
