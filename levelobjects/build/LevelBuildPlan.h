#pragma once

#include "levelobjects/build/LevelSpawnerStep.h"
#include "platform/async/Task.h"
#include "platform/engine/Ref.h"

#include <functional>
#include <memory>
#include <span>

namespace Vantrel::Engine::UserLevelEditor
{

// The steps of building a level with a LevelSpawner, written once for every builder (the spawner's own
// BuildLevel, the match scene, the lobby): the theme is loaded first and awaited alone, then the spawn steps
// start together in the order Spawns() gives. A level standing on the scene's own ground (the lobby) takes
// only the theme, Tiles() and Interactions().
class LevelBuildPlan
{
public:
    using BoundStep = std::function<Platform::Task<void>(std::shared_ptr<UserLevelData>)>;

    LevelBuildPlan() = delete;

    // "Loading Theme Data".
    static const LevelSpawnerStep& Theme();
    // Background, tiles, checkpoints, interactions, decorations, spawn points, bot triggers.
    static std::span<const LevelSpawnerStep> Spawns();
    // The tiles' step ("Spawning Level") and the interactions' step ("Spawning Interaction") of Spawns().
    static const LevelSpawnerStep& Tiles();
    static const LevelSpawnerStep& Interactions();

    // The step run on `spawner`; once the spawner is gone (it may go with its scene while the step waits to
    // start) the step does nothing.
    static BoundStep Bind(Platform::Ref<LevelSpawner> spawner, const LevelSpawnerStep& step);
};

} // namespace Vantrel::Engine::UserLevelEditor
