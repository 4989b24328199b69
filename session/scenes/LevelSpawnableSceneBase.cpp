/*
 * Gives the level scenes their shared loading and building steps. PreLoad fills
 * `_preloadUserLevelData`, which SpawnLevel builds from and GetLevelAssetLoadCount measures.
 * MatchPlayers supplies the decks from which LevelSceneContentPlan derives both the item effects
 * to pool and their count, so the two agree as long as the participants stay the same.
 * LoadUIObjects instantiates the scene's UI records side by side and passes each through
 * PlaceUIObject. The spawn requests and effect pooling are handed on to helper classes.
 */
#include "session/scenes/LevelSpawnableSceneBase.h"

#include "data/tables/DataManager.h"
#include "framework/scene/SceneLoadingHandler.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/VTAudio.h"
#include "framework/ui/IBaseUI.h"
#include "framework/ui/UIManager.h"
#include "level/UserLevelData.h"
#include "platform/async/WhenAll.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "session/game/GameManager.h"
#include "session/scenes/IUIObject.h"
#include "session/scenes/LevelSceneContentPlan.h"
#include "session/scenes/LevelSceneEffectLoads.h"
#include "session/scenes/LevelScenePreload.h"
#include "session/scenes/LevelSceneSpawnRequests.h"

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace Vantrel::Engine
{
namespace
{
// The record is taken by value because the coroutine still reads it after the instantiation has
// suspended it; its own copy does not depend on the caller's list.
Platform::Task<Platform::Ref<Platform::GameObject>> LoadUIObject(UIObjectAssetData record)
{
    Platform::Task<Platform::Ref<Platform::GameObject>> instantiation =
        Platform::Content::ContentSystem::Require().InstantiateAsync(record.Reference).GetTask();
    Platform::Ref<Platform::GameObject> instance = co_await instantiation;
    Platform::GameObject* object = instance.Get();
    if (object == nullptr)
    {
        // An empty result becomes an exception, so PlaceUIObject can take a reference and the
        // failure leaves through this task with the asset's id.
        throw std::runtime_error("UI object " + record.Reference.AssetGuid() + " was not instantiated");
    }
    LevelSpawnableSceneBase::PlaceUIObject(record, *object);
    co_return instance;
}
} // namespace

void LevelSpawnableSceneBase::PlaceUIObject(const UIObjectAssetData& record, Platform::GameObject& object)
{
    // The name is settled before anything else, so the registration and callbacks below already
    // see the prefab's name.
    DropCopySuffix(object);
    Core::UIManager& ui = Core::UIManager::Instance();
    // Without the layer (a scene that defines none) the object prepares nothing, as it is placed nowhere.
    auto* uiObject = object.GetComponent<IUIObject>();
    if (uiObject != nullptr && ui.HasUILayer(record.UILayerType))
    {
        // Must stay ahead of OnLoad below: an object that is both an IUIObject and a screen then
        // has its layer by the time it loads.
        uiObject->Initialization(ui.GetUILayer(record.UILayerType), object);
    }
    // The two branches exclude each other: this code sets the parent itself only for objects that
    // are no screen, and leaves a screen's placement to AddUI and OnLoad.
    if (auto* screen = object.GetComponent<Core::IBaseUI>())
    {
        ui.AddUI(object);
        screen->OnLoad(record.UILayerType, object);
    }
    else
    {
        ui.SetParentAndSetSibling(record.UILayerType, object, 0);
    }
    // An object no layer took is made in the loading scene, which goes once the load ends: it belongs to the
    // scene being loaded.
    if (object.transform().Parent() == nullptr)
    {
        const Platform::Scene loading =
            Platform::SceneManager::GetSceneByName(Core::SceneLoadingHandler::SceneToLoad());
        // When no valid scene has that name, or the object is already in it, the object stays
        // where it is.
        if (loading.IsValid() && object.GetScene() != loading)
        {
            Platform::SceneManager::MoveGameObjectToScene(object, loading);
        }
    }
}

std::vector<PlayerInfoNetworkStruct> LevelSpawnableSceneBase::MatchPlayers()
{
    std::vector<PlayerInfoNetworkStruct> players;
    // A manager whose network object does not exist yet counts like no manager: the list stays
    // empty, and the item effects and their count are then worked out from no decks.
    if (const GameManager* manager = GameManager::Instance();
        manager != nullptr && manager->Object() != nullptr)
    {
        for (auto& entry : manager->AllPlayerInfo.Entries())
        {
            players.push_back(std::move(entry.second));
        }
    }
    return players;
}

Platform::Task<void> LevelSpawnableSceneBase::LoadUIObjects()
{
    std::vector<Platform::Task<Platform::Ref<Platform::GameObject>>> loads;
    for (const UIObjectAssetData& record : UIObjectAssetDataList())
    {
        if (!IsCachedScreen(record))
        {
            // Calling the coroutine here and awaiting it only through WhenAll lets the loads
            // overlap, so a slow object does not hold back the start of the next.
            loads.push_back(LoadUIObject(record));
        }
    }
    auto all = Platform::WhenAll(std::move(loads));
    std::vector<Platform::Ref<Platform::GameObject>> instances = co_await all;
    // Runs only after the whole batch has ended, so no instance is recorded while others are still
    // loading.
    for (Platform::Ref<Platform::GameObject>& instance : instances)
    {
        // A cached screen belongs to the screen cache and outlives the scene.
        const Platform::GameObject* object = instance.Get();
        const Core::IBaseUI* screen = object != nullptr ? object->GetComponent<Core::IBaseUI>() : nullptr;
        if (screen == nullptr || !screen->IsCache())
        {
            MutableUIObjectInstances().push_back(std::move(instance));
        }
    }
}

Platform::Routine LevelSpawnableSceneBase::PreLoad()
{
    // Passes the member itself by reference, so the routine's result is visible to SpawnLevel and
    // the asset count without a further step. Until a file has been read, both still see the
    // earlier level.
    return LevelScenePreload::Run(_preloadUserLevelData);
}

Platform::Task<void> LevelSpawnableSceneBase::LoadEffects()
{
    return LevelSceneEffectLoads::PoolSceneEffects(EffectRefs());
}

Platform::Task<void> LevelSpawnableSceneBase::LoadItemEffects()
{
    const LevelSceneContentPlan plan(Data::DataManager::Instance());
    // The decks are read at the moment of this call; a participant who joins afterwards adds
    // nothing to these lists.
    LevelSceneContentPlan::ItemEffectPaths paths =
        plan.ItemEffects(LevelSceneContentPlan::DeckItemIds(MatchPlayers()));
    return LevelSceneEffectLoads::PoolItemEffects(std::move(paths.EffectPaths),
                                                  std::move(paths.UIEffectPaths));
}

Platform::Task<void> LevelSpawnableSceneBase::LoadBuffEffects()
{
    return LevelSceneEffectLoads::PoolBuffEffects(
        LevelSceneContentPlan(Data::DataManager::Instance()).BuffEffectPaths());
}

Platform::Task<void> LevelSpawnableSceneBase::LoadSubScenes()
{
    // An already completed task, so a derived handler can await this step without asking whether
    // the scene has sub-scenes.
    return Platform::Task<void>::CompletedTask();
}

Platform::Task<void> LevelSpawnableSceneBase::SpawnLevel(LevelBuildStep themeTask,
                                                         std::vector<LevelBuildStep> spawnTasks)
{
    // The level record stays alive for the whole build, even when a new preload replaces it meanwhile.
    const std::shared_ptr<UserLevelEditor::UserLevelData> level = _preloadUserLevelData;
    if (!level)
    {
        Platform::Debug::LogError("Can't find preload level data");
        co_return;
    }
    // A build step may be empty, here and in the loop below, and is then skipped.
    if (themeTask.Step)
    {
        Platform::Task<void> theme = themeTask.Step(level);
        // The theme is awaited before any spawn step is even called, so those steps can rely on a
        // finished theme.
        co_await theme;
    }
    std::vector<Platform::Task<void>> spawns;
    spawns.reserve(spawnTasks.size());
    for (const LevelBuildStep& spawn : spawnTasks)
    {
        if (spawn.Step)
        {
            // Calling the step begins its work, and its task is kept for the joint wait below. Of
            // three steps with an empty second one, two tasks are collected.
            spawns.push_back(spawn.Step(level));
        }
    }
    Platform::Task<void> all = Platform::WhenAll(std::move(spawns));
    co_await all;
}

std::int32_t LevelSpawnableSceneBase::GetItemLoadCount()
{
    const LevelSceneContentPlan plan(Data::DataManager::Instance());
    return plan.ItemLoadCount(LevelSceneContentPlan::DeckItemIds(MatchPlayers()));
}

std::int32_t LevelSpawnableSceneBase::GetSoundLoadCount()
{
    // Only the type Sound is counted here; music and UI sounds are not part of this number.
    const std::array<Core::VTAudio::AudioType, 1> types{Core::VTAudio::AudioType::Sound};
    return Core::SoundManager::Instance().GetAudiosToLoadCount(types);
}

std::int32_t LevelSpawnableSceneBase::GetBuffLoadCount()
{
    return LevelSceneContentPlan(Data::DataManager::Instance()).BuffLoadCount();
}

std::int32_t LevelSpawnableSceneBase::GetLevelAssetLoadCount()
{
    return _preloadUserLevelData ? _preloadUserLevelData->GetTotalAssetCount() : 0;
}

// This routine and the two after it use no state of the handler, so a derived scene can override
// one without affecting the others.
Platform::Routine LevelSpawnableSceneBase::SpawnLocalAgent()
{
    return LevelSceneSpawnRequests::SpawnLocalAgent();
}

Platform::Routine LevelSpawnableSceneBase::RequestSpawnAgent()
{
    return LevelSceneSpawnRequests::RequestSpawnAgent();
}

Platform::Routine LevelSpawnableSceneBase::SpawnBots()
{
    return LevelSceneSpawnRequests::SpawnBots();
}

} // namespace Vantrel::Engine
