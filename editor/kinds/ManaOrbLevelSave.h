#pragma once

#include "editor/kinds/InteractionLevelSave.h"

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// The editor's record of a mana orb: its kind and cell, no values of its own; a new record holds the editor's
// defaults.
struct ManaOrbLevelSave : InteractionLevelSave
{
    static constexpr UserLevelEditor::InteractionType Kind = UserLevelEditor::InteractionType::ManaOrb;

    ManaOrbLevelSave() { InteractionType = Kind; }

    bool operator==(const ManaOrbLevelSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
