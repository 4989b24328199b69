#pragma once

#include <cstdint>
#include <string_view>

namespace Vantrel::Engine
{

// How a path blocker answers its group's signal. Stored in level files as "Vantrel.Engine.SignalType".
enum class SignalType : std::int32_t
{
    Positive = 0,
    Negative = 1,
};

constexpr bool IsDefined(SignalType value)
{
    return value == SignalType::Positive || value == SignalType::Negative;
}

constexpr std::string_view ToString(SignalType value)
{
    switch (value)
    {
    case SignalType::Positive:
        return "Positive";
    case SignalType::Negative:
        return "Negative";
    }
    return {};
}

} // namespace Vantrel::Engine
