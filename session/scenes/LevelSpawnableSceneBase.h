#pragma once

#include "match/core/session/records/PlayerInfoNetworkStruct.h"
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
// runner, the bots) are the steps below, called by the derived handlers in their own order. The counts
// read the game manager's participants and the preloaded level, so they are taken after the preload.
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

    // Instantiates every UI object at once: a screen is registered with the screen manager and loaded, any
    // other object is placed under its layer; objects that need their layer are given it first.
    Platform::Task<void> LoadUIObjects() override;
    // What follows a UI object's instantiation: the copy takes its prefab's name (other code finds the HUD's
    // parts by name, "TopBarUI/RacePositionUI"), an object that needs its layer is given it, a screen is
    // registered with the screen manager and loaded, any other object is placed under its layer; one that no
    // layer takes belongs to the scene being loaded.
    static void PlaceUIObject(const UIObjectAssetData& record, Platform::GameObject& object);
    // The new-level flag, the wait for the game manager and the room's level, and the level file.
    Platform::Routine PreLoad() override;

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
    // The steps of LoadItemEffects: per effect reached from the decks' items, one, plus one per screen
    // effect.
    virtual std::int32_t GetItemLoadCount();
    // The common sounds of type Sound not loaded yet.
    virtual std::int32_t GetSoundLoadCount();
    // Two steps per non-empty buff effect address.
    virtual std::int32_t GetBuffLoadCount();
    // The preloaded level's asset count, 0 without one.
    virtual std::int32_t GetLevelAssetLoadCount();

    // Asks the state authority for this peer's runner, built from the local account.
    virtual Platform::Routine SpawnLocalAgent();
    // Asks the state authority for this peer's runner from the profile it already holds.
    virtual Platform::Routine RequestSpawnAgent();
    // The state authority spawns the runners of the session's bots.
    virtual Platform::Routine SpawnBots();

    // The session's participants as the game manager lists them (none without a game manager).
    static std::vector<PlayerInfoNetworkStruct> MatchPlayers();

    const std::shared_ptr<UserLevelEditor::UserLevelData>& PreloadUserLevelData() const
    {
        return _preloadUserLevelData;
    }
    void SetPreloadUserLevelData(std::shared_ptr<UserLevelEditor::UserLevelData> level)
    {
        _preloadUserLevelData = std::move(level);
    }

protected:
    std::shared_ptr<UserLevelEditor::UserLevelData> _preloadUserLevelData;
};

} // namespace Vantrel::Engine
