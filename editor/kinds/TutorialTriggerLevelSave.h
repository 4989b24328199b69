#pragma once

#include "editor/kinds/InteractionLevelSave.h"

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// The editor's values of a tutorial trigger; a new record holds the editor's defaults.
struct TutorialTriggerLevelSave : InteractionLevelSave
{
    static constexpr UserLevelEditor::InteractionType Kind =
        UserLevelEditor::InteractionType::TutorialTrigger;

    std::int32_t TriggerID = 1;
    std::int32_t TriggerWidth = 1;
    std::int32_t TriggerHeight = 1;
    std::int32_t TriggerNumber = 1;

    TutorialTriggerLevelSave() { InteractionType = Kind; }

    bool operator==(const TutorialTriggerLevelSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
