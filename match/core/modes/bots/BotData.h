#pragma once

#include "level/BotDifficultyType.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

namespace Vantrel::Engine
{

// One generated bot: identity, rating, runner, levels, a deck of six (item id, level) pairs and how its input
// plays. PlayerRef is the bot's player id (its player reference is the id plus one).
struct BotData
{
    std::string UserId;
    std::int32_t PlayerRef = 0;
    std::string PlayerName;
    float Mmr = 0.0f;
    bool Ranked = false;
    std::int32_t HeroId = 0;
    std::int32_t SkinId = 0;
    std::int32_t HeroLevel = 1;
    std::int32_t MasteryLevel = 1;
    std::array<std::pair<std::int32_t, std::int32_t>, 6> EquippedDeckItems{};
    float Accuracy = 0.0f;
    BotDifficultyType Difficulty = BotDifficultyType::Easy;
    float ButtonSkipChance = 0.0f;
};

} // namespace Vantrel::Engine
