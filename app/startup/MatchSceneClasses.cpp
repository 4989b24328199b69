/*
 * Binds component classes to the names under which the match scene's world asks for them, so that
 * the world can be built from data.
 */
#include "app/startup/MatchSceneClasses.h"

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

namespace Vantrel::Engine
{

void MatchSceneClasses::Register(Platform::ComponentClassRegistry& registry)
{
    // The string is the lookup key: changing it here without changing the data that uses it leaves
    // that component without a class.
    registry.Register<CheckPointManager>("CheckPointManager");
    registry.Register<DeadZoneController>("DeadZoneController");
    registry.Register<CameraFollowerController>("CameraFollowerController");
    registry.Register<CameraPOTGController>("CameraPOTGController");
    registry.Register<VTCameraTarget>("VTCameraTarget");
    registry.Register<FollowCameraRig>("FollowCameraRig");
    registry.Register<GraphicVolumeManager>("GraphicVolumeManager");
    // The key leaves out the namespace, so a LevelSpawner from another namespace would need a
    // different one.
    registry.Register<UserLevelEditor::LevelSpawner>("LevelSpawner");
    registry.Register<GameModeManager>("GameModeManager");
}

} // namespace Vantrel::Engine
