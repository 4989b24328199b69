/*
 * Converts between world points and cells, and does the cell arithmetic for neighbours, drags and
 * map limits. World conversions scale by the cell size, while the neighbour and drag helpers are
 * static and work on whole cells alone. An object is anchored at its lowest cell on both axes, and
 * the centre and start-cell methods both count its size from there.
 */
#include "editor/grid/EditorGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace Vantrel::Engine::UserLevelEditor
{

Platform::Vector3 EditorGrid::GetCellCenter(Platform::Vector2Int cell, Platform::Vector2Int size) const
{
    // With unit cells, an object 3 wide at x = 2 covers cells 2 to 4 and gets 2 + 1.5 = 3.5.
    return {static_cast<float>(cell.x) * _cellSize.x + static_cast<float>(size.x) * _cellSize.x / 2.0f,
            static_cast<float>(cell.y) * _cellSize.y + static_cast<float>(size.y) * _cellSize.y / 2.0f, 0.0f};
}

Platform::Vector2Int EditorGrid::GetGridOnWorldPosition(Platform::Vector3 world,
                                                        Platform::Vector2Int size) const
{
    // The object's half size is taken in cells, so a one-cell object starts at the cell under the point
    // whatever the cell size.
    const auto axis = [](float p, float s, int count)
    {
        // Floor, not truncation, keeps negative points right: -0.5 lies in cell -1, not 0. For p =
        // 3.7, s = 1 and count 3 this gives 3 - 1 = 2, so cells 2 to 4 surround the point's cell.
        return static_cast<int>(std::floor(p / s)) -
               static_cast<int>(std::floor(static_cast<float>(count) / 2.0f));
    };
    return {axis(world.x, _cellSize.x, size.x), axis(world.y, _cellSize.y, size.y)};
}

Platform::Vector2 EditorGrid::GetSizeOffset(Platform::Vector2Int size) const
{
    return {static_cast<float>(size.x) * _cellSize.x / 2.0f, static_cast<float>(size.y) * _cellSize.y / 2.0f};
}

Platform::Vector2Int EditorGrid::DirectionOffset(std::int32_t pattern)
{
    // Only single block bits have a case; a ramp bit such as 2, or a sum of bits such as 5, gives
    // no step.
    switch (pattern)
    {
    case 1:
        return {0, 1};
    case 4:
        return {1, 1};
    case 16:
        return {1, 0};
    case 64:
        return {1, -1};
    case 256:
        return {0, -1};
    case 1024:
        return {-1, -1};
    case 4096:
        return {-1, 0};
    case 16384:
        return {-1, 1};
    default:
        return {0, 0};
    }
}

Platform::Vector2Int EditorGrid::GetTargetGrid(std::int32_t pattern, Platform::Vector2Int grid,
                                               Platform::Vector2Int size)
{
    const Platform::Vector2Int step = DirectionOffset(pattern);
    return {grid.x + step.x * size.x, grid.y + step.y * size.y};
}

PlacementRange EditorGrid::GetPlacementRange(Platform::Vector2Int start, Platform::Vector2Int end,
                                             Platform::Vector2Int objectSize)
{
    // A size below 1 counts as 1, which keeps the division in steps away from zero.
    const int sx = objectSize.x < 1 ? 1 : objectSize.x;
    const int sy = objectSize.y < 1 ? 1 : objectSize.y;
    PlacementRange range;
    range.Direction = {end.x < start.x ? -1 : 1, end.y < start.y ? -1 : 1};
    // Distances in 64 bits: two cells at the ends of the integer range stay exact.
    const auto distance = [](int a, int b) { return static_cast<long long>(b) - static_cast<long long>(a); };
    // From x = 2 to x = -5 with size 3 the distance is -7, so the range is 7 / 3 = 2 steps. The
    // cap matters because two int cells can lie further apart than an int can hold.
    const auto steps = [](long long cells, int size) {
        return static_cast<int>(
            std::min<long long>(std::llabs(cells) / size, std::numeric_limits<int>::max()));
    };
    range.Size = {steps(distance(start.x, end.x), sx), steps(distance(start.y, end.y), sy)};
    return range;
}

bool EditorGrid::IsInBlockLimit(Platform::Vector2Int cell) const
{
    // A limit of 10 admits -10 to 9, which is 20 cells.
    return -_mapLimit.x <= cell.x && cell.x <= _mapLimit.x - 1 && -_mapLimit.y <= cell.y &&
           cell.y <= _mapLimit.y - 1;
}

bool EditorGrid::CheckMapLimit(Platform::Vector2Int cell) const
{
    // A limit of 10 admits -9 to 9 here, so cell -10 passes IsInBlockLimit but not this test.
    return -_mapLimit.x < cell.x && cell.x < _mapLimit.x && -_mapLimit.y < cell.y && cell.y < _mapLimit.y;
}

} // namespace Vantrel::Engine::UserLevelEditor
