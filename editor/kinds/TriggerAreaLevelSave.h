#pragma once

#include "editor/kinds/InteractionLevelSave.h"

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// The editor's values of a trigger area; a new record holds the editor's defaults.
struct TriggerAreaLevelSave : InteractionLevelSave
{
    static constexpr UserLevelEditor::InteractionType Kind = UserLevelEditor::InteractionType::TriggerArea;

    std::int32_t TriggerID = 1;
    std::int32_t Width = 1;
    std::int32_t Height = 1;
    float Duration = 2.0f;

    TriggerAreaLevelSave() { InteractionType = Kind; }

    bool operator==(const TriggerAreaLevelSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
