#pragma once

#include "level/BotDifficultyType.h"
#include "modes/bots/BotTierType.h"

#include <array>

namespace Vantrel::Engine
{

// One rating tier's bots: the MMR range that selects it ([MmrMin, MmrMax)), the spread of their MMR, the
// difficulty and button-skip chance of the first, second and third bot, and the ranges of runner level
// (clamp bounds inclusive) and deck upgrades (maximum exclusive).
struct BotTierConfig
{
    BotTierType Tier = BotTierType::Unknown;
    float MmrMin = 0.0f;
    float MmrMax = 0.0f;
    float MmrModifier = 1.0f;
    std::array<BotDifficultyType, 3> Difficulties{};
    std::array<float, 3> ButtonSkipChances{};
    float RunnerLevelModifierMin = 0.0f;
    float RunnerLevelModifierMax = 0.0f;
    int RunnerLevelMin = 1;
    int RunnerLevelMax = 1;
    int PowerUpUpgradesMin = 0;
    int PowerUpUpgradesMax = 0;
};

} // namespace Vantrel::Engine
