#pragma once

#include "editor/kinds/InteractionLevelSave.h"

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// The editor's record of a teleport area: its kind and cell, no values of its own; a new record holds the
// editor's defaults.
struct TeleportAreaLevelSave : InteractionLevelSave
{
    static constexpr UserLevelEditor::InteractionType Kind = UserLevelEditor::InteractionType::TeleportArea;

    TeleportAreaLevelSave() { InteractionType = Kind; }

    bool operator==(const TeleportAreaLevelSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
