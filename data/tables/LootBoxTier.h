/*
 * Defines the loot-box tiers and, through the EnumTraits specialisation, the text name that
 * belongs to each value.
 */
#pragma once

#include "data/tables/EnumTraits.h"

#include <array>
#include <cstdint>

namespace Vantrel::Engine::Data
{

// Tier of a loot-box content.
enum class LootBoxTier : int32_t
{
    Common = 0,
    Rare = 1,
    Epic = 2,
    Legendary = 3,
    // The two item tiers have the highest numbers but not the highest rank: GetRarity turns 4 into
    // Rare and 5 into Epic, so tiers must not be ranked by value.
    SilverItem = 4,
    GoldItem = 5,
};

template <> struct EnumTraits<LootBoxTier>
{
    static constexpr std::array<EnumEntry<LootBoxTier>, 6> Entries{{
        EnumEntry<LootBoxTier>{LootBoxTier::Common, "Common"},
        EnumEntry<LootBoxTier>{LootBoxTier::Rare, "Rare"},
        EnumEntry<LootBoxTier>{LootBoxTier::Epic, "Epic"},
        EnumEntry<LootBoxTier>{LootBoxTier::Legendary, "Legendary"},
        EnumEntry<LootBoxTier>{LootBoxTier::SilverItem, "SilverItem"},
        EnumEntry<LootBoxTier>{LootBoxTier::GoldItem, "GoldItem"},
    }};
};

} // namespace Vantrel::Engine::Data
