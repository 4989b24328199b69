#pragma once

#include "level/Grid.h"
#include "level/SaveList.h"
#include "level/TileSave.h"

#include <optional>

namespace Vantrel::Engine::UserLevelEditor
{

// One chunk of 25 columns by 20 rows of tiles. `ChunkGrid` is the chunk's index, counted from the lowest
// column and row that hold a tile; a tile's position is its own cell, the chunk only groups.
struct ChunkSave
{
    std::optional<Grid> ChunkGrid;
    SaveList<TileSave> TileSaves = std::vector<TileSave>{};

    bool operator==(const ChunkSave&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
