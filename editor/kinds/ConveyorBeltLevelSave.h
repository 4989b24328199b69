#pragma once

#include "editor/kinds/InteractionLevelSave.h"
#include "level/ConveyorBeltDirection.h"

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// The editor's values of a conveyor belt; a new record holds the editor's defaults.
struct ConveyorBeltLevelSave : InteractionLevelSave
{
    static constexpr UserLevelEditor::InteractionType Kind = UserLevelEditor::InteractionType::ConveyorBelt;

    std::int32_t Length = 3;
    float Speed = 0.4f;
    ::Vantrel::Engine::ConveyorBeltDirection Direction = ::Vantrel::Engine::ConveyorBeltDirection::Left;

    ConveyorBeltLevelSave() { InteractionType = Kind; }

    bool operator==(const ConveyorBeltLevelSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
