/*
 * Defines the rarity scale in ascending order and pairs each value with its text name for generic
 * enum code.
 */
#pragma once

#include "data/tables/EnumTraits.h"

#include <array>
#include <cstdint>

namespace Vantrel::Engine::Data
{

// Shared rarity scale of heroes, skins and items.
enum class RarityType : int32_t
{
    // Numbering starts at 1, so a zero-initialised RarityType matches no enumerator and has no
    // entry in the table below.
    Common = 1,
    Rare = 2,
    Epic = 3,
    Legendary = 4,
    Mythic = 5,
};

template <> struct EnumTraits<RarityType>
{
    static constexpr std::array<EnumEntry<RarityType>, 5> Entries{{
        EnumEntry<RarityType>{RarityType::Common, "Common"},
        EnumEntry<RarityType>{RarityType::Rare, "Rare"},
        EnumEntry<RarityType>{RarityType::Epic, "Epic"},
        EnumEntry<RarityType>{RarityType::Legendary, "Legendary"},
        EnumEntry<RarityType>{RarityType::Mythic, "Mythic"},
    }};
};

} // namespace Vantrel::Engine::Data
