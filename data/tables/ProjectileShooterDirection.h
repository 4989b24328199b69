/*
 * Defines the direction modes of a projectile shooter and pairs each value with its text name for
 * generic enum code.
 */
#pragma once

#include "data/tables/EnumTraits.h"

#include <array>
#include <cstdint>

namespace Vantrel::Engine::Data
{

// Shooting directions of a projectile shooter.
enum class ProjectileShooterDirection : int32_t
{
    // The number is not the direction count: Two is stored as 0 and Four as 1.
    Two = 0,
    Four = 1,
};

template <> struct EnumTraits<ProjectileShooterDirection>
{
    static constexpr std::array<EnumEntry<ProjectileShooterDirection>, 2> Entries{{
        EnumEntry<ProjectileShooterDirection>{ProjectileShooterDirection::Two, "Two"},
        EnumEntry<ProjectileShooterDirection>{ProjectileShooterDirection::Four, "Four"},
    }};
};

} // namespace Vantrel::Engine::Data
