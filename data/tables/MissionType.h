/*
 * Defines what a mission can count and pairs each value with its text name. MissionData holds one
 * of these beside its merge and measure types, which say how results combine and in what unit.
 */
#pragma once

#include "data/tables/EnumTraits.h"

#include <array>
#include <cstdint>

namespace Vantrel::Engine::Data
{

// What a mission counts.
enum class MissionType : int32_t
{
    // MissionData starts with this value, so a row whose type was not set can be told from one
    // with a real goal.
    None = 0,
    RoundWin = 1,
    GameWin = 2,
    ItemAttack = 3,
    ItemHit = 4,
    FlyDistance = 5,
    KeepSpeed = 6,
    GroggyEnemy = 7,
    KeepRank = 8,
    TotalMoveDistance = 9,
    TotalItemUse = 10,
    TotalSkillUse = 11,
    // Sits between two Total values (11 and 13), so a range test from TotalMoveDistance to
    // TotalDamageTaken, 9 to 14, would also match this one.
    AcquireItemBox = 12,
    TotalDamageDealt = 13,
    TotalDamageTaken = 14,
    MatchCount = 15,
};

template <> struct EnumTraits<MissionType>
{
    // Sixteen entries cover the values 0 to 15. The strings are separate from the enumerators, so
    // renaming an enumerator leaves the text unchanged until its entry is edited too.
    static constexpr std::array<EnumEntry<MissionType>, 16> Entries{{
        EnumEntry<MissionType>{MissionType::None, "None"},
        EnumEntry<MissionType>{MissionType::RoundWin, "RoundWin"},
        EnumEntry<MissionType>{MissionType::GameWin, "GameWin"},
        EnumEntry<MissionType>{MissionType::ItemAttack, "ItemAttack"},
        EnumEntry<MissionType>{MissionType::ItemHit, "ItemHit"},
        EnumEntry<MissionType>{MissionType::FlyDistance, "FlyDistance"},
        EnumEntry<MissionType>{MissionType::KeepSpeed, "KeepSpeed"},
        EnumEntry<MissionType>{MissionType::GroggyEnemy, "GroggyEnemy"},
        EnumEntry<MissionType>{MissionType::KeepRank, "KeepRank"},
        EnumEntry<MissionType>{MissionType::TotalMoveDistance, "TotalMoveDistance"},
        EnumEntry<MissionType>{MissionType::TotalItemUse, "TotalItemUse"},
        EnumEntry<MissionType>{MissionType::TotalSkillUse, "TotalSkillUse"},
        EnumEntry<MissionType>{MissionType::AcquireItemBox, "AcquireItemBox"},
        EnumEntry<MissionType>{MissionType::TotalDamageDealt, "TotalDamageDealt"},
        EnumEntry<MissionType>{MissionType::TotalDamageTaken, "TotalDamageTaken"},
        EnumEntry<MissionType>{MissionType::MatchCount, "MatchCount"},
    }};
};

} // namespace Vantrel::Engine::Data
