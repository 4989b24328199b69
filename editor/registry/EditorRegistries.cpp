/*
 * Finds the placement that covers a cell and empties the tables together.
 */
#include "editor/registry/EditorRegistries.h"

namespace Vantrel::Engine::UserLevelEditor
{

InteractionLevelPlacement* EditorRegistries::FindInteractionCovering(Platform::Vector2Int cell) const
{
    // A placement starting on the cell wins over one that merely reaches it; otherwise the first
    // match in cell order is returned.
    if (auto found = Interactions.find(cell); found != Interactions.end())
    {
        return found->second.LevelPlacement.get();
    }
    for (const auto& [start, info] : Interactions)
    {
        const InteractionLevelPlacement& placement = *info.LevelPlacement;
        const bool onSpawn = info.Type == InteractionType::SpawnPoint &&
                             placement.HasGridOnSpawnPlacement(cell, placement.SpawnGridSize());
        if (onSpawn || placement.HasGridOnPlacement(cell))
        {
            return info.LevelPlacement.get();
        }
    }
    return nullptr;
}

void EditorRegistries::Clear()
{
    // The links and lists hold plain pointers to placements that Interactions owns, so they go
    // before Interactions.clear() destroys those placements.
    RailConnections.clear();
    PathBlockerConnections.clear();
    TeleportAreaConnections.clear();
    CheckPoints.clear();
    TriggerAreas.clear();
    Tiles.clear();
    Wires.clear();
    Climbs.clear();
    Interactions.clear();
    Decorations.clear();
}

} // namespace Vantrel::Engine::UserLevelEditor
