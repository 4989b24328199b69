/*
 * Defines which platform store an offer belongs to, with a text name for each value.
 */
#pragma once

#include "data/tables/EnumTraits.h"

#include <array>
#include <cstdint>

namespace Vantrel::Engine::Data
{

// Platform store kind of a shop offer.
enum class ProductStore : int32_t
{
    // Set for an offer whose store_type cell is empty, and also ProductData's default.
    None = 0,
    AOS = 1,
    IOS = 2,
};

template <> struct EnumTraits<ProductStore>
{
    static constexpr std::array<EnumEntry<ProductStore>, 3> Entries{{
        EnumEntry<ProductStore>{ProductStore::None, "None"},
        EnumEntry<ProductStore>{ProductStore::AOS, "AOS"},
        EnumEntry<ProductStore>{ProductStore::IOS, "IOS"},
    }};
};

} // namespace Vantrel::Engine::Data
