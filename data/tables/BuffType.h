/*
 * Defines the status-effect kinds and the table of their names. BuffData uses the enum both for a
 * buff's own kind and for the lists of kinds it blocks and erases, and enum parsing matches cell
 * texts against the names with exact case.
 */
#pragma once

#include "data/tables/EnumTraits.h"

#include <array>
#include <cstdint>

namespace Vantrel::Engine::Data
{

// Status-effect kinds.
enum class BuffType : int32_t
{
    // Zero is a real kind here, not a "none" value: a BuffData whose Type was never set counts as
    // Stumble.
    Stumble = 0,
    Stun = 1,
    Shield = 2,
    Pulling = 3,
    KnockBack = 4,
    SuperArmor = 5,
    Electricity = 6,
    Slow = 7,
    Airborne = 8,
    WindBoost = 9,
    SpeedShield = 10,
    CountShield = 11,
    JumpStation = 12,
    Fascinate = 13,
    Stealth = 14,
    SlimeShield = 15,
    Groggy = 16,
    Parry = 17,
    Invincible = 18,
    Glide = 19,
    Silence = 20,
    Shackle = 21,
    Blind = 22,
};

// Each name is spelled exactly like its member. Renaming one changes which cell texts are
// accepted, so "Stun" parses but "stun" does not.
template <> struct EnumTraits<BuffType>
{
    // The count must grow with the enum: an entry beyond the 23 does not compile, while a member
    // left without an entry raises no error here.
    static constexpr std::array<EnumEntry<BuffType>, 23> Entries{{
        EnumEntry<BuffType>{BuffType::Stumble, "Stumble"},
        EnumEntry<BuffType>{BuffType::Stun, "Stun"},
        EnumEntry<BuffType>{BuffType::Shield, "Shield"},
        EnumEntry<BuffType>{BuffType::Pulling, "Pulling"},
        EnumEntry<BuffType>{BuffType::KnockBack, "KnockBack"},
        EnumEntry<BuffType>{BuffType::SuperArmor, "SuperArmor"},
        EnumEntry<BuffType>{BuffType::Electricity, "Electricity"},
        EnumEntry<BuffType>{BuffType::Slow, "Slow"},
        EnumEntry<BuffType>{BuffType::Airborne, "Airborne"},
        EnumEntry<BuffType>{BuffType::WindBoost, "WindBoost"},
        EnumEntry<BuffType>{BuffType::SpeedShield, "SpeedShield"},
        EnumEntry<BuffType>{BuffType::CountShield, "CountShield"},
        EnumEntry<BuffType>{BuffType::JumpStation, "JumpStation"},
        EnumEntry<BuffType>{BuffType::Fascinate, "Fascinate"},
        EnumEntry<BuffType>{BuffType::Stealth, "Stealth"},
        EnumEntry<BuffType>{BuffType::SlimeShield, "SlimeShield"},
        EnumEntry<BuffType>{BuffType::Groggy, "Groggy"},
        EnumEntry<BuffType>{BuffType::Parry, "Parry"},
        EnumEntry<BuffType>{BuffType::Invincible, "Invincible"},
        EnumEntry<BuffType>{BuffType::Glide, "Glide"},
        EnumEntry<BuffType>{BuffType::Silence, "Silence"},
        EnumEntry<BuffType>{BuffType::Shackle, "Shackle"},
        EnumEntry<BuffType>{BuffType::Blind, "Blind"},
    }};
};

} // namespace Vantrel::Engine::Data
