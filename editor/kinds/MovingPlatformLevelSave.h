#pragma once

#include "editor/kinds/InteractionLevelSave.h"
#include "level/MovingPlatformMode.h"
#include "platform/engine/math/Vector2Int.h"

#include <cstdint>
#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{

// The editor's values of a moving platform; a new record holds the editor's defaults.
struct MovingPlatformLevelSave : InteractionLevelSave
{
    static constexpr UserLevelEditor::InteractionType Kind = UserLevelEditor::InteractionType::MovingPlatform;

    std::int32_t Length = 3;
    float Speed = 1.0f;
    float Duration = 2.0f;
    ::Vantrel::Engine::MovingPlatformMode Mode = ::Vantrel::Engine::MovingPlatformMode::Loop;
    std::vector<Platform::Vector2Int> PathInfos{};

    MovingPlatformLevelSave() { InteractionType = Kind; }

    bool operator==(const MovingPlatformLevelSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
