/*
 * Defines the units a mission's value can be measured in and gives each its text name through
 * EnumTraits.
 */
#pragma once

#include "data/tables/EnumTraits.h"

#include <array>
#include <cstdint>

namespace Vantrel::Engine::Data
{

// Unit of a mission's measured value.
enum class MissionMeasureType : int32_t
{
    // None is 0 and is also what MissionData::MeasureType starts with.
    None = 0,
    Count = 1,
    Time = 2,
    Distance = 3,
    Damage = 4,
};

template <> struct EnumTraits<MissionMeasureType>
{
    // The size is written by hand: adding a sixth entry without raising 5 to 6 does not compile.
    static constexpr std::array<EnumEntry<MissionMeasureType>, 5> Entries{{
        EnumEntry<MissionMeasureType>{MissionMeasureType::None, "None"},
        EnumEntry<MissionMeasureType>{MissionMeasureType::Count, "Count"},
        EnumEntry<MissionMeasureType>{MissionMeasureType::Time, "Time"},
        EnumEntry<MissionMeasureType>{MissionMeasureType::Distance, "Distance"},
        EnumEntry<MissionMeasureType>{MissionMeasureType::Damage, "Damage"},
    }};
};

} // namespace Vantrel::Engine::Data
