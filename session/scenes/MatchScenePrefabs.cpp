#include "session/scenes/MatchScenePrefabs.h"

#include "hero/camera/CameraFollowerController.h"
#include "hero/camera/CameraPOTGController.h"
#include "hero/camera/FollowCameraRig.h"
#include "hero/camera/VTCameraTarget.h"
#include "hero/world/CheckPointManager.h"
#include "hero/world/DeadZoneController.h"
#include "hero/world/GraphicVolumeManager.h"
#include "levelobjects/build/LevelSpawner.h"
#include "modes/GameModeManager.h"
#include "platform/engine/ComponentClassRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"

namespace Vantrel::Engine
{

void MatchScenePrefabs::RegisterComponentClasses(Platform::ComponentClassRegistry& registry)
{
    registry.Register<CheckPointManager>("CheckPointManager");
    registry.Register<DeadZoneController>("DeadZoneController");
    registry.Register<CameraFollowerController>("CameraFollowerController");
    registry.Register<CameraPOTGController>("CameraPOTGController");
    registry.Register<VTCameraTarget>("VTCameraTarget");
    registry.Register<FollowCameraRig>("FollowCameraRig");
    registry.Register<GraphicVolumeManager>("GraphicVolumeManager");
    registry.Register<UserLevelEditor::LevelSpawner>("LevelSpawner");
    registry.Register<GameModeManager>("GameModeManager");
}

void MatchScenePrefabs::BuildScene(Platform::Scene scene)
{
    Platform::GameObject* world = Platform::PrefabRegistry::Instantiate(kRaceWorld);
    if (world == nullptr)
    {
        Platform::Debug::LogError(std::string("The match scene's race world '") + kRaceWorld +
                                  "' is not a registered prefab");
        return;
    }
    Platform::SceneManager::MoveGameObjectToScene(*world, scene);
}

} // namespace Vantrel::Engine
