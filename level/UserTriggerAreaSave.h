/*
 * Adds a trigger number, a size and a duration to the shared interaction record; an untouched
 * record is a 1 by 1 area.
 */
#pragma once

#include "level/InteractionType.h"
#include "level/UserInteractionSave.h"

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// A trigger area. Element of `UserLevelData::TriggerAreaSaves`.
struct UserTriggerAreaSave : UserInteractionSave
{
    static constexpr InteractionType Type = InteractionType::TriggerArea;
    std::int32_t TriggerID = 1;
    std::int32_t Width = 1;
    std::int32_t Height = 1;
    float Duration = 2.0f;

    // Duration is compared exactly, with no tolerance.
    bool operator==(const UserTriggerAreaSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
