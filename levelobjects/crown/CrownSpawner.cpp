/*
 * Works out where a level's crown starts and spawns it over the network there. SpawnWithLevel
 * first rules out other modes and peers, then asks PlaceOf for a position, resolves the prefab
 * through the session's table, spawns, and finally moves the crown into the level's scene. PlaceOf
 * reads only the level's records and the build site, so it can be called without a session.
 */
#include "levelobjects/crown/CrownSpawner.h"

#include "framework/debug/DebugPrint.h"
#include "level/UserLevelData.h"
#include "levelobjects/registry/IInteractionBuildSite.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkPrefabTable.h"
#include "platform/net/NetworkRunner.h"

namespace Vantrel::Engine::LevelObjects
{

std::optional<Platform::Vector3> CrownSpawner::PlaceOf(const IInteractionBuildSite& spawner,
                                                       const UserLevelEditor::UserLevelData& level)
{
    if (level.GoalAreaSaves)
    {
        for (const auto& goal : *level.GoalAreaSaves)
        {
            // Records without a grid are passed over. The first one with a grid settles the place,
            // whether or not its object was built.
            if (!goal.Grid)
            {
                continue;
            }
            // The built object's actual position is preferred; the centre computed from the grid
            // stands in when nothing was placed there.
            if (const Platform::Transform* placed = spawner.FindInteraction(*goal.Grid))
            {
                return placed->Position();
            }
            return spawner.GetInteractionCenter(*goal.Grid);
        }
    }
    // Reached only when no goal area has a grid.
    if (level.SpawnPointSaves)
    {
        for (const auto& point : *level.SpawnPointSaves)
        {
            if (point.Grid)
            {
                // A spawn point centre at y = 1 gives a crown at y = 4.
                return spawner.GetSpawnPointCenter(*point.Grid) +
                       Platform::Vector3(0.0f, AboveSpawnPoint, 0.0f);
            }
        }
    }
    return std::nullopt;
}

Platform::Net::NetworkObject* CrownSpawner::SpawnWithLevel(IInteractionBuildSite& spawner,
                                                           const UserLevelEditor::UserLevelData& level,
                                                           Platform::Net::NetworkRunner* session)
{
    // The null test must come before IsServer, which needs a session.
    if (level.ModeType != Data::ModeType::CrownChaser || session == nullptr || !session->IsServer())
    {
        return nullptr;
    }
    const std::optional<Platform::Vector3> place = PlaceOf(spawner, level);
    if (!place)
    {
        Core::DebugPrint::LogError("LevelSpawner",
                                   "A crown-chaser level needs a goal area or a spawn point for "
                                   "its crown; no crown is spawned.");
        return nullptr;
    }
    Platform::Net::NetworkPrefabTable& table = session->Templates();
    Platform::Net::NetworkPrefabId id;
    // The address is registered only if the table has no id for it or the id yields no template. A
    // prefab that is already usable keeps its id.
    if (!table.TryGetId(CrownAddress, id) || table.TryGetTemplate(id) == nullptr)
    {
        id = table.RegisterAddress(CrownAddress);
    }
    // Looked up again because id may have just changed. Null here means that registering did not
    // yield a prefab either.
    Platform::Net::NetworkObject* crownTemplate = table.TryGetTemplate(id);
    if (crownTemplate == nullptr)
    {
        Core::DebugPrint::LogError("LevelSpawner", std::string("No networked prefab at ") + CrownAddress +
                                                       "; no crown is spawned.");
        return nullptr;
    }
    Platform::Net::NetworkObject* crown = session->Spawn(*crownTemplate, *place);
    // The level may be built while a loading scene is the active one, and that scene's objects go with it:
    // the crown lives in the level's own scene.
    const Platform::Scene levelScene = spawner.BuildScene();
    // Only a crown without a parent is moved; one already attached to something stays with its
    // parent. An invalid level scene leaves it where it was spawned.
    if (crown != nullptr && levelScene.IsValid() && crown->gameObject().Transform().Parent() == nullptr &&
        crown->gameObject().GetScene() != levelScene)
    {
        Platform::SceneManager::MoveGameObjectToScene(crown->gameObject(), levelScene);
    }
    return crown;
}

} // namespace Vantrel::Engine::LevelObjects
