#pragma once

#include "platform/engine/Scene.h"
#include "session/scenes/LevelSpawnableSceneBase.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Vantrel::Engine
{

// The handler of the match scene ("Level"), on every peer of the match, the dedicated server included.
// Behind the loading screen it fetches the sounds of every effect the match can play (one clip at a time),
// the scene's UI objects (with the control tutorial's while that tutorial plays), atlases, pooled effects,
// the additive end scene and the level itself. Switched in, it despawns the session pool's spare objects and
// stamps the match start; initialised, it asks for this peer's runner and, on the state authority, the
// bots'; once every peer has loaded it hands the match to the mode rules. Leaving it empties the pools,
// the decks, the player registry and the preloaded level.
class InGameScene : public LevelSpawnableSceneBase
{
public:
    // The level spawner's theme loading and its seven building steps (background, tiles, checkpoints,
    // interactions, decorations, spawn points, bot triggers), each with its label.
    struct LevelSteps
    {
        LevelBuildStep Theme;
        std::vector<LevelBuildStep> Spawns;
    };
    using LevelStepsSource = std::function<LevelSteps()>;

    // tutorialUIObjects: loaded only while the control tutorial plays; endSceneName: the scene loaded
    // additively next to the match scene, by its registered name.
    InGameScene(std::string name, SceneHandlerContents contents,
                std::vector<UIObjectAssetData> tutorialUIObjects, std::string endSceneName);

    Platform::Routine Init() override;
    void NetworkSpawnReady() override;
    void Release() override;
    std::int32_t TotalLoadCount() override;
    Platform::Task<void> Load() override;
    Platform::Routine SwitchScene() override;
    Platform::Routine SwitchScenePost() override;
    Platform::Task<void> LoadSubScenes() override;
    // The common sounds, plus the effect sounds of the decks, the runners' first skills and the level's
    // shooters that still need their clips.
    std::int32_t GetSoundLoadCount() override;

    // The common sounds, then every effect sound of the match, one clip at a time.
    Platform::Task<void> LoadSounds();
    using GameSceneBase::LoadSounds;

    void AddTutorialUIToLoadingList();
    void RemoveTutorialUIFromLoadingList();

    // The steps of the scene's level spawner (inactive objects included in the search); none without one.
    static LevelSteps SpawnerSteps();
    // Where Load takes its level-building steps from (none: the scene's level spawner).
    void SetLevelStepsSource(LevelStepsSource source) { _levelSteps = std::move(source); }
    const std::vector<UIObjectAssetData>& TutorialUIObjects() const { return _tutorialUIObjectAssetData; }
    Platform::Scene EndScene() const { return _inGameEndScene; }

private:
    std::vector<std::int32_t> LevelShooterProjectileIds() const;

    std::vector<UIObjectAssetData> _tutorialUIObjectAssetData;
    std::string _inGameEndSceneKey;
    Platform::Scene _inGameEndScene;
    LevelStepsSource _levelSteps;
};

} // namespace Vantrel::Engine
