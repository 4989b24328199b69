/*
 * Extends the shared interaction record with four plain values that start at zero.
 */
#pragma once

#include "level/InteractionType.h"
#include "level/UserInteractionSave.h"

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// A projectile shooter. Element of `UserLevelData::ProjectileShooterSaves`.
struct UserProjectileShooterSave : UserInteractionSave
{
    static constexpr InteractionType Type = InteractionType::ProjectileShooter;
    std::int32_t ProjectileID = 0;
    float Duration = 0.0f;
    float Angle = 0.0f;
    std::int32_t SkillLevel = 0;

    // Floats compare exactly, so a NaN in Duration or Angle makes a record unequal even to itself.
    bool operator==(const UserProjectileShooterSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
