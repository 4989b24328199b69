#pragma once

#include "editor/kinds/InteractionLevelSave.h"
#include "level/SmallBoostType.h"

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// The editor's values of a small boost pad; a new record holds the editor's defaults.
struct SmallBoostPadLevelSave : InteractionLevelSave
{
    static constexpr UserLevelEditor::InteractionType Kind = UserLevelEditor::InteractionType::SmallBoostPad;

    float Angle = 0.0f;
    ::Vantrel::Engine::SmallBoostType BoostType = ::Vantrel::Engine::SmallBoostType::Normal;

    SmallBoostPadLevelSave() { InteractionType = Kind; }

    bool operator==(const SmallBoostPadLevelSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
