#pragma once

#include "editor/kinds/InteractionLevelSave.h"

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// The editor's values of a instant boost; a new record holds the editor's defaults.
struct InstantBoostLevelSave : InteractionLevelSave
{
    static constexpr UserLevelEditor::InteractionType Kind = UserLevelEditor::InteractionType::InstantBoost;

    float Angle = 0.0f;

    InstantBoostLevelSave() { InteractionType = Kind; }

    bool operator==(const InstantBoostLevelSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
