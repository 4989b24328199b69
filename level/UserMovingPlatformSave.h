#pragma once

#include "level/InteractionType.h"
#include "level/MovingPlatformMode.h"
#include "level/SaveList.h"
#include "level/UserInteractionSave.h"

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// A moving platform; PathInfos holds level cells in path order. Element of
// `UserLevelData::MovingPlatformSaves`.
struct UserMovingPlatformSave : UserInteractionSave
{
    static constexpr InteractionType Type = InteractionType::MovingPlatform;
    std::int32_t Length = 0;
    float Speed = 0.0f;
    float Duration = 0.0f;
    ::Vantrel::Engine::MovingPlatformMode Mode = ::Vantrel::Engine::MovingPlatformMode::Loop;
    SaveList<UserLevelEditor::Grid> PathInfos = std::vector<UserLevelEditor::Grid>{};

    bool operator==(const UserMovingPlatformSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
