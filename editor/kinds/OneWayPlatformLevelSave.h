#pragma once

#include "editor/kinds/InteractionLevelSave.h"

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// The editor's values of a one way platform; a new record holds the editor's defaults.
struct OneWayPlatformLevelSave : InteractionLevelSave
{
    static constexpr UserLevelEditor::InteractionType Kind = UserLevelEditor::InteractionType::OneWayPlatform;

    std::int32_t Length = 3;

    OneWayPlatformLevelSave() { InteractionType = Kind; }

    bool operator==(const OneWayPlatformLevelSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
