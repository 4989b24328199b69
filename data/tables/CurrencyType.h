/*
 * Pairs each price currency's fixed number with its name, so data can state either.
 */
#pragma once

#include "data/tables/EnumTraits.h"

#include <array>
#include <cstdint>

namespace Vantrel::Engine::Data
{

// Currency of a price.
enum class CurrencyType : int32_t
{
    Gold = 0,
    Gem = 1,
    Cash = 2,
    // This is 3 here but 14 in ContentType, so numbers must not be carried from one enum to the
    // other.
    RunnerMaterial = 3,
};

template <> struct EnumTraits<CurrencyType>
{
    static constexpr std::array<EnumEntry<CurrencyType>, 4> Entries{{
        EnumEntry<CurrencyType>{CurrencyType::Gold, "Gold"},
        EnumEntry<CurrencyType>{CurrencyType::Gem, "Gem"},
        EnumEntry<CurrencyType>{CurrencyType::Cash, "Cash"},
        EnumEntry<CurrencyType>{CurrencyType::RunnerMaterial, "RunnerMaterial"},
    }};
};

} // namespace Vantrel::Engine::Data
