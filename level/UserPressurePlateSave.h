/*
 * Extends the shared interaction record with a group number that starts at 1, not 0.
 */
#pragma once

#include "level/InteractionType.h"
#include "level/UserInteractionSave.h"

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// A pressure plate. Element of `UserLevelData::PressurePlateSaves`.
struct UserPressurePlateSave : UserInteractionSave
{
    static constexpr InteractionType Type = InteractionType::PressurePlate;
    std::int32_t GroupID = 1;

    // Fields inherited from the base record count too.
    bool operator==(const UserPressurePlateSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
