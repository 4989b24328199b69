/*
 * Numbers the product kinds 0 to 2 and lists them with their names in the same order, so an
 * entry's index equals its value.
 */
#pragma once

#include "data/tables/EnumTraits.h"

#include <array>
#include <cstdint>

namespace Vantrel::Engine::Data
{

// Store product kind of a shop offer.
enum class StoreProductType : int32_t
{
    Consumable = 0,
    NonConsumable = 1,
    Subscription = 2,
};

template <> struct EnumTraits<StoreProductType>
{
    // The size must be raised together with the enum and its rows.
    static constexpr std::array<EnumEntry<StoreProductType>, 3> Entries{{
        EnumEntry<StoreProductType>{StoreProductType::Consumable, "Consumable"},
        EnumEntry<StoreProductType>{StoreProductType::NonConsumable, "NonConsumable"},
        EnumEntry<StoreProductType>{StoreProductType::Subscription, "Subscription"},
    }};
};

} // namespace Vantrel::Engine::Data
