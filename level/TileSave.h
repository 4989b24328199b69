#pragma once

#include "level/Grid.h"
#include "level/TileBlockType.h"

#include <cstdint>
#include <optional>

namespace Vantrel::Engine::UserLevelEditor
{

// One tile. `ID` is the index of the style in the theme's tile brush style list; `TileType` the block shape.
struct TileSave
{
    std::int32_t ID = 0;
    std::optional<UserLevelEditor::Grid> Grid;
    TileBlockType TileType = TileBlockType::Block;

    bool operator==(const TileSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
