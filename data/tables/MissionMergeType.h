/*
 * Defines how a mission combines results across matches, with a text name for each choice.
 */
#pragma once

#include "data/tables/EnumTraits.h"

#include <array>
#include <cstdint>

namespace Vantrel::Engine::Data
{

// How the values of several matches combine for a mission.
enum class MissionMergeType : int32_t
{
    // The starting value of MissionData::MergeType, so a row whose merge type was not set holds
    // None.
    None = 0,
    Min = 1,
    Max = 2,
    Total = 3,
};

template <> struct EnumTraits<MissionMergeType>
{
    // A new merge type needs its enumerator, its entry and a larger array size together.
    static constexpr std::array<EnumEntry<MissionMergeType>, 4> Entries{{
        EnumEntry<MissionMergeType>{MissionMergeType::None, "None"},
        EnumEntry<MissionMergeType>{MissionMergeType::Min, "Min"},
        EnumEntry<MissionMergeType>{MissionMergeType::Max, "Max"},
        EnumEntry<MissionMergeType>{MissionMergeType::Total, "Total"},
    }};
};

} // namespace Vantrel::Engine::Data
