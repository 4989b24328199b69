#pragma once

#include "editor/kinds/InteractionLevelSave.h"

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// The editor's values of a touch drop block; a new record holds the editor's defaults.
struct TouchDropBlockLevelSave : InteractionLevelSave
{
    static constexpr UserLevelEditor::InteractionType Kind = UserLevelEditor::InteractionType::TouchDropBlock;

    float Duration = 2.0f;
    float RespawnTime = 2.0f;

    TouchDropBlockLevelSave() { InteractionType = Kind; }

    bool operator==(const TouchDropBlockLevelSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
