#pragma once

#include "session/scenes/LevelSpawnableSceneBase.h"

#include <cstdint>

namespace Vantrel::Engine
{

// The handler of the user level editor ("LevelEditor"). The player may place any object of the game, so it
// pools the effects and loads the sounds of every projectile shooter of the tables, loads the edited level's
// theme and then leaves the level build to the editor controller, and spawns one runner for the local
// player (for play-testing), controllable at once, and no bots. The controls stay hidden while the scene is
// switched in: the editor shows them by its mode.
class LevelEditorScene : public LevelSpawnableSceneBase
{
public:
    using LevelSpawnableSceneBase::LevelSpawnableSceneBase;

    Platform::Routine Init() override;
    void Release() override;
    std::int32_t TotalLoadCount() override;
    Platform::Task<void> Load() override;
    void SetGameLauncher(IGameLauncher* launcher) override { StoreGameLauncher(launcher); }
    Platform::Routine SwitchScene() override;
    Platform::Routine SwitchScenePost() override;

    using GameSceneBase::LoadSounds;
    // The Sound entries and, together, the start, hit and end sounds of every shooter's effect.
    Platform::Task<void> LoadSounds();
    // Pools every shooter's effect with its hit and end effects.
    Platform::Task<void> LoadProjectileShooters();

    // Load steps of the shooter table: its materials, effects and the sounds still to load.
    static std::int32_t ProjectileShooterLoadCount();
};

} // namespace Vantrel::Engine
