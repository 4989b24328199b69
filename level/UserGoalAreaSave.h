#pragma once

#include "level/InteractionType.h"
#include "level/UserInteractionSave.h"

namespace Vantrel::Engine::UserLevelEditor
{

// A goal area. Element of `UserLevelData::GoalAreaSaves`.
struct UserGoalAreaSave : UserInteractionSave
{
    static constexpr InteractionType Type = InteractionType::GoalArea;

    bool operator==(const UserGoalAreaSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
