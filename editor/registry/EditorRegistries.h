#pragma once

#include "editor/grid/CellOrder.h"
#include "editor/registry/ClimbObjectInfo.h"
#include "editor/registry/DecorationInfo.h"
#include "editor/registry/InteractionInfo.h"
#include "editor/registry/PlacementLink.h"
#include "editor/registry/RailConnectionInfo.h"
#include "editor/registry/TileObjectInfo.h"
#include "editor/registry/WireObjectInfo.h"
#include "platform/engine/math/Vector2Int.h"

#include <map>
#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{

// The editor's per-cell registries, each ordered by cell (so a save lists a level's records the same way
// whatever order they were placed in), and the links between placements. A cell holds at most one of a
// tile, a wire and a climb.
class EditorRegistries
{
public:
    template <class T> using CellMap = std::map<Platform::Vector2Int, T, CellOrder>;

    CellMap<TileObjectInfo> Tiles;
    CellMap<WireObjectInfo> Wires;
    CellMap<ClimbObjectInfo> Climbs;
    CellMap<InteractionInfo> Interactions;
    CellMap<DecorationInfo> Decorations;
    std::map<const InteractionLevelPlacement*, RailConnectionInfo> RailConnections;
    std::vector<PlacementLink> PathBlockerConnections;
    std::vector<PlacementLink> TeleportAreaConnections;
    // Checkpoints in race order.
    std::vector<const InteractionLevelPlacement*> CheckPoints;
    CellMap<const InteractionLevelPlacement*> TriggerAreas;

    int GetTotalBlockCount() const { return static_cast<int>(Tiles.size() + Wires.size() + Climbs.size()); }
    bool HasBlock(Platform::Vector2Int cell) const
    {
        return Tiles.contains(cell) || Wires.contains(cell) || Climbs.contains(cell);
    }
    // The placement whose footprint covers the cell, or null.
    InteractionLevelPlacement* FindInteractionCovering(Platform::Vector2Int cell) const;
    // Removes every entry of every table.
    void Clear();
};

} // namespace Vantrel::Engine::UserLevelEditor
