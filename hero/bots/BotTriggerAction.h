#pragma once

#include <cstdint>

namespace Vantrel::Engine
{

// What a bot trigger volume makes the bot do.
enum class BotTriggerAction : std::int32_t
{
    Left = 0,
    Right = 1,
    Jump = 2,
};

} // namespace Vantrel::Engine
