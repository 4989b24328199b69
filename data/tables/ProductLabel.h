/*
 * Defines the badges an offer can carry and the text name of each.
 */
#pragma once

#include "data/tables/EnumTraits.h"

#include <array>
#include <cstdint>

namespace Vantrel::Engine::Data
{

// Badge shown on a shop offer.
enum class ProductLabel : int32_t
{
    // No badge; used for an empty label cell and as ProductData's default.
    None = 0,
    Bonus = 1,
    Hot = 2,
    Sale = 3,
};

template <> struct EnumTraits<ProductLabel>
{
    // The size must grow with the list, since a fifth entry in an array of 4 does not compile.
    static constexpr std::array<EnumEntry<ProductLabel>, 4> Entries{{
        EnumEntry<ProductLabel>{ProductLabel::None, "None"},
        EnumEntry<ProductLabel>{ProductLabel::Bonus, "Bonus"},
        EnumEntry<ProductLabel>{ProductLabel::Hot, "Hot"},
        EnumEntry<ProductLabel>{ProductLabel::Sale, "Sale"},
    }};
};

} // namespace Vantrel::Engine::Data
