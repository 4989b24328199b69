/*
 * Defines a four-member enum and the name table through which the EnumTraits helpers turn its
 * values into text and back.
 */
#pragma once

#include "data/tables/EnumTraits.h"

#include <array>
#include <cstdint>

namespace Vantrel::Engine::Data
{

// Destruction kind of an effect or obstacle.
enum class DestructionType : int32_t
{
    A = 0,
    B = 1,
    C = 2,
    D = 3,
};

template <> struct EnumTraits<DestructionType>
{
    // A member missing here would print as digits: EnumToString gives "B" for 1 but "4" for 4.
    static constexpr std::array<EnumEntry<DestructionType>, 4> Entries{{
        EnumEntry<DestructionType>{DestructionType::A, "A"},
        EnumEntry<DestructionType>{DestructionType::B, "B"},
        EnumEntry<DestructionType>{DestructionType::C, "C"},
        EnumEntry<DestructionType>{DestructionType::D, "D"},
    }};
};

} // namespace Vantrel::Engine::Data
