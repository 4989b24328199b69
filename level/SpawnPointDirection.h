#pragma once

#include <cstdint>
#include <string_view>

namespace Vantrel::Engine
{

// The direction runners face at a spawn point. Stored in level files as "Vantrel.Engine.SpawnPointDirection".
enum class SpawnPointDirection : std::int32_t
{
    Right = 0,
    Left = 1,
};

constexpr bool IsDefined(SpawnPointDirection value)
{
    return value == SpawnPointDirection::Right || value == SpawnPointDirection::Left;
}

constexpr std::string_view ToString(SpawnPointDirection value)
{
    switch (value)
    {
    case SpawnPointDirection::Right:
        return "Right";
    case SpawnPointDirection::Left:
        return "Left";
    }
    return {};
}

} // namespace Vantrel::Engine
