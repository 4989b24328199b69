#pragma once

#include "session/scenes/LevelSpawnableSceneBase.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Vantrel::Engine
{

// The handler of the game lobby ("GameLobby"): the networked waiting level where the session's players run
// freely with their own runners next to the bots until the game starts. Its ground is the scene's own floor
// (GameLobbyGround); from a level it would build only the tiles and the interactions. Every runner comes
// from its player's own account and every agent present is made controllable at once; the controls are
// shown only on peers that are players. Leaving it despawns the runners still registered.
class GameLobbyScene : public LevelSpawnableSceneBase
{
public:
    using LevelSpawnableSceneBase::LevelSpawnableSceneBase;

    // The level spawner's theme loading and its tiles and interactions steps (empty: that part builds
    // nothing).
    struct LevelSteps
    {
        LevelBuildStep::Function Theme;
        LevelBuildStep::Function Tiles;
        LevelBuildStep::Function Interactions;
    };
    using LevelStepsSource = std::function<LevelSteps()>;

    Platform::Routine Init() override;
    void Release() override;
    std::int32_t TotalLoadCount() override;
    Platform::Task<void> Load() override;
    Platform::Routine PreLoad() override;
    void SetGameLauncher(IGameLauncher* launcher) override { StoreGameLauncher(launcher); }
    Platform::Routine SwitchScene() override;
    Platform::Routine SwitchScenePost() override;

    // Where Load takes its level-building steps from (none: the scene's level spawner).
    void SetLevelStepsSource(LevelStepsSource source) { _levelSteps = std::move(source); }

private:
    // The steps of the scene's level spawner, inactive objects included in the search; none without one.
    static LevelSteps SpawnerSteps();

    LevelStepsSource _levelSteps;
};

} // namespace Vantrel::Engine
