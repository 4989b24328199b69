/*
 * Defines the battle-pass tracks and the names that sheet cells use for them.
 */
#pragma once

#include "data/tables/EnumTraits.h"

#include <array>
#include <cstdint>

namespace Vantrel::Engine::Data
{

// Track of a battle-pass row.
enum class BattlePassType : int32_t
{
    Normal = 0,
    VIP = 1,
    VVIP = 2,
    // None is 3, not 0, so a zero-initialised value means Normal.
    None = 3,
};

template <> struct EnumTraits<BattlePassType>
{
    // The size is written out: a new member needs its entry here and a larger count.
    static constexpr std::array<EnumEntry<BattlePassType>, 4> Entries{{
        EnumEntry<BattlePassType>{BattlePassType::Normal, "Normal"},
        EnumEntry<BattlePassType>{BattlePassType::VIP, "VIP"},
        EnumEntry<BattlePassType>{BattlePassType::VVIP, "VVIP"},
        EnumEntry<BattlePassType>{BattlePassType::None, "None"},
    }};
};

} // namespace Vantrel::Engine::Data
