#pragma once

#include "level/TileBlockType.h"

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// A tile cell of the editor: the index of its style in the theme's tile brush and its shape.
struct TileObjectInfo
{
    std::int32_t ID = 0;
    TileBlockType TileType = TileBlockType::Block;

    bool operator==(const TileObjectInfo&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
