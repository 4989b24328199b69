#pragma once

#include <cstdint>
#include <string_view>

namespace Vantrel::Engine
{

// The riding direction of an object on a rail. Stored in level files as "Vantrel.Engine.RailObjectMode".
enum class RailObjectMode : std::int32_t
{
    Normal = 0,
    Reversed = 1,
};

constexpr bool IsDefined(RailObjectMode value)
{
    return value == RailObjectMode::Normal || value == RailObjectMode::Reversed;
}

constexpr std::string_view ToString(RailObjectMode value)
{
    switch (value)
    {
    case RailObjectMode::Normal:
        return "Normal";
    case RailObjectMode::Reversed:
        return "Reversed";
    }
    return {};
}

} // namespace Vantrel::Engine
