#pragma once

#include "level/BotDifficultyType.h"
#include "level/BotTriggerType.h"
#include "level/InteractionType.h"
#include "level/UserInteractionSave.h"

#include <string>

namespace Vantrel::Engine::UserLevelEditor
{

// A bot trigger. Element of `UserLevelData::BotTriggerSaves`.
struct UserBotTriggerSave : UserInteractionSave
{
    static constexpr InteractionType Type = InteractionType::BotTrigger;
    ::Vantrel::Engine::BotTriggerType BotTriggerType = ::Vantrel::Engine::BotTriggerType::Left;
    ::Vantrel::Engine::BotDifficultyType BotDifficultyType = ::Vantrel::Engine::BotDifficultyType::All;
    float Cooldown = 1.0f;
    float Delay = 0.0f;
    float DelayRandomSize = 0.0f;
    float Probability = 1.0f;
    // "BotTrigger" followed by the name of the trigger type, the tag of the bot trigger object.
    std::string GetTagName() const;

    bool operator==(const UserBotTriggerSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
