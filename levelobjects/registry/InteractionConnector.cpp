/*
 * Turns a level's stored teleport and rail links into connections between objects that already
 * stand in the scene, found by their cell. Teleports come first and are strict: a missing cell or
 * object throws, which leaves the later links, rail links included, unmade. Rail links then go
 * through the rails' manager and the platform manager, where a failed lookup costs a warning and
 * the rest of that link. A rail link without a cell still throws.
 */
#include "levelobjects/registry/InteractionConnector.h"

#include "framework/debug/DebugPrint.h"
#include "level/UserLevelData.h"
#include "levelobjects/registry/IGridObject.h"
#include "levelobjects/registry/IInteractionBuildSite.h"
#include "levelobjects/registry/IPlatformObjects.h"
#include "levelobjects/registry/IRailRiders.h"
#include "levelobjects/registry/IRidablePlatform.h"
#include "levelobjects/registry/ITeleportLink.h"
#include "levelobjects/registry/SceneComponentLookup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

#include <stdexcept>
#include <string>

namespace Vantrel::Engine::LevelObjects
{

namespace
{

std::string CellText(const UserLevelEditor::Grid& cell)
{
    return "(" + std::to_string(cell.X) + ", " + std::to_string(cell.Y) + ")";
}

// The result refers into the level's own record, so it is valid only while that record lives
// unchanged.
const UserLevelEditor::Grid& Required(const std::optional<UserLevelEditor::Grid>& cell,
                                      const std::string& record)
{
    if (!cell)
    {
        throw std::invalid_argument(record + ": no cell");
    }
    return *cell;
}

void LinkTeleports(IInteractionBuildSite& spawner, const UserLevelEditor::UserLevelData& level)
{
    if (!level.TeleportAreaConnections)
    {
        return;
    }
    const auto& links = *level.TeleportAreaConnections;
    for (std::size_t i = 0; i < links.size(); ++i)
    {
        const std::string record = "TeleportAreaConnections[" + std::to_string(i) + "]";
        const auto& start = Required(links[i].StartGrid, record + ".StartGrid");
        const auto& end = Required(links[i].EndGrid, record + ".EndGrid");
        Platform::Transform* from = spawner.FindInteraction(start);
        Platform::Transform* to = spawner.FindInteraction(end);
        if (from == nullptr || to == nullptr)
        {
            // When both ends are missing, the message names the start cell.
            throw std::invalid_argument(record + ": no object at " + CellText(from == nullptr ? start : end));
        }
        // An object without a teleport component, at either end, is passed over without an error.
        if (auto* entrance = from->gameObject().GetComponent<ITeleportLink>())
        {
            const auto* grid = from->gameObject().GetComponent<IGridObject>();
            // The footprint is the entrance's own, not that of the object at the end cell; an
            // entrance without a grid counts as one cell.
            const Platform::Vector2Int footprint =
                grid != nullptr ? grid->Grid() : Platform::Vector2Int(1, 1);
            entrance->SetConnection(spawner.GetInteractionCenter(footprint, end));
        }
        if (auto* exit = to->gameObject().GetComponent<ITeleportLink>())
        {
            exit->SetTeleport(true);
        }
    }
}

void LinkRailRiders(IInteractionBuildSite& spawner, const UserLevelEditor::UserLevelData& level)
{
    if (!level.RailConnections)
    {
        return;
    }
    const auto scene = spawner.BuildScene();
    // Both managers are looked up once for the whole list. Either may be null, which the checks
    // below turn into a warning per link.
    IRailRiders* rails = FindInScene<IRailRiders>(scene);
    IPlatformObjects* platforms = FindInScene<IPlatformObjects>(scene);
    const auto& links = *level.RailConnections;
    for (std::size_t i = 0; i < links.size(); ++i)
    {
        const auto& cell = Required(links[i].Grid, "RailConnections[" + std::to_string(i) + "]");
        Platform::Transform* object = spawner.FindInteraction(cell);
        if (object == nullptr)
        {
            Core::DebugPrint::LogWarning("LevelSpawner", "No interaction found at " + CellText(cell) + ".");
            continue;
        }
        if (rails == nullptr || !rails->TryAddStartObject(cell, links[i].Mode, object->gameObject()))
        {
            Core::DebugPrint::LogWarning("LevelSpawner", "No rail found at " + CellText(cell) + ".");
            continue;
        }
        // From here the object already rides its rail: a missing platform component or manager
        // only keeps it from being registered and does not undo the ride.
        auto* platform = object->gameObject().GetComponent<IRidablePlatform>();
        if (platform == nullptr || platforms == nullptr)
        {
            Core::DebugPrint::LogWarning("LevelSpawner", "No platform object found at " + CellText(cell) +
                                                             " | " + object->gameObject().Name() + ".");
            continue;
        }
        // Platforms are keyed by the order of these calls, and a skipped link makes none: with
        // links 0, 1 and 2 and no object for link 1, link 2 is registered second.
        platforms->Register(*platform);
        platform->SetPlatformManager(platforms);
    }
}

} // namespace

void InteractionConnector::Connect(IInteractionBuildSite& spawner,
                                   const UserLevelEditor::UserLevelData& level)
{
    LinkTeleports(spawner, level);
    LinkRailRiders(spawner, level);
}

} // namespace Vantrel::Engine::LevelObjects
