#pragma once

#include "level/BotDifficultyType.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Cloneable.h"

namespace Vantrel::Engine
{

// The bot hint of a level trigger volume tagged "BotTriggerLeft", "BotTriggerRight" or "BotTriggerJump":
// which bots heed it, how long it rests after firing, how late the action comes and how likely it is.
class BotTriggerData final : public Platform::Cloneable<BotTriggerData, Platform::Behaviour>
{
public:
    // All: every bot heeds the volume.
    Engine::BotDifficultyType BotDifficultyType = Engine::BotDifficultyType::All;
    // Seconds the volume is ignored after it fired.
    float Cooldown = 1.0f;
    // Seconds between the bot entering and the action.
    float Delay = 0.0f;
    // Extra delay spread, scaled by the bot's inaccuracy.
    float DelayRandomSize = 0.0f;
    // Chance, 0 to 1, that the action happens.
    float Probability = 1.0f;
};

} // namespace Vantrel::Engine
