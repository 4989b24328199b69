/*
 * Loads, starts and tears down the match scene. Load brings the object list up to date, clears the
 * UI, then awaits sounds, UI, effects, the additive end scene and the level build together through
 * WhenAll. Init and NetworkSpawnReady then bring in the players and tell the game mode, while
 * SwitchScene empties the session's object pool and stamps the match start. Release drops the
 * pools, decks, players and preloaded level that the match shared through process-wide managers.
 * The preloaded level data also feeds the sound count and the sound fetch, so both must run before
 * Release.
 */
#include "session/scenes/InGameScene.h"

#include "data/tables/DataManager.h"
#include "framework/core/IGamePhaseManager.h"
#include "framework/core/VT.h"
#include "framework/metrics/VTMetricsManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/tools/CommandLineUtils.h"
#include "framework/ui/UIManager.h"
#include "level/UserLevelData.h"
#include "levelobjects/build/LevelBuildPlan.h"
#include "levelobjects/build/LevelSpawner.h"
#include "match/core/session/players/DeckManager.h"
#include "match/core/session/players/PlayerManager.h"
#include "match/core/session/pools/PoolManager.h"
#include "match/core/ui/hud/TobBarUIEvent.h"
#include "modes/GameModeManager.h"
#include "modes/HapticAndCameraShakeManager.h"
#include "platform/async/Waits.h"
#include "platform/async/WhenAll.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneManager.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "session/game/GameManager.h"
#include "session/pools/NetworkObjectPool.h"
#include "session/scenes/GameSceneManager.h"
#include "session/scenes/IInGameControlTutorial.h"
#include "session/scenes/MatchSoundPlan.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Vantrel::Engine
{
namespace
{
// Both the layer and the asset must match: the same asset on another UI layer counts as a
// different entry.
bool SameEntry(const UIObjectAssetData& a, const UIObjectAssetData& b)
{
    return a.UILayerType == b.UILayerType && a.Reference == b.Reference;
}

// Built anew for each call. The callback asks the sound manager at the moment the plan runs it, so
// an answer reflects what is loaded by then.
MatchSoundPlan SoundPlan()
{
    return MatchSoundPlan(Data::DataManager::Instance(),
                          [](int id) { return Core::SoundManager::Instance().CheckSoundLoading(id); });
}
} // namespace

InGameScene::InGameScene(std::string name, SceneHandlerContents contents,
                         std::vector<UIObjectAssetData> tutorialUIObjects, std::string endSceneName)
    : LevelSpawnableSceneBase(std::move(name), std::move(contents)),
      _tutorialUIObjectAssetData(std::move(tutorialUIObjects)), _inGameEndSceneKey(std::move(endSceneName))
{
}

// Keeps level order and repeats: shooters with projectiles 7, 7 and 9 give {7, 7, 9}. Without
// preloaded data or a shooter list the result is empty.
std::vector<std::int32_t> InGameScene::LevelShooterProjectileIds() const
{
    std::vector<std::int32_t> ids;
    if (_preloadUserLevelData && _preloadUserLevelData->ProjectileShooterSaves)
    {
        for (const UserLevelEditor::UserProjectileShooterSave& shooter :
             *_preloadUserLevelData->ProjectileShooterSaves)
        {
            ids.push_back(shooter.ProjectileID);
        }
    }
    return ids;
}

std::int32_t InGameScene::GetSoundLoadCount()
{
    return LevelSpawnableSceneBase::GetSoundLoadCount() +
           SoundPlan().Count(MatchPlayers(), LevelShooterProjectileIds());
}

// The UI share is the list's current size, so tutorial entries count only while they are in the
// list. With 10 scene entries and 2 tutorial entries added, it contributes 12.
std::int32_t InGameScene::TotalLoadCount()
{
    return GameSceneBase::TotalLoadCount() + GetSoundLoadCount() +
           static_cast<std::int32_t>(UIObjectAssetDataList().size()) + GetItemLoadCount() +
           GetBuffLoadCount() + GetLevelAssetLoadCount() + 3;
}

// The common sounds finish before the match's own order is worked out, and the match sounds are
// then fetched one after another.
Platform::Task<void> InGameScene::LoadSounds()
{
    Platform::Task<void> common = GameSceneBase::LoadSounds({Core::VTAudio::AudioType::Sound});
    co_await common;
    const std::vector<int> order = SoundPlan().FetchOrder(MatchPlayers(), LevelShooterProjectileIds());
    for (const int id : order)
    {
        Core::SoundManager& sounds = Core::SoundManager::Instance();
        // Asked again right before each fetch, because an earlier fetch may have changed the
        // answer since the order was made; false skips the id.
        if (!sounds.CheckSoundLoading(id))
        {
            continue;
        }
        Platform::Task<void> one = sounds.LoadSoundInfos(id);
        co_await one;
    }
}

void InGameScene::AddTutorialUIToLoadingList()
{
    const IInGameControlTutorial* tutorial = IInGameControlTutorial::Instance();
    if (tutorial == nullptr || !tutorial->IsPlaying())
    {
        return;
    }
    std::vector<UIObjectAssetData>& list = MutableUIObjectAssetDataList();
    list.insert(list.end(), _tutorialUIObjectAssetData.begin(), _tutorialUIObjectAssetData.end());
}

// Erases at most one match per tutorial entry and ignores an absent one: {A, T, T} with tutorial
// entry T becomes {A, T}.
void InGameScene::RemoveTutorialUIFromLoadingList()
{
    std::vector<UIObjectAssetData>& list = MutableUIObjectAssetDataList();
    for (const UIObjectAssetData& entry : _tutorialUIObjectAssetData)
    {
        const auto found = std::find_if(list.begin(), list.end(),
                                        [&](const UIObjectAssetData& e) { return SameEntry(e, entry); });
        if (found != list.end())
        {
            list.erase(found);
        }
    }
}

// The default steps when no _levelSteps source is set. The theme is kept apart from the spawns,
// which stay in plan order; a scene without a spawner yields empty steps.
InGameScene::LevelSteps InGameScene::SpawnerSteps()
{
    using UserLevelEditor::LevelBuildPlan;
    using UserLevelEditor::LevelSpawner;
    using UserLevelEditor::LevelSpawnerStep;
    LevelSpawner* found = Platform::FindObjectOfType<LevelSpawner>(true);
    if (found == nullptr)
    {
        return {};
    }
    const Platform::Ref<LevelSpawner> spawner(found);
    const LevelSpawnerStep& theme = LevelBuildPlan::Theme();
    LevelSteps steps{{LevelBuildPlan::Bind(spawner, theme), theme.Label}, {}};
    for (const LevelSpawnerStep& step : LevelBuildPlan::Spawns())
    {
        steps.Spawns.push_back({LevelBuildPlan::Bind(spawner, step), step.Label});
    }
    return steps;
}

Platform::Task<void> InGameScene::LoadSubScenes()
{
    std::shared_ptr<Platform::AsyncOperation> load =
        Platform::SceneManager::LoadSceneAsync(_inGameEndSceneKey, Platform::LoadSceneMode::Additive);
    if (!load)
    {
        throw std::runtime_error("The end scene '" + _inGameEndSceneKey + "' is not a registered scene");
    }
    load->SetPriority(100);
    // Checks once per frame, and the scene is looked up by name only after the load is done.
    while (!load->IsDone())
    {
        Platform::Task<void> frame = Platform::NextFrame();
        co_await frame;
    }
    _inGameEndScene = Platform::SceneManager::GetSceneByName(_inGameEndSceneKey);
}

Platform::Task<void> InGameScene::Load()
{
    // Started ahead of the loads, so the headless match time includes loading.
    if (Core::CommandLineUtils::IsHeadlessMode())
    {
        if (Core::VTMetricsManager* metrics = Core::VTMetricsManager::Current())
        {
            metrics->StartMetricStopwatch("match_time");
        }
    }
    // A load that threw never reached the removal at the end, so leftovers go first; otherwise the
    // tutorial entries would be in the list twice.
    RemoveTutorialUIFromLoadingList();
    AddTutorialUIToLoadingList();
    if (Core::UIManager* ui = Core::UIManager::Current())
    {
        ui->ClearUI();
    }
    // The match's vibrations and camera shakes: the process keeps one manager, each match load takes the
    // content's asset anew.
    HapticAndCameraShakeManager::Instance().LoadData();
    LevelSteps steps = _levelSteps ? _levelSteps() : SpawnerSteps();
    std::vector<Platform::Task<void>> loads;
    loads.push_back(LoadSounds());
    loads.push_back(LoadUIObjects());
    loads.push_back(LoadAtlas());
    loads.push_back(LoadEffects());
    loads.push_back(LoadItemEffects());
    loads.push_back(LoadBuffEffects());
    loads.push_back(LoadSubScenes());
    loads.push_back(SpawnLevel(std::move(steps.Theme), std::move(steps.Spawns)));
    Platform::Task<void> all = Platform::WhenAll(std::move(loads));
    co_await all;
    RemoveTutorialUIFromLoadingList();
}

Platform::Routine InGameScene::SwitchScene()
{
    Platform::Net::NetworkRunner* runner = FindSessionRunner();
    if (runner != nullptr)
    {
        // The despawn is skipped when there is no runner or its provider is another type.
        if (auto* pool = dynamic_cast<NetworkObjectPool*>(&runner->ObjectProvider()))
        {
            pool->DespawnObject(*runner);
        }
    }
    co_yield SwitchScenePost();
}

Platform::Routine InGameScene::SwitchScenePost()
{
    // The cast gives null for a missing phase manager or one that is not a network behaviour; the
    // start time is then left as it was.
    const auto* phases = dynamic_cast<const Platform::Net::NetworkBehaviour*>(Core::VT::GamePhaseManager());
    const Platform::Net::NetworkObject* object = phases != nullptr ? phases->Object() : nullptr;
    if (object != nullptr && object->IsValid())
    {
        if (GameManager* manager = GameManager::Instance())
        {
            manager->MatchStartTime = GameManager::Clock::now();
        }
    }
    // Reached whether or not the time was stamped. It is also the only coroutine keyword here, so
    // the function would not be a Routine body without it.
    co_yield nullptr;
}

// The scene type is set first, then the agent is requested, and the bots come last.
Platform::Routine InGameScene::Init()
{
    if (GameSceneManager* scenes = GameSceneManager::Current())
    {
        scenes->SetSceneType<InGameScene>();
    }
    co_yield RequestSpawnAgent();
    co_yield SpawnBots();
}

// The mode manager gets the runner as found, which may be null. The top bar event fires even
// without a mode manager.
void InGameScene::NetworkSpawnReady()
{
    if (GameModeManager* modes = GameModeManager::Current())
    {
        modes->InGameSceneReady(FindSessionRunner());
    }
    UI::TobBarUIEvent::Trigger(UI::TobBarUIEvent::E::UpdatePlayer, nullptr);
}

void InGameScene::Release()
{
    LevelSpawnableSceneBase::Release();
    if (PoolManager* pools = PoolManager::Current())
    {
        pools->Clear();
    }
    DeckManager::Instance().Clear();
    PlayerManager::ResetPlayerManager();
    // From here LevelShooterProjectileIds returns nothing until new level data is set.
    _preloadUserLevelData = nullptr;
}

} // namespace Vantrel::Engine
