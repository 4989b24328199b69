#pragma once

#include "platform/engine/math/Vector2Int.h"

#include <algorithm>

namespace Vantrel::Engine::UserLevelEditor
{

// A rectangle of cells, both corners included.
struct CellRect
{
    Platform::Vector2Int Min{0, 0};
    Platform::Vector2Int Max{0, 0};

    // No cell at all.
    static CellRect Nothing() { return {{1, 1}, {0, 0}}; }
    // The rectangle with the two cells as opposite corners, grown by `margin` cells on every side.
    static CellRect Around(Platform::Vector2Int a, Platform::Vector2Int b, int margin)
    {
        return {{std::min(a.x, b.x) - margin, std::min(a.y, b.y) - margin},
                {std::max(a.x, b.x) + margin, std::max(a.y, b.y) + margin}};
    }
};

} // namespace Vantrel::Engine::UserLevelEditor
