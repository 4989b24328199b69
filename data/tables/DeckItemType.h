#pragma once

#include "data/tables/EnumTraits.h"

#include <array>
#include <cstdint>

namespace Vantrel::Engine::Data
{

// Deck category of an item (the deck item record names it DeckItemType too).
enum class DeckItemType : int32_t
{
    Offense = 0,
    Defense = 1,
    Utility = 2,
};

template <> struct EnumTraits<DeckItemType>
{
    static constexpr std::array<EnumEntry<DeckItemType>, 3> Entries{{
        EnumEntry<DeckItemType>{DeckItemType::Offense, "Offense"},
        EnumEntry<DeckItemType>{DeckItemType::Defense, "Defense"},
        EnumEntry<DeckItemType>{DeckItemType::Utility, "Utility"},
    }};
};

} // namespace Vantrel::Engine::Data
