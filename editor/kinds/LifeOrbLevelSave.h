#pragma once

#include "editor/kinds/InteractionLevelSave.h"

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// The editor's record of a life orb: its kind and cell, no values of its own; a new record holds the editor's
// defaults.
struct LifeOrbLevelSave : InteractionLevelSave
{
    static constexpr UserLevelEditor::InteractionType Kind = UserLevelEditor::InteractionType::LifeOrb;

    LifeOrbLevelSave() { InteractionType = Kind; }

    bool operator==(const LifeOrbLevelSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
