#pragma once

#include "editor/kinds/InteractionLevelSave.h"

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// The editor's record of a goal area: its kind and cell, no values of its own; a new record holds the
// editor's defaults.
struct GoalAreaLevelSave : InteractionLevelSave
{
    static constexpr UserLevelEditor::InteractionType Kind = UserLevelEditor::InteractionType::GoalArea;

    GoalAreaLevelSave() { InteractionType = Kind; }

    bool operator==(const GoalAreaLevelSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
