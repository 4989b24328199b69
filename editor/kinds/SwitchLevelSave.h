#pragma once

#include "editor/kinds/InteractionLevelSave.h"

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// The editor's values of a switch; a new record holds the editor's defaults.
struct SwitchLevelSave : InteractionLevelSave
{
    static constexpr UserLevelEditor::InteractionType Kind = UserLevelEditor::InteractionType::Switch;

    std::int32_t GroupID = 1;
    float Duration = 3.0f;

    SwitchLevelSave() { InteractionType = Kind; }

    bool operator==(const SwitchLevelSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
