#pragma once

#include "editor/grid/PlacementRange.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector2Int.h"
#include "platform/engine/math/Vector3.h"

#include <array>
#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// The editor's grid: square cells in the plane z = 0, x to the right and y upwards, cell (x, y) covering
// (x * sx, y * sy) to ((x + 1) * sx, (y + 1) * sy); and the map limit (w, h), a box of 2w x 2h world units
// centred on the origin.
class EditorGrid
{
public:
    // The eight neighbour directions in the order neighbour walks visit them (ascending block bit).
    static constexpr std::array<std::int32_t, 8> NeighbourBits{1, 4, 16, 64, 256, 1024, 4096, 16384};

    EditorGrid() = default;
    EditorGrid(Platform::Vector2 cellSize, Platform::Vector2Int mapLimit)
        : _cellSize(cellSize), _mapLimit(mapLimit)
    {
    }

    Platform::Vector2 CellSize() const { return _cellSize; }
    Platform::Vector2Int MapLimit() const { return _mapLimit; }
    void SetMapLimit(Platform::Vector2Int limit) { _mapLimit = limit; }

    // The centre of a size-cell object anchored at `cell`, at z = 0.
    Platform::Vector3 GetCellCenter(Platform::Vector2Int cell, Platform::Vector2Int size = {1, 1}) const;
    // The start cell that centres a size-cell object on the point: per axis floor(p / s) - floor(s * size /
    // 2).
    Platform::Vector2Int GetGridOnWorldPosition(Platform::Vector3 world,
                                                Platform::Vector2Int size = {1, 1}) const;
    // Half of `size` cells in world units.
    Platform::Vector2 GetSizeOffset(Platform::Vector2Int size) const;

    // The neighbour of `grid` in the direction of a block bit, `size` cells away per axis; `grid` itself for
    // any other pattern value.
    static Platform::Vector2Int GetTargetGrid(std::int32_t pattern, Platform::Vector2Int grid,
                                              Platform::Vector2Int size = {1, 1});
    // The one-cell offset of a block bit, (0, 0) for any other value.
    static Platform::Vector2Int DirectionOffset(std::int32_t pattern);
    static PlacementRange GetPlacementRange(Platform::Vector2Int start, Platform::Vector2Int end,
                                            Platform::Vector2Int objectSize = {1, 1});

    // The block tools' test: -w <= x <= w - 1 and -h <= y <= h - 1.
    bool IsInBlockLimit(Platform::Vector2Int cell) const;
    // The strict test of the object and decoration tools: -w < x < w and -h < y < h.
    bool CheckMapLimit(Platform::Vector2Int cell) const;

private:
    Platform::Vector2 _cellSize{1.0f, 1.0f};
    Platform::Vector2Int _mapLimit{0, 0};
};

} // namespace Vantrel::Engine::UserLevelEditor
