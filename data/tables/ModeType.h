/*
 * Defines the game modes a level can belong to, with a text name for each.
 */
#pragma once

#include "data/tables/EnumTraits.h"

#include <array>
#include <cstdint>

namespace Vantrel::Engine::Data
{

// Game mode of a level.
enum class ModeType : int32_t
{
    // Being 0, this is also the mode a default MapData holds.
    Main = 0,
    TimeAttack = 1,
    Goal = 2,
    CrownChaser = 3,
    FallingSky = 4,
    // An ordinary value, not a bit mask: comparing a level's mode with All does not match Main or
    // Goal.
    All = 5,
};

template <> struct EnumTraits<ModeType>
{
    static constexpr std::array<EnumEntry<ModeType>, 6> Entries{{
        EnumEntry<ModeType>{ModeType::Main, "Main"},
        EnumEntry<ModeType>{ModeType::TimeAttack, "TimeAttack"},
        EnumEntry<ModeType>{ModeType::Goal, "Goal"},
        EnumEntry<ModeType>{ModeType::CrownChaser, "CrownChaser"},
        EnumEntry<ModeType>{ModeType::FallingSky, "FallingSky"},
        EnumEntry<ModeType>{ModeType::All, "All"},
    }};
};

} // namespace Vantrel::Engine::Data
