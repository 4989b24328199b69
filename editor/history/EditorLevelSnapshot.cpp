/*
 * Copies the editor's registries into plain values keyed by cell, following placement pointers
 * only while the copy is made. Take begins with the result of TakeLinks, which fills the links and
 * the checkpoint order, then adds blocks, interaction records and decorations to the same
 * snapshot. CellsIn is the step that narrows the three block maps to a region.
 */
#include "editor/history/EditorLevelSnapshot.h"

namespace Vantrel::Engine::UserLevelEditor
{

namespace
{

// Keeps the order of the links, so two snapshots can be compared as ordered lists. Both ends of
// each link must point to live placements, since they are dereferenced unchecked.
std::vector<CellLink> LinkCells(const std::vector<PlacementLink>& links)
{
    std::vector<CellLink> cells;
    cells.reserve(links.size());
    for (const PlacementLink& link : links)
    {
        cells.push_back({link.Start->Grid(), link.End->Grid()});
    }
    return cells;
}

// The entries of a cell map inside the region, row by row (the map's order).
template <class T>
EditorRegistries::CellMap<T> CellsIn(const EditorRegistries::CellMap<T>& cells,
                                     const std::optional<CellRect>& region)
{
    if (!region)
    {
        return cells;
    }
    // Both corners are inclusive. For x 2 to 4 and y 1 to 2, each row starts at the first key not
    // before (2, y) and stops after x = 4 or when the row ends, so cells outside the region are
    // hardly visited. A region whose Min lies past its Max gives an empty map.
    EditorRegistries::CellMap<T> inside;
    for (int y = region->Min.y; y <= region->Max.y; ++y)
    {
        for (auto at = cells.lower_bound({region->Min.x, y});
             at != cells.end() && at->first.y == y && at->first.x <= region->Max.x; ++at)
        {
            // Keys arrive in ascending order, so the end is the right hint and each insertion
            // avoids a search.
            inside.emplace_hint(inside.end(), at->first, at->second);
        }
    }
    return inside;
}

} // namespace

EditorLevelSnapshot EditorLevelSnapshot::Take(const EditorRegistries& registries,
                                              const std::optional<CellRect>& blockRegion)
{
    EditorLevelSnapshot snapshot = TakeLinks(registries);
    snapshot.Tiles = CellsIn(registries.Tiles, blockRegion);
    snapshot.Wires = CellsIn(registries.Wires, blockRegion);
    snapshot.Climbs = CellsIn(registries.Climbs, blockRegion);
    for (const auto& [cell, info] : registries.Interactions)
    {
        snapshot.Interactions.emplace_hint(snapshot.Interactions.end(), cell,
                                           InteractionSnapshot{info.Type, info.LevelPlacement->GetData()});
    }
    snapshot.Decorations = registries.Decorations;
    return snapshot;
}

EditorLevelSnapshot EditorLevelSnapshot::TakeLinks(const EditorRegistries& registries)
{
    EditorLevelSnapshot snapshot;
    for (const auto& [rider, link] : registries.RailConnections)
    {
        // Riders are not visited in cell order, hence no hint here; if two shared an anchor cell,
        // the one visited last would stay.
        snapshot.RailConnections.insert_or_assign(rider->Grid(),
                                                  RailLinkSnapshot{link.Rail->Grid(), link.RailMode});
    }
    snapshot.PathBlockerConnections = LinkCells(registries.PathBlockerConnections);
    snapshot.TeleportAreaConnections = LinkCells(registries.TeleportAreaConnections);
    snapshot.CheckPoints.reserve(registries.CheckPoints.size());
    for (const InteractionLevelPlacement* checkPoint : registries.CheckPoints)
    {
        snapshot.CheckPoints.push_back(checkPoint->Grid());
    }
    return snapshot;
}

} // namespace Vantrel::Engine::UserLevelEditor
