#pragma once

#include <cstdint>
#include <string_view>

namespace Vantrel::Engine
{

// What a bot trigger makes a bot do. Stored in level files as "Vantrel.Engine.BotTriggerType".
enum class BotTriggerType : std::int32_t
{
    Left = 0,
    Right = 1,
    Jump = 2,
};

constexpr bool IsDefined(BotTriggerType value)
{
    return value == BotTriggerType::Left || value == BotTriggerType::Right || value == BotTriggerType::Jump;
}

constexpr std::string_view ToString(BotTriggerType value)
{
    switch (value)
    {
    case BotTriggerType::Left:
        return "Left";
    case BotTriggerType::Right:
        return "Right";
    case BotTriggerType::Jump:
        return "Jump";
    }
    return {};
}

} // namespace Vantrel::Engine
