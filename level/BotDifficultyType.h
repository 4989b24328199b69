#pragma once

#include <cstdint>
#include <string_view>

namespace Vantrel::Engine
{

// Bot difficulty, shared by bot generation and the bot triggers of a level. Stored in level files as
// "Vantrel.Engine.BotDifficultyType".
enum class BotDifficultyType : std::int32_t
{
    All = 0,
    Easy = 1,
    Normal = 2,
    Hard = 3,
};

constexpr bool IsDefined(BotDifficultyType value)
{
    return value == BotDifficultyType::All || value == BotDifficultyType::Easy ||
           value == BotDifficultyType::Normal || value == BotDifficultyType::Hard;
}

constexpr std::string_view ToString(BotDifficultyType value)
{
    switch (value)
    {
    case BotDifficultyType::All:
        return "All";
    case BotDifficultyType::Easy:
        return "Easy";
    case BotDifficultyType::Normal:
        return "Normal";
    case BotDifficultyType::Hard:
        return "Hard";
    }
    return {};
}

} // namespace Vantrel::Engine
