#pragma once

namespace Vantrel::Platform
{
class ComponentClassRegistry;
}

namespace Vantrel::Engine
{

// The component classes the match scene's race world names (MatchScenePrefabs::kRaceWorld): the checkpoint
// ranking, the dead zone, the follow and highlight camera controllers, the camera target and its follow rig,
// the graphics volume, the level spawner and the game mode manager.
class MatchSceneClasses
{
public:
    MatchSceneClasses() = delete;

    static void Register(Platform::ComponentClassRegistry& registry);
};

} // namespace Vantrel::Engine
