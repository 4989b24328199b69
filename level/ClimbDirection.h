#pragma once

#include <cstdint>
#include <string_view>

namespace Vantrel::Engine::UserLevelEditor
{

// The side a climbing wall faces. Stored in level files as "Vantrel.Engine.UserLevelEditor.ClimbDirection".
enum class ClimbDirection : std::int32_t
{
    None = -1,
    Left = 0,
    Right = 1,
};

constexpr bool IsDefined(ClimbDirection value)
{
    return value == ClimbDirection::None || value == ClimbDirection::Left || value == ClimbDirection::Right;
}

constexpr std::string_view ToString(ClimbDirection value)
{
    switch (value)
    {
    case ClimbDirection::None:
        return "None";
    case ClimbDirection::Left:
        return "Left";
    case ClimbDirection::Right:
        return "Right";
    }
    return {};
}

} // namespace Vantrel::Engine::UserLevelEditor
