#pragma once

namespace Vantrel::Platform
{
class Scene;
}

namespace Vantrel::Engine
{

// The match scene's own objects as data: the race world (checkpoint ranking, dead zone, follow and
// highlight camera controllers on one networked object placed in the scene), the scene camera on its follow
// rig over the camera target, the graphics volume, the networked level-object managers the level builder
// registers the level's objects with, and the level spawner, all in the prefab at kRaceWorld. The scene
// builder makes the scene's UI root (MatchUIRoot), where the level scene places its HUD, and places one
// race world instance in each new match scene; the session runner adopts its networked objects
// when the scene is switched in, the server holding their state authority. The start-up registers the
// component classes the prefab names (MatchSceneClasses).
class MatchScenePrefabs
{
public:
    static constexpr const char* kRaceWorld = "scenes/MatchRaceWorld";

    MatchScenePrefabs() = delete;

    // The match scene's builder: makes its UI root and places the race world in the scene (an error is logged
    // when the prefab is not registered).
    static void BuildScene(Platform::Scene scene);
};

} // namespace Vantrel::Engine
