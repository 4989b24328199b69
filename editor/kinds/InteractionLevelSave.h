#pragma once

#include "level/InteractionType.h"
#include "platform/engine/math/Vector2Int.h"

namespace Vantrel::Engine::UserLevelEditor
{

// Base of the editor's per-kind records of a placed level object: its kind and the cell it stands on. The
// editor's records are values: the panel, the history, duplication and the level load pass copies.
struct InteractionLevelSave
{
    UserLevelEditor::InteractionType InteractionType = UserLevelEditor::InteractionType::SpawnPoint;
    Platform::Vector2Int Grid{0, 0};

    bool operator==(const InteractionLevelSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
