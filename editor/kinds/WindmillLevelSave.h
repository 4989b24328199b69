#pragma once

#include "editor/kinds/InteractionLevelSave.h"

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// The editor's values of a windmill; a new record holds the editor's defaults.
struct WindmillLevelSave : InteractionLevelSave
{
    static constexpr UserLevelEditor::InteractionType Kind = UserLevelEditor::InteractionType::Windmill;

    float Angle = 0.0f;
    float ForceMultiplier = 28.0f;
    std::int32_t Width = 7;
    float DelayLaunch = 1.5f;
    float DelayLoop = 5.0f;
    bool IsTriggerAction = false;
    std::int32_t TriggerID = 1;

    WindmillLevelSave() { InteractionType = Kind; }

    bool operator==(const WindmillLevelSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
