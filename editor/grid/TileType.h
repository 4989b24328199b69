#pragma once

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// The shape the tile tool paints.
enum class TileType : std::int32_t
{
    NONE = -1,
    Block = 0,
    Ramp = 1,
    Climb = 2,
    Wire = 3,
    Eave = 4,
};

} // namespace Vantrel::Engine::UserLevelEditor
