/*
 * Runs the test room through its scene steps: the download, the parallel load, the local spawn,
 * the camera hook-up and the clean-up. Load starts six loads and finishes when all of them have,
 * with LoadLevelData standing in for a level build. UI objects go through a local helper, and
 * their instances are handed to the base class's list afterwards. ReloadTrack reuses PreLoad and
 * LoadLevelData without touching sounds, UI or effects.
 */
#include "session/scenes/TestRoomScene.h"

#include "framework/core/IPlayerManager.h"
#include "framework/core/VT.h"
#include "framework/debugtools/TestRoomData.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "hero/camera/FollowCameraRig.h"
#include "match/core/hero/IAgent.h"
#include "match/core/session/players/IPlayer.h"
#include "match/core/session/pools/PoolManager.h"
#include "match/core/skills/AgentManager.h"
#include "platform/async/Waits.h"
#include "platform/async/WhenAll.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/net/NetworkRunner.h"
#include "session/pools/NetworkObjectPool.h"
#include "session/scenes/GameSceneManager.h"
#include "session/scenes/IUIObject.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace Vantrel::Engine
{

Platform::Routine TestRoomScene::PreLoad()
{
    Platform::Content::ContentSystem* content = Platform::Content::ContentSystem::Current();
    // Without a content system or a settings asset there is no level to fetch, and the preload
    // ends at once without an error.
    if (content == nullptr || !_testRoomData)
    {
        co_return;
    }
    // The outcome is not looked at: the level's content is whatever the download left.
    auto download = content->DownloadDependenciesAsync(_testRoomData->LevelAssetPathKey, true);
    // Validity is tested first, so IsDone is asked only of a valid handle and a handle that
    // becomes invalid ends the wait instead of holding the routine here.
    while (download.IsValid() && !download.IsDone())
    {
        co_yield nullptr;
    }
}

// Effects count twice and UI objects once, and one more is added at the end. With 3 sounds, 4 UI
// objects, 5 effects, 1 item, 2 buffs and no level assets this gives 3 + 4 + 10 + 1 + 2 + 0 + 1 =
// 21 on top of the base count. A load added to or taken from Load needs its share changed here
// too.
std::int32_t TestRoomScene::TotalLoadCount()
{
    const std::array<Core::VTAudio::AudioType, 1> sound{Core::VTAudio::AudioType::Sound};
    return GameSceneBase::TotalLoadCount() + Core::SoundManager::Instance().GetAudiosToLoadCount(sound) +
           static_cast<std::int32_t>(UIObjectAssetDataList().size()) +
           2 * static_cast<std::int32_t>(EffectRefs().size()) + GetItemLoadCount() + GetBuffLoadCount() +
           GetLevelAssetLoadCount() + 1;
}

Platform::Task<void> TestRoomScene::Load()
{
    // The old UI is cleared before LoadUIObjects is called; cleared later, the objects that this
    // load places in the layers could go with it.
    if (Core::UIManager* ui = Core::UIManager::Current())
    {
        ui->ClearUI();
    }
    std::vector<Platform::Task<void>> loads;
    loads.push_back(LoadSounds({Core::VTAudio::AudioType::Sound}));
    loads.push_back(LoadUIObjects());
    loads.push_back(LoadEffects());
    loads.push_back(LoadItemEffects());
    loads.push_back(LoadBuffEffects());
    loads.push_back(LoadLevelData());
    Platform::Task<void> all = Platform::WhenAll(std::move(loads));
    co_await all;
}

namespace
{
// One UI object placed under its layer as its last child; screens are not registered here.
Platform::Task<Platform::Ref<Platform::GameObject>> LoadUIObject(UIObjectAssetData record)
{
    auto handle = Platform::Content::ContentSystem::Require().InstantiateAsync(record.Reference);
    Platform::Task<Platform::Ref<Platform::GameObject>> instantiation = handle.GetTask();
    Platform::Ref<Platform::GameObject> instance = co_await instantiation;
    Platform::GameObject* object = instance.Get();
    // The reference can come back empty although the wait succeeded, so the object is checked
    // before its components are used.
    if (object == nullptr)
    {
        throw std::runtime_error("UI object " + record.Reference.AssetGuid() + " was not instantiated");
    }
    Core::UIManager& ui = Core::UIManager::Instance();
    // The component is optional: an object without IUIObject skips the initialization but is still
    // placed in its layer.
    if (auto* uiObject = object->GetComponent<IUIObject>())
    {
        uiObject->Initialization(ui.GetUILayer(record.UILayerType), *object);
    }
    ui.SetParentAndSetSibling(record.UILayerType, *object, 0);
    co_return instance;
}
} // namespace

Platform::Task<void> TestRoomScene::LoadUIObjects()
{
    std::vector<Platform::Task<Platform::Ref<Platform::GameObject>>> loads;
    for (const UIObjectAssetData& record : UIObjectAssetDataList())
    {
        // The record is passed by value, so each load keeps its own copy while it waits and does
        // not depend on the list.
        loads.push_back(LoadUIObject(record));
    }
    auto all = Platform::WhenAll(std::move(loads));
    std::vector<Platform::Ref<Platform::GameObject>> instances = co_await all;
    // The instances join the scene's list only after the whole batch has loaded, so the list is
    // not changed while loads are still under way.
    for (Platform::Ref<Platform::GameObject>& instance : instances)
    {
        MutableUIObjectInstances().push_back(std::move(instance));
    }
}

// Both paths finish the task normally. With the preload flag set it takes one frame; without it an
// error is logged and Load still completes.
Platform::Task<void> TestRoomScene::LoadLevelData()
{
    if (_preloadUserLevelData)
    {
        Platform::Task<void> frame = Platform::NextFrame();
        co_await frame;
        co_return;
    }
    Platform::Debug::LogError("PreloadLevelData is not exists");
}

Platform::Routine TestRoomScene::ReloadTrack()
{
    co_yield PreLoad();
    // The level load is let go, so this routine ends one step later whether or not that load has
    // finished.
    LoadLevelData().Forget();
    co_yield nullptr;
}

Platform::Routine TestRoomScene::SwitchScene()
{
    Platform::Net::NetworkRunner* runner = FindSessionRunner();
    if (runner != nullptr)
    {
        // The runner's object provider may be of another type; the cast then gives null and the
        // despawn is skipped, while the switch goes on to SwitchScenePost.
        if (auto* pool = dynamic_cast<NetworkObjectPool*>(&runner->ObjectProvider()))
        {
            pool->DespawnObject(*runner);
        }
    }
    co_yield SwitchScenePost();
}

Platform::Routine TestRoomScene::SwitchScenePost()
{
    co_yield nullptr;
}

Platform::Routine TestRoomScene::Init()
{
    if (GameSceneManager* scenes = GameSceneManager::Current())
    {
        // The scene type is set before the spawn is started, so code that runs during the spawn
        // already sees the test room as the current scene type.
        scenes->SetSceneType<TestRoomScene>();
    }
    co_yield SpawnLocalAgent();
}

// The camera needs a rig in the scene, a player manager, a local player and that player's agent.
// If one is missing, the method leaves the camera's target as it was and does not try again.
void TestRoomScene::NetworkSpawnReady()
{
    auto* camera = Platform::FindObjectOfType<FollowCameraRig>();
    Core::IPlayerManager* players = Core::VT::PlayerManager();
    if (camera == nullptr || players == nullptr)
    {
        return;
    }
    const IPlayer* local = players->Local();
    if (local == nullptr)
    {
        return;
    }
    if (IAgent* agent = AgentManager::Get(local->PlayerRef()))
    {
        camera->SetFollow(&agent->AgentTransform());
    }
}

void TestRoomScene::Release()
{
    // The UI instances and the scene atlases stay: only the scene-object pools go.
    if (PoolManager* pools = PoolManager::Current())
    {
        pools->Clear();
    }
}

} // namespace Vantrel::Engine
