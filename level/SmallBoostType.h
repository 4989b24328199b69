#pragma once

#include <cstdint>
#include <string_view>

namespace Vantrel::Engine
{

// The kind of a small boost pad. Stored in level files as "Vantrel.Engine.SmallBoostType".
enum class SmallBoostType : std::int32_t
{
    Normal = 0,
    Slow = 1,
    Fast = 2,
};

constexpr bool IsDefined(SmallBoostType value)
{
    return value == SmallBoostType::Normal || value == SmallBoostType::Slow || value == SmallBoostType::Fast;
}

constexpr std::string_view ToString(SmallBoostType value)
{
    switch (value)
    {
    case SmallBoostType::Normal:
        return "Normal";
    case SmallBoostType::Slow:
        return "Slow";
    case SmallBoostType::Fast:
        return "Fast";
    }
    return {};
}

} // namespace Vantrel::Engine
