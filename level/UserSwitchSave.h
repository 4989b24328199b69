/*
 * Extends the shared interaction record with a group number and a duration.
 */
#pragma once

#include "level/InteractionType.h"
#include "level/UserInteractionSave.h"

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// A switch. Element of `UserLevelData::SwitchSaves`.
struct UserSwitchSave : UserInteractionSave
{
    static constexpr InteractionType Type = InteractionType::Switch;
    std::int32_t GroupID = 1;
    float Duration = 3.0f;

    // Duration compares exactly, with no tolerance for rounding.
    bool operator==(const UserSwitchSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
