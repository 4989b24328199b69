#pragma once

#include <cstdint>

namespace Vantrel::Engine
{

// The actions a bot presses, in the order of the player's action map.
enum class BotInputAction : std::int32_t
{
    PlayerReady = 0,
    SwitchDirection = 1,
    Jump = 2,
    Slide = 3,
    Skill1 = 4,
    Wire = 5,
    Item = 6,
};

inline constexpr int kBotInputActionCount = 7;

} // namespace Vantrel::Engine
