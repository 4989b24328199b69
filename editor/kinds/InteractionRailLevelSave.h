#pragma once

#include "editor/kinds/InteractionLevelSave.h"
#include "platform/engine/math/Vector2Int.h"

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// The editor's values of a interaction rail; a new record holds the editor's defaults.
struct InteractionRailLevelSave : InteractionLevelSave
{
    static constexpr UserLevelEditor::InteractionType Kind = UserLevelEditor::InteractionType::Rail;

    Platform::Vector2Int TargetGrid{};

    InteractionRailLevelSave() { InteractionType = Kind; }

    bool operator==(const InteractionRailLevelSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
