/*
 * Gives scene handlers their default turns and the shared work behind them: loading atlases and
 * sounds, releasing UI instances and announcing scene objects to the network runner.
 * SwitchSceneWrapper brackets the overridable SwitchScene, which in turn waits for
 * SwitchScenePost, so a derived handler can change the inner steps and keep the runner
 * notifications. LoadAtlas starts one LoadOneAtlas per reference, and the results end up in the
 * AtlasManager. Derived handlers fill _uiObjectInstances, which Release later walks and empties.
 */
#include "session/scenes/GameSceneBase.h"

#include "framework/debug/DebugPrint.h"
#include "framework/display/AtlasManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/tools/StopwatchUtils.h"
#include "framework/tools/UtilsFailure.h"
#include "framework/ui/UICache.h"
#include "match/core/session/SessionRunnerLookup.h"
#include "platform/async/WhenAll.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/render/SpriteAtlas.h"
#include "session/assets/NetworkErrorPopup.h"
#include "session/scenes/SpriteAtlasContentLoader.h"

#include <exception>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace Vantrel::Engine
{
namespace
{
std::string ElapsedMillisecondsText(const char* stopwatchName)
{
    const std::shared_ptr<Tools::Stopwatch> stopwatch = Tools::StopwatchUtils::StopStopwatch(stopwatchName);
    // With no stopwatch to stop, the text is "0", so the log line is still written.
    return std::to_string(stopwatch ? stopwatch->ElapsedMilliseconds() : 0);
}
} // namespace

GameSceneBase::GameSceneBase(std::string name, SceneHandlerContents contents)
    : _name(std::move(name)), _contents(std::move(contents))
{
}

GameSceneBase::~GameSceneBase() = default;

void GameSceneBase::DropCopySuffix(Platform::GameObject& object)
{
    constexpr std::string_view copySuffix = "(Clone)";
    // One suffix is removed per call: "Shop(Clone)" becomes "Shop", and "Shop(Clone)(Clone)"
    // becomes "Shop(Clone)". A name without the suffix is left as it is.
    if (std::string_view name = object.Name(); name.ends_with(copySuffix))
    {
        object.SetName(std::string(name.substr(0, name.size() - copySuffix.size())));
    }
}

bool GameSceneBase::IsCachedScreen(const UIObjectAssetData& record)
{
    const Tools::SystemType* screenClass = record.UIClassType.Type();
    // The order of the tests matters: the class must be resolved before its index is read, and
    // Instance() is reached only once HasInstance() has confirmed a cache.
    return screenClass != nullptr && Core::UICache::HasInstance() &&
           Core::UICache::Instance().IsCachedUI(screenClass->Index());
}

// ---- the handler's turns ----------------------------------------------------------------------------------

Platform::Routine GameSceneBase::SwitchSceneWrapper(Platform::Scene scene)
{
    // The runner is held in a Ref and asked for again after the switch, because it can be
    // destroyed while SwitchScene spans frames. If it is gone by then, the second half is skipped.
    Platform::Ref<Platform::Net::NetworkRunner> runner(FindSessionRunner());
    if (Platform::Net::NetworkRunner* found = runner.Get())
    {
        found->NotifySceneLoadStart();
    }
    co_yield SwitchScene();
    if (Platform::Net::NetworkRunner* found = runner.Get())
    {
        // The search runs after the switch, so objects that the switch adds to the scene are
        // included, and they are registered before the runner is told that the load is done.
        const std::vector<Platform::Net::NetworkObject*> objects = FindNetworkObjects(scene);
        found->RegisterSceneObjects(scene, objects);
        found->NotifySceneLoadDone();
    }
}

Platform::Routine GameSceneBase::Init()
{
    co_yield nullptr;
}

void GameSceneBase::NetworkSpawnReady() {}

Platform::Task<void> GameSceneBase::LoadAtlas()
{
    Tools::StopwatchUtils::StartStopwatch(kLoadAtlasStopwatch);
    std::vector<Platform::Task<void>> loads;
    loads.reserve(_contents.SceneSpriteAtlases.size() + _contents.CommonSpriteAtlases.size());
    for (const Platform::Content::ContentReference& reference : _contents.SceneSpriteAtlases)
    {
        loads.push_back(LoadOneAtlas(reference, AtlasKind::Scene));
    }
    for (const Platform::Content::ContentReference& reference : _contents.CommonSpriteAtlases)
    {
        loads.push_back(LoadOneAtlas(reference, AtlasKind::Common));
    }
    // The stopwatch covers the whole batch, so the logged time is the time until the last atlas is
    // done and not the sum of the single loads.
    Platform::Task<void> all = Platform::WhenAll(std::move(loads));
    co_await all;
    Core::DebugPrint::Log(kLogTag, "LoadAtlas: " + ElapsedMillisecondsText(kLoadAtlasStopwatch) + "ms");
}

// Finds the atlas's location, then binds an atlas that is already registered or loads and adds a
// new one. The reference is taken by value so that the coroutine owns its copy across the awaits.
// Failures are caught in here, so one of them does not fail the combined task in LoadAtlas.
Platform::Task<void> GameSceneBase::LoadOneAtlas(Platform::Content::ContentReference reference,
                                                 AtlasKind kind)
{
    try
    {
        Platform::Content::ContentSystem& content = Platform::Content::ContentSystem::Require();
        Platform::Task<Platform::Content::ResourceLocationList> locate =
            content.LoadResourceLocationsAsync(Platform::Content::ContentKey(reference.RuntimeKey()))
                .GetTask();
        const Platform::Content::ResourceLocationList locations = co_await locate;
        if (locations.empty())
        {
            throw std::runtime_error("no sprite atlas at '" + reference.RuntimeKey() + "'");
        }
        const std::string key = locations.front()->PrimaryKey();
        Core::AtlasManager& atlases = Core::AtlasManager::Instance();
        // An atlas registered earlier is only bound to the requested kind, without a second load.
        // Release drops just the scene atlases, so a common atlas can still be here on a later
        // visit.
        if (atlases.Exists(key))
        {
            if (kind == AtlasKind::Scene)
            {
                atlases.BindingSceneAtlas(key);
            }
            else
            {
                atlases.BindingCommonAtlas(key);
            }
            co_return;
        }
        Platform::Task<std::shared_ptr<Platform::SpriteAtlas>> load =
            SpriteAtlasContentLoader::Load(content, locations.front());
        const std::shared_ptr<Platform::SpriteAtlas> atlas = co_await load;
        // The manager is fetched again after the await instead of carrying the earlier reference
        // across it.
        Core::AtlasManager& registry = Core::AtlasManager::Instance();
        if (kind == AtlasKind::Scene)
        {
            registry.AddSceneAtlas(atlas);
        }
        else
        {
            registry.AddCommonAtlas(atlas);
        }
    }
    catch (...)
    {
        Core::DebugPrint::LogError(Tools::Utils::DescribeFailure(std::current_exception()));
        ShowNetworkErrorPopup();
    }
}

Platform::Task<void> GameSceneBase::LoadSounds(std::vector<Core::VTAudio::AudioType> audioTypes)
{
    Tools::StopwatchUtils::StartStopwatch(kLoadSoundsStopwatch);
    Platform::Task<void> load = Core::SoundManager::Instance().LoadSoundInfos(std::move(audioTypes));
    co_await load;
    Core::DebugPrint::Log(kLogTag, "LoadSounds: " + ElapsedMillisecondsText(kLoadSoundsStopwatch) + "ms");
}

Platform::Task<void> GameSceneBase::LoadUIObjects()
{
    return Platform::Task<void>::CompletedTask();
}

Platform::Task<void> GameSceneBase::LoadStartupScreens()
{
    return Platform::Task<void>::CompletedTask();
}

void GameSceneBase::Release()
{
    Platform::Content::ContentSystem* content = Platform::Content::ContentSystem::Current();
    for (const Platform::Ref<Platform::GameObject>& instance : _uiObjectInstances)
    {
        Platform::GameObject* object = instance.Get();
        if (object == nullptr)
        {
            continue;
        }
        // An instance the content system does not release, or one left when no content system
        // exists, is destroyed directly, so neither case leaves the object behind.
        if (content == nullptr || !content->ReleaseInstance(object))
        {
            Platform::Object::Destroy(*object);
        }
    }
    if (Core::AtlasManager* atlases = Core::AtlasManager::Current())
    {
        atlases->ReleaseSceneAtlas();
    }
    // Handlers outlive their scene, so the list is emptied here; the next visit starts with no
    // entries from this one.
    _uiObjectInstances.clear();
}

std::int32_t GameSceneBase::TotalLoadCount()
{
    // Two scene and three common references count as 5. A reference counts even if its atlas is
    // registered already.
    return static_cast<std::int32_t>(_contents.SceneSpriteAtlases.size() +
                                     _contents.CommonSpriteAtlases.size());
}

Platform::Task<void> GameSceneBase::Load()
{
    return Platform::Task<void>::CompletedTask();
}

Platform::Routine GameSceneBase::PreLoad()
{
    co_yield nullptr;
}

void GameSceneBase::SetGameLauncher(IGameLauncher* launcher)
{
    (void)launcher;
}

Platform::Routine GameSceneBase::SwitchScene()
{
    co_yield SwitchScenePost();
}

Platform::Routine GameSceneBase::SwitchScenePost()
{
    co_yield nullptr;
}

// ---- networked objects ------------------------------------------------------------------------------------

std::vector<Platform::Net::NetworkObject*> GameSceneBase::FindNetworkObjects(Platform::Scene scene)
{
    std::vector<Platform::Net::NetworkObject*> kept;
    if (!scene.IsValid())
    {
        return kept;
    }
    for (Platform::GameObject* root : scene.GetRootGameObjects())
    {
        std::vector<Platform::GameObject*> objects;
        // Passing true collects inactive objects too, so the filter below can still keep an object
        // under an inactive parent when the user has activated it.
        root->CollectHierarchy(objects, true);
        for (Platform::GameObject* object : objects)
        {
            for (Platform::Net::NetworkObject* networked :
                 object->GetComponents<Platform::Net::NetworkObject>())
            {
                // Placed in the scene: not attached to a runner by a spawn from a template.
                const bool placed = networked->Runner() == nullptr && !networked->IsDestroyRequested();
                if (placed && (object->ActiveInHierarchy() || networked->IsActivatedByUser()))
                {
                    kept.push_back(networked);
                }
            }
        }
    }
    return kept;
}

Platform::Net::NetworkRunner* GameSceneBase::FindSessionRunner()
{
    return SessionRunnerLookup::Find();
}

} // namespace Vantrel::Engine
