/*
 * Runs the game lobby's turns in the loading sequence: it reports how much there is to load, loads
 * it in parallel, spawns the agents and tears the visit down on leaving. Load combines the asset
 * loads of the base classes with the level steps, which come from an injected source or from the
 * scene's LevelSpawner. Init spawns the local agent and the bots before it enables control, and
 * SwitchScenePost decides whether the controls are visible.
 */
#include "session/scenes/GameLobbyScene.h"

#include "framework/sound/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "hero/IInputManager.h"
#include "level/UserLevelData.h"
#include "levelobjects/build/LevelBuildPlan.h"
#include "levelobjects/build/LevelSpawner.h"
#include "match/core/hero/IAgent.h"
#include "match/core/session/pools/PoolManager.h"
#include "match/core/skills/AgentManager.h"
#include "platform/async/WhenAll.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/net/NetworkRunner.h"
#include "session/launcher/SessionLauncher.h"
#include "session/scenes/GameSceneManager.h"
#include "session/scenes/RegisteredAgentDespawner.h"

#include <array>
#include <utility>

namespace Vantrel::Engine
{

GameLobbyScene::LevelSteps GameLobbyScene::SpawnerSteps()
{
    using UserLevelEditor::LevelBuildPlan;
    using UserLevelEditor::LevelSpawner;
    LevelSpawner* found = Platform::FindObjectOfType<LevelSpawner>(true);
    if (found == nullptr)
    {
        return {};
    }
    // The steps are bound to a Ref and not to the raw pointer, because they run later, from Load's
    // tasks, when the spawner may have been destroyed.
    const Platform::Ref<LevelSpawner> spawner(found);
    return {LevelBuildPlan::Bind(spawner, LevelBuildPlan::Theme()),
            LevelBuildPlan::Bind(spawner, LevelBuildPlan::Tiles()),
            LevelBuildPlan::Bind(spawner, LevelBuildPlan::Interactions())};
}

Platform::Routine GameLobbyScene::PreLoad()
{
    // Nothing is read: the lobby's ground is the scene's own.
    co_yield nullptr;
}

std::int32_t GameLobbyScene::TotalLoadCount()
{
    // This counts just the Sound type because Load requests just that type; the two lists have to
    // stay the same for the total to fit the work.
    const std::array<Core::VTAudio::AudioType, 1> sound{Core::VTAudio::AudioType::Sound};
    return GameSceneBase::TotalLoadCount() + Core::SoundManager::Instance().GetAudiosToLoadCount(sound) +
           static_cast<std::int32_t>(UIObjectAssetDataList().size()) +
           2 * static_cast<std::int32_t>(EffectRefs().size()) + GetItemLoadCount() + GetBuffLoadCount() +
           GetLevelAssetLoadCount() + 1;
}

Platform::Task<void> GameLobbyScene::Load()
{
    if (Core::UIManager* ui = Core::UIManager::Current())
    {
        ui->ClearUI();
    }
    // An injected source wins even when it returns empty steps; the scene is searched for a
    // spawner only when no source is set.
    LevelSteps steps = _levelSteps ? _levelSteps() : SpawnerSteps();
    using UserLevelEditor::LevelBuildPlan;
    LevelBuildStep theme{std::move(steps.Theme), LevelBuildPlan::Theme().Label};
    // Tiles come before interactions in this list, and the theme goes to SpawnLevel on its own
    // rather than as a spawn step.
    std::vector<LevelBuildStep> spawns{{std::move(steps.Tiles), LevelBuildPlan::Tiles().Label},
                                       {std::move(steps.Interactions), LevelBuildPlan::Interactions().Label}};

    std::vector<Platform::Task<void>> loads;
    loads.push_back(LoadSounds({Core::VTAudio::AudioType::Sound}));
    loads.push_back(LoadUIObjects());
    loads.push_back(LoadAtlas());
    loads.push_back(LoadEffects());
    loads.push_back(LoadItemEffects());
    loads.push_back(LoadBuffEffects());
    loads.push_back(SpawnLevel(std::move(theme), std::move(spawns)));
    Platform::Task<void> all = Platform::WhenAll(std::move(loads));
    co_await all;
}

Platform::Routine GameLobbyScene::SwitchScene()
{
    co_yield SwitchScenePost();
}

Platform::Routine GameLobbyScene::SwitchScenePost()
{
    if (IInputManager* input = IInputManager::Instance())
    {
        const Platform::Net::NetworkRunner* runner = FindSessionRunner();
        // A missing runner is treated like one that is not a player: the controls are hidden.
        if (runner != nullptr && runner->IsPlayer())
        {
            input->ShowInput();
        }
        else
        {
            input->HideInput();
        }
    }
    co_yield nullptr;
}

Platform::Routine GameLobbyScene::Init()
{
    if (GameSceneManager* scenes = GameSceneManager::Current())
    {
        scenes->SetSceneType<GameLobbyScene>();
    }
    if (SessionLauncher* launcher = SessionLauncher::Instance())
    {
        launcher->SetConnectionStatus(ConnectionStatus::Loaded, "");
    }
    co_yield SpawnLocalAgent();
    co_yield SpawnBots();
    // This loop comes after both spawn routines have been waited for; run earlier, it would miss
    // agents they add.
    for (IAgent* agent : AgentManager::AllAgents())
    {
        if (agent != nullptr)
        {
            agent->SetControllable(true);
        }
    }
}

void GameLobbyScene::Release()
{
    // The base releases its own share first, then the pools are emptied, and the agents are
    // despawned last.
    LevelSpawnableSceneBase::Release();
    if (PoolManager* pools = PoolManager::Current())
    {
        pools->Clear();
    }
    RegisteredAgentDespawner::DespawnAll("De-spawning agent ");
}

} // namespace Vantrel::Engine
