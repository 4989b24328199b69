#pragma once

#include "session/scenes/GameSceneBase.h"
#include "session/scenes/LevelBuildStep.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Engine
{
namespace UserLevelEditor
{
class UserLevelData;
}

// The scene handler of every scene that builds a race level inside a networked session (game lobby,
// match, level editor, test room). Its loading half (the preload of the room's level file, the pooled
// effects of the scene, of the decks' items and of the buffs) and its spawning half (the level, the local
// runner, the bots) are the steps below, called by the derived handlers in their own order.
//
// The preload, the effect loads and the three spawn requests are not built yet: each of them records its
// name in Steps() and ends (the routines after one frame), so the scenes' order of steps can be followed.
// SpawnLevel, the sound count and the level-asset count already do their work.
class LevelSpawnableSceneBase : public GameSceneBase
{
public:
    // The states of the preload's wait for the game manager.
    static constexpr std::uint8_t GM_STATE_NONE = 0;
    static constexpr std::uint8_t GM_STATE_INSTANCE = 1;
    static constexpr std::uint8_t GM_STATE_OBJECT = 2;

    // The player preference the level editor's new-level flow sets before it opens the editor.
    static constexpr const char* kCreateNewMapKey = "IsCreateNewMap";

    using GameSceneBase::GameSceneBase;

    Platform::Task<void> LoadUIObjects() override;
    Platform::Routine PreLoad() override;
    // The base release; the steps of the visit are forgotten with it.
    void Release() override;

    // Pools every effect of the scene's effect references.
    virtual Platform::Task<void> LoadEffects();
    // Pools the effects of the items in every player's deck.
    virtual Platform::Task<void> LoadItemEffects();
    // Pools the effects of every buff.
    virtual Platform::Task<void> LoadBuffEffects();
    // Loads the scene's sub-scenes (none here; the match scene has its own).
    virtual Platform::Task<void> LoadSubScenes();
    // Builds the preloaded level: the theme step first, then every spawn step together. Without a preloaded
    // level it logs "Can't find preload level data" and builds nothing.
    virtual Platform::Task<void> SpawnLevel(LevelBuildStep themeTask, std::vector<LevelBuildStep> spawnTasks);
    virtual std::int32_t GetItemLoadCount();
    // The common sounds of type Sound not loaded yet.
    virtual std::int32_t GetSoundLoadCount();
    virtual std::int32_t GetBuffLoadCount();
    // The preloaded level's asset count, 0 without one.
    virtual std::int32_t GetLevelAssetLoadCount();

    // Asks the state authority for this peer's runner, built from the local account.
    virtual Platform::Routine SpawnLocalAgent();
    // Asks the state authority for this peer's runner from the profile it already holds.
    virtual Platform::Routine RequestSpawnAgent();
    // The state authority spawns the runners of the session's bots.
    virtual Platform::Routine SpawnBots();

    // The steps of this visit of the scene so far, by name, in the order they were started.
    const std::vector<std::string>& Steps() const { return _steps; }
    void ClearSteps() { _steps.clear(); }

    const std::shared_ptr<UserLevelEditor::UserLevelData>& PreloadUserLevelData() const
    {
        return _preloadUserLevelData;
    }
    void SetPreloadUserLevelData(std::shared_ptr<UserLevelEditor::UserLevelData> level)
    {
        _preloadUserLevelData = std::move(level);
    }

protected:
    void Record(std::string step) { _steps.push_back(std::move(step)); }
    // Records the step and ends after one frame.
    Platform::Routine RecordedRoutine(std::string step);

    std::shared_ptr<UserLevelEditor::UserLevelData> _preloadUserLevelData;

private:
    std::vector<std::string> _steps;
};

} // namespace Vantrel::Engine
