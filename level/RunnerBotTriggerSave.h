#pragma once

#include "level/BotTriggerType.h"
#include "level/Grid.h"

#include <optional>

namespace Vantrel::Engine::UserLevelEditor
{

// A serialisable bot trigger record that no operation builds or reads; kept as part of the records' surface.
struct RunnerBotTriggerSave
{
    std::optional<UserLevelEditor::Grid> Grid;
    Engine::BotTriggerType BotTriggerType = Engine::BotTriggerType::Left;

    bool operator==(const RunnerBotTriggerSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
