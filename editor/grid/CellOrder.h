#pragma once

#include "platform/engine/math/Vector2Int.h"

namespace Vantrel::Engine::UserLevelEditor
{

// The order of the editor's cell registries: by row from the bottom, then by column from the left. A saved
// level lists its records in this order, whatever order they were placed in.
struct CellOrder
{
    bool operator()(const Platform::Vector2Int& a, const Platform::Vector2Int& b) const
    {
        return a.y != b.y ? a.y < b.y : a.x < b.x;
    }
};

} // namespace Vantrel::Engine::UserLevelEditor
