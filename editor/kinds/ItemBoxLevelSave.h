#pragma once

#include "editor/kinds/InteractionLevelSave.h"

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// The editor's record of a item box: its kind and cell, no values of its own; a new record holds the editor's
// defaults.
struct ItemBoxLevelSave : InteractionLevelSave
{
    static constexpr UserLevelEditor::InteractionType Kind = UserLevelEditor::InteractionType::ItemBox;

    ItemBoxLevelSave() { InteractionType = Kind; }

    bool operator==(const ItemBoxLevelSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
