/*
 * Numbers the stats and pairs each number with its text name in a compile-time table. The values
 * run from 0 to 34 without a gap and the table lists them in the same order, so an entry's index
 * equals its stat's value. A new stat therefore touches three places: the enumerator, the table
 * row and the array size.
 */
#pragma once

#include "data/tables/EnumTraits.h"

#include <array>
#include <cstdint>

namespace Vantrel::Engine::Data
{

// Stats kept by the per-object stat storage.
enum class StatType : int32_t
{
    // The numbers are written out so that moving a line does not change a stat's value.
    // Renumbering would change the meaning of any integer kept under the old numbering.
    MaxHp = 0,
    MaxSpeed = 1,
    Endurance = 2,
    WireShootingSpeed = 3,
    WireStartMovingSpeed = 4,
    WireMovingAccel = 5,
    GroundMaxSpeed = 6,
    AirMaxSpeed = 7,
    SlopeMaxSpeed = 8,
    GroundFriction = 9,
    AirFriction = 10,
    SlopeFriction = 11,
    WallSlideFriction = 12,
    WallClimbFriction = 13,
    GravityRatio = 14,
    GroundAccel = 15,
    AirAccel = 16,
    SlideBrake = 17,
    GroundDeceleration = 18,
    AirDeceleration = 19,
    // Air comes before ground here, unlike the max speeds at 6 to 8 and the frictions at 9 to 11.
    // An offset between the groups does not carry over: GroundMaxSpeed + 14 is 20, which is the
    // air entry.
    AirMaxSpeedLerpSpeed = 20,
    GroundMaxSpeedLerpSpeed = 21,
    SlopeMaxSpeedLerpSpeed = 22,
    SkillGauge = 23,
    SkillMaxGauge = 24,
    SkillCost = 25,
    SkillInitialGauge = 26,
    SkillRecovery = 27,
    SkillRecoveryOnEnemyDead = 28,
    SkillComboCooldown = 29,
    // Skill and parry stats cannot be paired by a fixed offset. The two max gauges are 7 apart (24
    // and 31), but the two initial gauges only 4 (26 and 30).
    ParryInitialGauge = 30,
    ParryMaxGauge = 31,
    ParryCost = 32,
    ParryRecovery = 33,
    ParryCooldown = 34,
};

template <> struct EnumTraits<StatType>
{
    // The size is stated by hand. A 36th row does not compile until it is raised, while raising it
    // without adding a row leaves a last entry built from an empty initialiser.
    static constexpr std::array<EnumEntry<StatType>, 35> Entries{{
        EnumEntry<StatType>{StatType::MaxHp, "MaxHp"},
        EnumEntry<StatType>{StatType::MaxSpeed, "MaxSpeed"},
        EnumEntry<StatType>{StatType::Endurance, "Endurance"},
        EnumEntry<StatType>{StatType::WireShootingSpeed, "WireShootingSpeed"},
        EnumEntry<StatType>{StatType::WireStartMovingSpeed, "WireStartMovingSpeed"},
        EnumEntry<StatType>{StatType::WireMovingAccel, "WireMovingAccel"},
        EnumEntry<StatType>{StatType::GroundMaxSpeed, "GroundMaxSpeed"},
        EnumEntry<StatType>{StatType::AirMaxSpeed, "AirMaxSpeed"},
        EnumEntry<StatType>{StatType::SlopeMaxSpeed, "SlopeMaxSpeed"},
        EnumEntry<StatType>{StatType::GroundFriction, "GroundFriction"},
        EnumEntry<StatType>{StatType::AirFriction, "AirFriction"},
        EnumEntry<StatType>{StatType::SlopeFriction, "SlopeFriction"},
        EnumEntry<StatType>{StatType::WallSlideFriction, "WallSlideFriction"},
        EnumEntry<StatType>{StatType::WallClimbFriction, "WallClimbFriction"},
        EnumEntry<StatType>{StatType::GravityRatio, "GravityRatio"},
        EnumEntry<StatType>{StatType::GroundAccel, "GroundAccel"},
        EnumEntry<StatType>{StatType::AirAccel, "AirAccel"},
        EnumEntry<StatType>{StatType::SlideBrake, "SlideBrake"},
        EnumEntry<StatType>{StatType::GroundDeceleration, "GroundDeceleration"},
        EnumEntry<StatType>{StatType::AirDeceleration, "AirDeceleration"},
        EnumEntry<StatType>{StatType::AirMaxSpeedLerpSpeed, "AirMaxSpeedLerpSpeed"},
        EnumEntry<StatType>{StatType::GroundMaxSpeedLerpSpeed, "GroundMaxSpeedLerpSpeed"},
        EnumEntry<StatType>{StatType::SlopeMaxSpeedLerpSpeed, "SlopeMaxSpeedLerpSpeed"},
        EnumEntry<StatType>{StatType::SkillGauge, "SkillGauge"},
        EnumEntry<StatType>{StatType::SkillMaxGauge, "SkillMaxGauge"},
        EnumEntry<StatType>{StatType::SkillCost, "SkillCost"},
        EnumEntry<StatType>{StatType::SkillInitialGauge, "SkillInitialGauge"},
        EnumEntry<StatType>{StatType::SkillRecovery, "SkillRecovery"},
        EnumEntry<StatType>{StatType::SkillRecoveryOnEnemyDead, "SkillRecoveryOnEnemyDead"},
        EnumEntry<StatType>{StatType::SkillComboCooldown, "SkillComboCooldown"},
        EnumEntry<StatType>{StatType::ParryInitialGauge, "ParryInitialGauge"},
        EnumEntry<StatType>{StatType::ParryMaxGauge, "ParryMaxGauge"},
        EnumEntry<StatType>{StatType::ParryCost, "ParryCost"},
        EnumEntry<StatType>{StatType::ParryRecovery, "ParryRecovery"},
        EnumEntry<StatType>{StatType::ParryCooldown, "ParryCooldown"},
    }};
};

} // namespace Vantrel::Engine::Data
