/*
 * Gives each language choice a fixed number and a name that code can look up through EnumTraits.
 */
#pragma once

#include "data/tables/EnumTraits.h"

#include <array>
#include <cstdint>

namespace Vantrel::Engine::Data
{

// Language choice stored in the saved options.
enum class LocaleType : int32_t
{
    None = 0,
    EN_US = 1,
    KO_KR = 2,
};

template <> struct EnumTraits<LocaleType>
{
    // A new language needs its entry here, with the array size of 3 raised to match.
    static constexpr std::array<EnumEntry<LocaleType>, 3> Entries{{
        EnumEntry<LocaleType>{LocaleType::None, "None"},
        EnumEntry<LocaleType>{LocaleType::EN_US, "EN_US"},
        EnumEntry<LocaleType>{LocaleType::KO_KR, "KO_KR"},
    }};
};

} // namespace Vantrel::Engine::Data
