#pragma once

#include "editor/kinds/InteractionLevelSave.h"

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// The editor's values of a pressure plate; a new record holds the editor's defaults.
struct PressurePlateLevelSave : InteractionLevelSave
{
    static constexpr UserLevelEditor::InteractionType Kind = UserLevelEditor::InteractionType::PressurePlate;

    std::int32_t GroupID = 1;

    PressurePlateLevelSave() { InteractionType = Kind; }

    bool operator==(const PressurePlateLevelSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
