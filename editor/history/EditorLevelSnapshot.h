#pragma once

#include "editor/history/CellLink.h"
#include "editor/history/CellRect.h"
#include "editor/history/InteractionSnapshot.h"
#include "editor/history/RailLinkSnapshot.h"
#include "editor/registry/EditorRegistries.h"

#include <optional>
#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{

// The editor's registries as values keyed by cell: the blocks, the level objects' records, the decorations,
// and the links and the checkpoint order by their placements' anchor cells. It holds no pointer into the
// registries, so it stays true while placements are removed and made again.
struct EditorLevelSnapshot
{
    EditorRegistries::CellMap<TileObjectInfo> Tiles;
    EditorRegistries::CellMap<WireObjectInfo> Wires;
    EditorRegistries::CellMap<ClimbObjectInfo> Climbs;
    EditorRegistries::CellMap<InteractionSnapshot> Interactions;
    // Keyed by the rider's anchor.
    EditorRegistries::CellMap<RailLinkSnapshot> RailConnections;
    std::vector<CellLink> PathBlockerConnections;
    std::vector<CellLink> TeleportAreaConnections;
    std::vector<Platform::Vector2Int> CheckPoints;
    EditorRegistries::CellMap<DecorationInfo> Decorations;

    // With a region, only the blocks inside it are taken (the objects, links and decorations always whole):
    // an edit known to change blocks there only is then recorded without copying the level's blocks.
    static EditorLevelSnapshot Take(const EditorRegistries& registries,
                                    const std::optional<CellRect>& blockRegion = std::nullopt);
    // Only the links and the checkpoint order.
    static EditorLevelSnapshot TakeLinks(const EditorRegistries& registries);
};

} // namespace Vantrel::Engine::UserLevelEditor
