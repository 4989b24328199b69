#pragma once

#include "level/InteractionType.h"
#include "level/UserInteractionSave.h"

namespace Vantrel::Engine::UserLevelEditor
{

// A teleport area. Element of `UserLevelData::TeleportAreaSaves`.
struct UserTeleportAreaSave : UserInteractionSave
{
    static constexpr InteractionType Type = InteractionType::TeleportArea;

    bool operator==(const UserTeleportAreaSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
