#pragma once

#include "editor/history/CellChange.h"
#include "editor/history/EditorLevelSnapshot.h"
#include "editor/history/ListChange.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{

// What one edit changed, between the level's snapshot before it and the one after it: the cells of each
// registry whose content differs, with both sides, and each ordered list that differs, whole. Holding only
// the differences keeps an edit's record as small as the edit, whatever the level's size.
struct EditorLevelChanges
{
    std::vector<CellChange<TileObjectInfo>> Tiles;
    std::vector<CellChange<WireObjectInfo>> Wires;
    std::vector<CellChange<ClimbObjectInfo>> Climbs;
    std::vector<CellChange<InteractionSnapshot>> Interactions;
    std::vector<CellChange<RailLinkSnapshot>> RailConnections;
    std::optional<ListChange<CellLink>> PathBlockerConnections;
    std::optional<ListChange<CellLink>> TeleportAreaConnections;
    std::optional<ListChange<Platform::Vector2Int>> CheckPoints;
    std::vector<CellChange<DecorationInfo>> Decorations;

    static EditorLevelChanges Between(const EditorLevelSnapshot& before, const EditorLevelSnapshot& after);

    bool IsEmpty() const;
    // The number of cells and list entries held, both sides counted.
    std::size_t EntryCount() const;
};

} // namespace Vantrel::Engine::UserLevelEditor
