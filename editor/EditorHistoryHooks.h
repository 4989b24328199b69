#pragma once

#include "editor/grid/TileType.h"
#include "editor/kinds/AnyLevelSave.h"
#include "platform/engine/math/Vector2Int.h"

namespace Vantrel::Engine::UserLevelEditor
{

// The steps of an edit that belong to the edit history, the link and path tools and the checkpoint line,
// called where the edit takes them. Until those tools come, each does nothing: an edit is not recorded for
// undo and no line or arrow is drawn.
class EditorHistoryHooks
{
public:
    // The undo record of a block drag, taken before its limits are checked.
    static void RecordBlockPlacement(TileType, Platform::Vector2Int, Platform::Vector2Int) {}
    // The undo record of an object placement (a single, a row or an area), taken before it is made.
    static void RecordInteractionPlacement(const AnyLevelSave&, Platform::Vector2Int, Platform::Vector2Int,
                                           Platform::Vector2Int)
    {
    }
    // The undo record of an object's move to its new cell.
    static void RecordInteractionReplace(const AnyLevelSave&, Platform::Vector2Int, Platform::Vector2Int,
                                         Platform::Vector2Int)
    {
    }
    // The undo record of an erased rectangle.
    static void RecordEraseArea(Platform::Vector2Int, Platform::Vector2Int) {}
    // The line through the checkpoints in race order, redrawn after the order changed.
    static void UpdateCheckPointPath() {}
};

} // namespace Vantrel::Engine::UserLevelEditor
