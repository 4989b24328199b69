#pragma once

#include "editor/kinds/InteractionLevelSave.h"

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// The editor's values of a check point; a new record holds the editor's defaults.
struct CheckPointLevelSave : InteractionLevelSave
{
    static constexpr UserLevelEditor::InteractionType Kind = UserLevelEditor::InteractionType::CheckPoint;

    std::int32_t CheckPointSize = 15;

    CheckPointLevelSave() { InteractionType = Kind; }

    bool operator==(const CheckPointLevelSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
