#pragma once

#include "editor/kinds/InteractionLevelSave.h"
#include "level/BotDifficultyType.h"
#include "level/BotTriggerType.h"

#include <cstdint>
#include <string>

namespace Vantrel::Engine::UserLevelEditor
{

// The editor's values of a bot trigger; a new record holds the editor's defaults.
struct BotTriggerLevelSave : InteractionLevelSave
{
    static constexpr UserLevelEditor::InteractionType Kind = UserLevelEditor::InteractionType::BotTrigger;

    ::Vantrel::Engine::BotTriggerType BotTriggerType = ::Vantrel::Engine::BotTriggerType::Left;
    ::Vantrel::Engine::BotDifficultyType BotDifficultyType = ::Vantrel::Engine::BotDifficultyType::All;
    float Cooldown = 1.0f;
    float Delay = 0.0f;
    float DelayRandomSize = 0.0f;
    float Probability = 1.0f;

    BotTriggerLevelSave() { InteractionType = Kind; }
    // "BotTrigger" followed by the trigger type's name, the tag of the bot's hint object.
    std::string GetTagName() const;

    bool operator==(const BotTriggerLevelSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
