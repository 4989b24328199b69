#pragma once

#include "level/InteractionType.h"
#include "level/UserInteractionSave.h"

namespace Vantrel::Engine::UserLevelEditor
{

// A box obstacle. Element of `UserLevelData::BoxObstacleSaves`.
struct UserBoxObstacleSave : UserInteractionSave
{
    static constexpr InteractionType Type = InteractionType::BoxObstacle;

    bool operator==(const UserBoxObstacleSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
