#pragma once

#include "editor/kinds/InteractionLevelSave.h"

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// The editor's record of a box obstacle: its kind and cell, no values of its own; a new record holds the
// editor's defaults.
struct BoxObstacleLevelSave : InteractionLevelSave
{
    static constexpr UserLevelEditor::InteractionType Kind = UserLevelEditor::InteractionType::BoxObstacle;

    BoxObstacleLevelSave() { InteractionType = Kind; }

    bool operator==(const BoxObstacleLevelSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
