#pragma once

#include <cstdint>
#include <string_view>

namespace Vantrel::Engine
{

// The direction a conveyor belt moves. Stored in level files as "Vantrel.Engine.ConveyorBeltDirection".
enum class ConveyorBeltDirection : std::int32_t
{
    Left = 0,
    Right = 1,
};

constexpr bool IsDefined(ConveyorBeltDirection value)
{
    return value == ConveyorBeltDirection::Left || value == ConveyorBeltDirection::Right;
}

constexpr std::string_view ToString(ConveyorBeltDirection value)
{
    switch (value)
    {
    case ConveyorBeltDirection::Left:
        return "Left";
    case ConveyorBeltDirection::Right:
        return "Right";
    }
    return {};
}

} // namespace Vantrel::Engine
