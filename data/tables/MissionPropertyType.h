/*
 * Defines the kinds of condition a mission can carry and their text names; MissionData stores the
 * kind next to a number, PropertyValue.
 */
#pragma once

#include "data/tables/EnumTraits.h"

#include <array>
#include <cstdint>

namespace Vantrel::Engine::Data
{

// Condition on the events a mission counts.
enum class MissionPropertyType : int32_t
{
    // Stands for no condition: MissionDataMap sets it for an empty property_type cell, with 0 as
    // the value.
    None = 0,
    Hero = 1,
    Rank = 2,
    TargetCount = 3,
    Item = 4,
    MatchType = 5,
};

template <> struct EnumTraits<MissionPropertyType>
{
    // Entries follow the enumerators one for one, so the size changes whenever a kind is added.
    static constexpr std::array<EnumEntry<MissionPropertyType>, 6> Entries{{
        EnumEntry<MissionPropertyType>{MissionPropertyType::None, "None"},
        EnumEntry<MissionPropertyType>{MissionPropertyType::Hero, "Hero"},
        EnumEntry<MissionPropertyType>{MissionPropertyType::Rank, "Rank"},
        EnumEntry<MissionPropertyType>{MissionPropertyType::TargetCount, "TargetCount"},
        EnumEntry<MissionPropertyType>{MissionPropertyType::Item, "Item"},
        EnumEntry<MissionPropertyType>{MissionPropertyType::MatchType, "MatchType"},
    }};
};

} // namespace Vantrel::Engine::Data
