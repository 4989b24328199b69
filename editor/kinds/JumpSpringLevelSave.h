#pragma once

#include "editor/kinds/InteractionLevelSave.h"

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// The editor's values of a jump spring; a new record holds the editor's defaults.
struct JumpSpringLevelSave : InteractionLevelSave
{
    static constexpr UserLevelEditor::InteractionType Kind = UserLevelEditor::InteractionType::JumpSpring;

    std::int32_t Length = 3;
    float Velocity = 24.0f;

    JumpSpringLevelSave() { InteractionType = Kind; }

    bool operator==(const JumpSpringLevelSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
