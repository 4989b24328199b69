/*
 * Carries out the level builder's requests by passing each to whatever manager or component is
 * present at call time. Apart from the scene and the optional pool list it keeps no state, so
 * managers are looked up anew on each call. A missing service or camera manager makes the setter a
 * no-op, a missing checkpoint receiver is reported as false, and a missing mode manager reads as
 * Main. Spawn places come from the mode rules if there are any, otherwise from the level's own
 * starting point.
 */
#include "levelobjects/build/SceneLevelBuildServices.h"

#include "framework/display/CameraManager.h"
#include "level/IMapServices.h"
#include "level/MapUtils.h"
#include "levelobjects/build/VTSpawnPoint.h"
#include "levelobjects/registry/SceneComponentLookup.h"
#include "match/core/levelobjects/build/ILevelCheckPoints.h"
#include "match/core/modes/IGameModeManager.h"
#include "match/core/modes/ISpawnPointRules.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Vantrel::Engine::UserLevelEditor
{

void SceneLevelBuildServices::SetLevelMode(const std::shared_ptr<UserLevelData>& level)
{
    if (auto services = MapUtils::Services())
    {
        services->SetLevelMode(level);
    }
}

Data::ModeType SceneLevelBuildServices::Mode() const
{
    const IGameModeManager* modes = IGameModeManager::Instance();
    return modes != nullptr ? modes->Mode() : Data::ModeType::Main;
}

void SceneLevelBuildServices::SetCameraSpawnPoint(const Platform::Vector3& position)
{
    if (Core::CameraManager::HasInstance())
    {
        Core::CameraManager::Instance().SetSpawnPoint(position);
    }
}

bool SceneLevelBuildServices::SetCheckPoints(const std::vector<Platform::Transform*>& checkPoints)
{
    // The search runs on each call. Without a pool callback the list of trees to skip is empty.
    auto* receiver = LevelObjects::FindInScene<ILevelCheckPoints>(
        _scene, _builtPools ? _builtPools() : std::vector<const Platform::GameObject*>{});
    if (receiver == nullptr)
    {
        return false;
    }
    receiver->SetCheckPoints(checkPoints);
    return true;
}

Platform::Transform* SceneLevelBuildServices::GetSpawnPoint(std::int32_t playerId, std::uint8_t rank,
                                                            Platform::Transform* spawnPointPool,
                                                            Platform::Transform* startingPoint,
                                                            Platform::Transform* defaultSpawnPoint)
{
    // The scene's mode rules choose by mode and rank (later rounds near the round's winner, the pool's
    // points in the pool modes).
    if (const auto* modes = dynamic_cast<const ISpawnPointRules*>(IGameModeManager::Instance()))
    {
        // The rules' answer is final: even a null is returned without trying the starting point.
        return modes->GetSpawnPoint(Platform::Net::PlayerRef::FromPlayerId(playerId), rank, spawnPointPool,
                                    startingPoint, defaultSpawnPoint);
    }
    if (startingPoint == nullptr)
    {
        return defaultSpawnPoint;
    }
    const auto* spawn = startingPoint->gameObject().GetComponent<VTSpawnPoint>();
    if (spawn == nullptr || spawn->ChildPoints.empty())
    {
        return startingPoint;
    }
    // With 4 child points, rank 5 gives 5 % 4 = 1, so it shares the second point with rank 1. The
    // empty check above keeps the divisor from being zero.
    return spawn->ChildPoints[rank % spawn->ChildPoints.size()];
}

} // namespace Vantrel::Engine::UserLevelEditor
