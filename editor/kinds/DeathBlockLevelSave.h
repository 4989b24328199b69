#pragma once

#include "editor/kinds/InteractionLevelSave.h"

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// The editor's record of a death block: its kind and cell, no values of its own; a new record holds the
// editor's defaults.
struct DeathBlockLevelSave : InteractionLevelSave
{
    static constexpr UserLevelEditor::InteractionType Kind = UserLevelEditor::InteractionType::DeathBlock;

    DeathBlockLevelSave() { InteractionType = Kind; }

    bool operator==(const DeathBlockLevelSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
