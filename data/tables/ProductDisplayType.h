/*
 * Defines where in the shop an offer appears and gives each place its text name. ProductData
 * stores one of these as DisplayType, next to the DisplayOrder number.
 */
#pragma once

#include "data/tables/EnumTraits.h"

#include <array>
#include <cstdint>

namespace Vantrel::Engine::Data
{

// Shop category and slot kind that shows an offer.
enum class ProductDisplayType : int32_t
{
    // The default of ProductData::DisplayType and the value ProductDataMap sets for an empty
    // display_type cell.
    None = 0,
    Gold = 1,
    Gem = 2,
    LootBox = 3,
    RunnerSkin = 4,
    Runner = 5,
    PowerUp = 6,
    // The two pass kinds are separate values, so code meant for both has to test 7 and 8.
    BattlePassVIP = 7,
    BattlePassVVIP = 8,
    SpecialOffer = 9,
    // The today offers take 10 to 12 and BoxTicket follows at 13, so a test for "10 or more" would
    // also catch box tickets.
    TodayOfferFree = 10,
    TodayOfferAdFree = 11,
    TodayOfferVIPFree = 12,
    BoxTicket = 13,
};

template <> struct EnumTraits<ProductDisplayType>
{
    // Fourteen entries match the values 0 to 13. A new place needs its enumerator, an entry here
    // and a size of 15.
    static constexpr std::array<EnumEntry<ProductDisplayType>, 14> Entries{{
        EnumEntry<ProductDisplayType>{ProductDisplayType::None, "None"},
        EnumEntry<ProductDisplayType>{ProductDisplayType::Gold, "Gold"},
        EnumEntry<ProductDisplayType>{ProductDisplayType::Gem, "Gem"},
        EnumEntry<ProductDisplayType>{ProductDisplayType::LootBox, "LootBox"},
        EnumEntry<ProductDisplayType>{ProductDisplayType::RunnerSkin, "RunnerSkin"},
        EnumEntry<ProductDisplayType>{ProductDisplayType::Runner, "Runner"},
        EnumEntry<ProductDisplayType>{ProductDisplayType::PowerUp, "PowerUp"},
        EnumEntry<ProductDisplayType>{ProductDisplayType::BattlePassVIP, "BattlePassVIP"},
        EnumEntry<ProductDisplayType>{ProductDisplayType::BattlePassVVIP, "BattlePassVVIP"},
        EnumEntry<ProductDisplayType>{ProductDisplayType::SpecialOffer, "SpecialOffer"},
        EnumEntry<ProductDisplayType>{ProductDisplayType::TodayOfferFree, "TodayOfferFree"},
        EnumEntry<ProductDisplayType>{ProductDisplayType::TodayOfferAdFree, "TodayOfferAdFree"},
        EnumEntry<ProductDisplayType>{ProductDisplayType::TodayOfferVIPFree, "TodayOfferVIPFree"},
        EnumEntry<ProductDisplayType>{ProductDisplayType::BoxTicket, "BoxTicket"},
    }};
};

} // namespace Vantrel::Engine::Data
