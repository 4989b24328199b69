#pragma once

#include "data/tables/EnumTraits.h"

#include <array>
#include <cstdint>

namespace Vantrel::Engine::Data
{

// How a skill is used: one use, or a chain of combo steps.
enum class SkillStateType : int32_t
{
    Normal = 0,
    Combo = 1,
};

template <> struct EnumTraits<SkillStateType>
{
    static constexpr std::array<EnumEntry<SkillStateType>, 2> Entries{{
        EnumEntry<SkillStateType>{SkillStateType::Normal, "Normal"},
        EnumEntry<SkillStateType>{SkillStateType::Combo, "Combo"},
    }};
};

} // namespace Vantrel::Engine::Data
