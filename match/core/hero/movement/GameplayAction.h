#pragma once

#include <cstdint>

namespace Vantrel::Engine
{

// The named actions of a runner's input.
enum class GameplayAction : std::int32_t
{
    ToggleReady = 1,
    SwitchDirection = 2,
    AutoRun = 3,
    Jump = 4,
    Slide = 5,
    Wire = 6,
    UseSkill = 7,
    UseItem = 8,
};

} // namespace Vantrel::Engine
