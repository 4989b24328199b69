/*
 * Runs the level editor's scene handler from the load count to teardown. Load starts eight loads
 * together, among them the sounds and effects of the projectile shooter table and the theme of the
 * edited level; the level build itself continues unawaited. Init spawns the local runner and makes
 * the registered agents controllable, and Release clears the pools and despawns the agents.
 * ProjectileShooterLoadCount, LoadSounds and LoadProjectileShooters walk the same table through
 * FindEffect, so a change to which records or sounds qualify has to reach the count as well as the
 * loads.
 */
#include "session/scenes/LevelEditorScene.h"

#include "data/tables/DataManager.h"
#include "data/tables/EffectData.h"
#include "data/tables/ProjectileShooterData.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "hero/IInputManager.h"
#include "match/core/editor/IUserLevelEditorController.h"
#include "match/core/hero/IAgent.h"
#include "match/core/session/pools/PoolManager.h"
#include "match/core/skills/AgentManager.h"
#include "platform/async/WhenAll.h"
#include "platform/engine/GameObject.h"
#include "session/assets/AssetManager.h"
#include "session/launcher/SessionLauncher.h"
#include "session/scenes/GameSceneManager.h"
#include "session/scenes/IEditorLevelLoading.h"
#include "session/scenes/RegisteredAgentDespawner.h"

#include <array>
#include <utility>

namespace Vantrel::Engine
{
namespace
{
// Gives null both for an id without a record and for an entry whose holder is empty, so callers
// need one test. The record stays owned by the table; the pointer is borrowed.
const Data::EffectData* FindEffect(const Data::DataStore& data, std::int32_t id)
{
    const auto* record = data.EffectData().Find(id);
    return record != nullptr ? record->get() : nullptr;
}

// The shooter's effect sounds worth fetching, in start, hit, end order.
std::vector<int> ShooterSounds(const Data::EffectData& effect)
{
    std::vector<int> ids;
    const Core::SoundManager& sounds = Core::SoundManager::Instance();
    for (const int id : {effect.StartSoundId, effect.HitSoundId, effect.EndSoundId})
    {
        // With start 5, hit 0 and end 8, the 0 is dropped, and 5 and 8 stay if the sound manager's
        // check accepts them. Equal ids are not merged: an accepted 5 as both start and hit gives
        // two entries, in the count and in the loads alike.
        if (id > 0 && sounds.CheckSoundLoading(id))
        {
            ids.push_back(id);
        }
    }
    return ids;
}
} // namespace

// A shooter with a body material, no panel material and an effect that has a known hit effect, no
// end effect and two sounds to fetch adds 1 + 0 + 1 + 1 + 0 + 2 = 5. The sounds are those of the
// shooter's own effect, not of its hit or end effects, which matches what LoadSounds fetches.
std::int32_t LevelEditorScene::ProjectileShooterLoadCount()
{
    const Data::DataStore& data = Data::DataManager::Instance();
    std::int32_t count = 0;
    for (const auto& [id, shooter] : data.ProjectileShooterData())
    {
        (void)id;
        if (!shooter)
        {
            continue;
        }
        count += shooter->MaterialBodyPath.empty() ? 0 : 1;
        count += shooter->MaterialPanelPath.empty() ? 0 : 1;
        if (const Data::EffectData* effect = FindEffect(data, shooter->EffectID))
        {
            count += 1;
            count += FindEffect(data, effect->HitEffectId) != nullptr ? 1 : 0;
            count += FindEffect(data, effect->EndEffectId) != nullptr ? 1 : 0;
            count += static_cast<std::int32_t>(ShooterSounds(*effect).size());
        }
    }
    return count;
}

std::int32_t LevelEditorScene::TotalLoadCount()
{
    const std::array<Core::VTAudio::AudioType, 1> sound{Core::VTAudio::AudioType::Sound};
    std::int32_t count = GameSceneBase::TotalLoadCount() +
                         Core::SoundManager::Instance().GetAudiosToLoadCount(sound) +
                         static_cast<std::int32_t>(UIObjectAssetDataList().size()) + GetItemLoadCount() +
                         GetBuffLoadCount() + 1 + ProjectileShooterLoadCount();
    // The editor controller contributes its own step count; without a controller the sum stands as
    // it is.
    if (const Editor::IUserLevelEditorController* editor = Editor::IUserLevelEditorController::Instance())
    {
        count += editor->GetLoadCount();
    }
    return count;
}

Platform::Task<void> LevelEditorScene::LoadSounds()
{
    std::vector<Platform::Task<void>> loads;
    loads.push_back(GameSceneBase::LoadSounds({Core::VTAudio::AudioType::Sound}));
    const Data::DataStore& data = Data::DataManager::Instance();
    Core::SoundManager& sounds = Core::SoundManager::Instance();
    for (const auto& [id, shooter] : data.ProjectileShooterData())
    {
        (void)id;
        // An empty shooter entry and an unknown effect id both end as a null effect, so one test
        // skips either.
        const Data::EffectData* effect = shooter ? FindEffect(data, shooter->EffectID) : nullptr;
        if (effect == nullptr)
        {
            continue;
        }
        for (const int soundId : ShooterSounds(*effect))
        {
            loads.push_back(sounds.LoadSoundInfos(soundId));
        }
    }
    Platform::Task<void> all = Platform::WhenAll(std::move(loads));
    co_await all;
}

Platform::Task<void> LevelEditorScene::LoadProjectileShooters()
{
    std::vector<Platform::Task<void>> loads;
    const Data::DataStore& data = Data::DataManager::Instance();
    AssetManager& assets = AssetManager::Instance();
    for (const auto& [id, shooter] : data.ProjectileShooterData())
    {
        (void)id;
        const Data::EffectData* effect = shooter ? FindEffect(data, shooter->EffectID) : nullptr;
        if (effect == nullptr)
        {
            continue;
        }
        loads.push_back(assets.LoadEffectAsync(effect, {}));
        // Goes one level deep: the effects that a hit or end effect names in turn are not
        // followed. Ids below 1 are passed over without a lookup.
        for (const std::int32_t chained : {effect->HitEffectId, effect->EndEffectId})
        {
            if (const Data::EffectData* next = chained >= 1 ? FindEffect(data, chained) : nullptr)
            {
                loads.push_back(assets.LoadEffectAsync(next, {}));
            }
        }
    }
    Platform::Task<void> all = Platform::WhenAll(std::move(loads));
    co_await all;
}

namespace
{
// The theme first; the level build then goes on by itself (the editor reports its own failures).
Platform::Task<void> LoadEditedLevel(IEditorLevelLoading* editor)
{
    // Without a level loader in the scene the task ends at once, which lets Load add it
    // unconditionally.
    if (editor == nullptr)
    {
        co_return;
    }
    // The wait keeps the build from starting before the theme is in. The bare editor pointer is
    // used again afterwards, so the object has to outlive the theme load.
    Platform::Task<void> theme = editor->LoadThemeDataFromLevelData();
    co_await theme;
    editor->LoadLevel().Forget();
}
} // namespace

Platform::Task<void> LevelEditorScene::Load()
{
    // Clearing comes before LoadUIObjects is started, so that it cannot sweep away the screens
    // loaded for this scene.
    if (Core::UIManager* ui = Core::UIManager::Current())
    {
        ui->ClearUI();
    }
    IEditorLevelLoading* editor = Platform::FindObjectOfType<IEditorLevelLoading>(true);
    std::vector<Platform::Task<void>> loads;
    loads.push_back(LoadSounds());
    loads.push_back(LoadUIObjects());
    loads.push_back(LoadAtlas());
    loads.push_back(LoadEffects());
    loads.push_back(LoadItemEffects());
    loads.push_back(LoadBuffEffects());
    loads.push_back(LoadProjectileShooters());
    loads.push_back(LoadEditedLevel(editor));
    // No order holds among these loads; one that needs another's result has to await it itself, as
    // LoadEditedLevel does with the theme.
    Platform::Task<void> all = Platform::WhenAll(std::move(loads));
    co_await all;
}

Platform::Routine LevelEditorScene::SwitchScene()
{
    // Delegates, so both switch entry points hide the controls in the same way.
    co_yield SwitchScenePost();
}

Platform::Routine LevelEditorScene::SwitchScenePost()
{
    if (IInputManager* input = IInputManager::Instance())
    {
        input->HideInput();
    }
    co_yield nullptr;
}

Platform::Routine LevelEditorScene::Init()
{
    if (GameSceneManager* scenes = GameSceneManager::Current())
    {
        scenes->SetSceneType<LevelEditorScene>();
        scenes->SetSceneType(SceneType::LEVEL_EDITOR);
    }
    if (SessionLauncher* launcher = SessionLauncher::Instance())
    {
        launcher->SetConnectionStatus(ConnectionStatus::Loaded, "");
    }
    // The spawn is waited for before the loop, because the loop reaches only the agents listed at
    // that moment and could otherwise miss the new runner.
    co_yield SpawnLocalAgent();
    for (IAgent* agent : AgentManager::AllAgents())
    {
        if (agent != nullptr)
        {
            agent->SetControllable(true);
        }
    }
}

void LevelEditorScene::Release()
{
    // The base teardown runs first, then the pools are cleared, then the agents go. A missing pool
    // manager skips only its own step.
    LevelSpawnableSceneBase::Release();
    if (PoolManager* pools = PoolManager::Current())
    {
        pools->Clear();
    }
    RegisteredAgentDespawner::DespawnAll("De-spawning agent ");
}

} // namespace Vantrel::Engine
