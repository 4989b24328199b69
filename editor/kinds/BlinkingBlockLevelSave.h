#pragma once

#include "editor/kinds/InteractionLevelSave.h"

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// The editor's values of a blinking block; a new record holds the editor's defaults.
struct BlinkingBlockLevelSave : InteractionLevelSave
{
    static constexpr UserLevelEditor::InteractionType Kind = UserLevelEditor::InteractionType::BlinkingBlock;

    float DurationOn = 2.0f;
    float DurationOff = 2.0f;

    BlinkingBlockLevelSave() { InteractionType = Kind; }

    bool operator==(const BlinkingBlockLevelSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
