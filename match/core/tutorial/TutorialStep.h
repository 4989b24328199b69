#pragma once

#include <cstdint>

namespace Vantrel::Engine
{

// The tutorial steps, each guided topic one (the lobby's topics and the in-game control course).
enum class TutorialStep : std::int32_t
{
    None = 0,
    InGameControl = 1,
    Attendance = 2,
    Matchmaking = 3,
    IncreaseAccountLevel = 4,
    PowerUps = 5,
    RunnerUpgrade = 6,
    PowerUpUpgrade = 7,
    IncreaseMasteryLevel = 8,
    CreateMap = 9,
};

} // namespace Vantrel::Engine
