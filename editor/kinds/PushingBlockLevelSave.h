#pragma once

#include "editor/kinds/InteractionLevelSave.h"

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// The editor's record of a pushing block: its kind and cell, no values of its own; a new record holds the
// editor's defaults.
struct PushingBlockLevelSave : InteractionLevelSave
{
    static constexpr UserLevelEditor::InteractionType Kind = UserLevelEditor::InteractionType::PushingBlock;

    PushingBlockLevelSave() { InteractionType = Kind; }

    bool operator==(const PushingBlockLevelSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
