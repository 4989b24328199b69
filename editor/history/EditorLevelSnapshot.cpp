#include "editor/history/EditorLevelSnapshot.h"

namespace Vantrel::Engine::UserLevelEditor
{

namespace
{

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

} // namespace

EditorLevelSnapshot EditorLevelSnapshot::Take(const EditorRegistries& registries)
{
    EditorLevelSnapshot snapshot = TakeLinks(registries);
    snapshot.Tiles = registries.Tiles;
    snapshot.Wires = registries.Wires;
    snapshot.Climbs = registries.Climbs;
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
