#pragma once

#include <cstdint>
#include <string_view>

namespace Vantrel::Core
{

// The camera mode of a level: one shared camera or one per player. Stored in level files as
// "Vantrel.Core.CameraMode".
enum class CameraMode : std::int32_t
{
    Share = 0,
    Personal = 1,
};

constexpr bool IsDefined(CameraMode value)
{
    return value == CameraMode::Share || value == CameraMode::Personal;
}

constexpr std::string_view ToString(CameraMode value)
{
    switch (value)
    {
    case CameraMode::Share:
        return "Share";
    case CameraMode::Personal:
        return "Personal";
    }
    return {};
}

} // namespace Vantrel::Core
