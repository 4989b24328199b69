/*
 * Extends the inherited cell with the float settings of a laser.
 */
#pragma once

#include "level/InteractionType.h"
#include "level/UserInteractionSave.h"

namespace Vantrel::Engine::UserLevelEditor
{

// A laser. Element of `UserLevelData::LaserSaves`.
struct UserLaserSave : UserInteractionSave
{
    static constexpr InteractionType Type = InteractionType::Laser;
    float StartTime = 0.0f;
    float LaserLength = 1.0f;
    float LineOfSightRotateSpeed = 1.0f;
    float StartAngle = 0.0f;
    float IntervalTime = 0.0f;
    float IntervalStep = 0.0f;

    // A NaN in one of the floats makes a record unequal even to itself.
    bool operator==(const UserLaserSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
