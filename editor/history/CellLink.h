#pragma once

#include "platform/engine/math/Vector2Int.h"

namespace Vantrel::Engine::UserLevelEditor
{

// A link between two placements by their anchor cells: a beam from one path blocker to another, or a
// teleport pair from its entrance to its exit.
struct CellLink
{
    Platform::Vector2Int Start{0, 0};
    Platform::Vector2Int End{0, 0};

    bool operator==(const CellLink&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
