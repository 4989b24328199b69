#pragma once

#include "platform/engine/math/Vector2Int.h"

#include <optional>

namespace Vantrel::Engine::UserLevelEditor
{

// What one cell of a registry held before an edit and after it; an empty side means the cell held nothing.
template <class T> struct CellChange
{
    Platform::Vector2Int Cell{0, 0};
    std::optional<T> Before;
    std::optional<T> After;
};

} // namespace Vantrel::Engine::UserLevelEditor
