/*
 * Instantiates effects by address and hands the instances to the pools. The three public loads fan
 * out into one task per effect and wait for all of them, so effects finish in no fixed order.
 * Screen effects go to PoolManager, world effects to EffectPoolManager, and the deck items'
 * ordinary effects are left to AssetManager. Pool keys differ by source: scene references are
 * pooled under their located primary key, item screen effects and buff effects under the path they
 * were given.
 */
#include "session/scenes/LevelSceneEffectLoads.h"

#include "framework/ui/UIManager.h"
#include "match/core/session/pools/PoolManager.h"
#include "platform/async/WhenAll.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RectTransform.h"
#include "session/assets/AssetManager.h"
#include "skills/effects/EffectPoolManager.h"

#include <stdexcept>
#include <utility>

namespace Vantrel::Engine
{
namespace
{
// Throws when the key has no location, so the awaiting load fails with the key in the message. As
// a by-value parameter, key lives in the coroutine's frame and is still usable after the wait.
Platform::Task<std::string> FirstLocationKey(Platform::Content::ContentKey key)
{
    Platform::Content::ContentSystem& content = Platform::Content::ContentSystem::Require();
    Platform::Task<Platform::Content::ResourceLocationList> locate =
        content.LoadResourceLocationsAsync(key).GetTask();
    const Platform::Content::ResourceLocationList locations = co_await locate;
    if (locations.empty())
    {
        throw std::runtime_error("no asset at '" + key.ToString() + "'");
    }
    co_return locations.front()->PrimaryKey();
}

Platform::Task<Platform::Ref<Platform::GameObject>> Instantiate(Platform::Content::ContentKey key)
{
    Platform::Task<Platform::Ref<Platform::GameObject>> instantiation =
        Platform::Content::ContentSystem::Require().InstantiateAsync(key).GetTask();
    Platform::Ref<Platform::GameObject> instance = co_await instantiation;
    co_return instance;
}

// The screen effects stand on the Center layer of the scene's screens. A scene without screens (the race
// and the dedicated server have none yet) keeps them under the pool manager.
Platform::GameObject* CenterLayer()
{
    Core::UIManager& ui = Core::UIManager::Instance();
    return ui.HasUILayer(Core::UILayerType::Center) ? &ui.GetUILayer(Core::UILayerType::Center).gameObject()
                                                    : nullptr;
}

// A screen-space effect is laid out on a canvas: its transform is a screen element's.
bool IsScreenEffect(const Platform::GameObject& object)
{
    // The pointer form of dynamic_cast gives null for any other transform instead of throwing, so
    // null means no.
    return dynamic_cast<const Platform::RectTransform*>(&object.Transform()) != nullptr;
}
} // namespace

Platform::Task<void>
LevelSceneEffectLoads::PoolSceneEffects(std::vector<Platform::Content::ContentReference> effects)
{
    std::vector<Platform::Task<void>> loads;
    for (Platform::Content::ContentReference& reference : effects)
    {
        loads.push_back(PoolSceneEffect(std::move(reference)));
    }
    Platform::Task<void> all = Platform::WhenAll(std::move(loads));
    co_await all;
}

Platform::Task<void> LevelSceneEffectLoads::PoolSceneEffect(Platform::Content::ContentReference reference)
{
    // The lookup comes first because the pool is named by the first location's primary key, not by
    // the reference's runtime key. A reference without a location throws here, before anything is
    // instantiated.
    Platform::Task<std::string> locate =
        FirstLocationKey(Platform::Content::ContentKey(reference.RuntimeKey()));
    const std::string key = co_await locate;
    Platform::Task<Platform::Ref<Platform::GameObject>> instantiation =
        Platform::Content::ContentSystem::Require().InstantiateAsync(reference).GetTask();
    const Platform::Ref<Platform::GameObject> instance = co_await instantiation;
    EffectPoolManager::Instance().MakePool(key, instance.Get(), kEffectPoolSize);
}

Platform::Task<void> LevelSceneEffectLoads::PoolItemEffects(std::vector<std::string> effectPaths,
                                                            std::vector<std::string> uiEffectPaths)
{
    std::vector<Platform::Task<void>> loads;
    AssetManager& assets = AssetManager::Instance();
    // The asset manager pools these itself, while the screen effects below are pooled here; both
    // kinds share one wait. The paths are moved out of the by-value vectors, so neither vector is
    // to be read again.
    for (std::string& path : effectPaths)
    {
        loads.push_back(assets.LoadEffect(std::move(path), {}));
    }
    for (std::string& path : uiEffectPaths)
    {
        loads.push_back(PoolUIEffect(std::move(path)));
    }
    Platform::Task<void> all = Platform::WhenAll(std::move(loads));
    co_await all;
}

Platform::Task<void> LevelSceneEffectLoads::PoolUIEffect(std::string path)
{
    Platform::Task<Platform::Ref<Platform::GameObject>> instantiation =
        Instantiate(Platform::Content::ContentKey(path));
    const Platform::Ref<Platform::GameObject> instance = co_await instantiation;
    Platform::GameObject* object = instance.Get();
    // A null instance is an error here and fails the whole wait, whereas PoolBuffEffect passes
    // over one.
    if (object == nullptr)
    {
        throw std::runtime_error("screen effect '" + path + "' was not instantiated");
    }
    // Deactivated before pooling, so that the instance itself does not show on the screen.
    object->SetActive(false);
    PoolManager::Instance().MakePool(path, CenterLayer(), *object, kEffectPoolSize);
}

Platform::Task<void> LevelSceneEffectLoads::PoolBuffEffects(std::vector<std::string> paths)
{
    std::vector<Platform::Task<void>> loads;
    for (std::string& path : paths)
    {
        loads.push_back(PoolBuffEffect(std::move(path)));
    }
    Platform::Task<void> all = Platform::WhenAll(std::move(loads));
    co_await all;
}

Platform::Task<void> LevelSceneEffectLoads::PoolBuffEffect(std::string path)
{
    // BuffEffectPaths keeps empty addresses in its list, so they are dropped here, just as
    // BuffLoadCount counts 0 for them.
    if (path.empty())
    {
        co_return;
    }
    Platform::Task<std::string> locate = FirstLocationKey(Platform::Content::ContentKey(path));
    // Only the success of the lookup matters: the located key is dropped and the pool is named by
    // path, but a path without an asset throws here. This lookup and the instantiation below are
    // the two steps BuffLoadCount counts per address.
    co_await locate;
    Platform::Task<Platform::Ref<Platform::GameObject>> instantiation =
        Instantiate(Platform::Content::ContentKey(path));
    const Platform::Ref<Platform::GameObject> instance = co_await instantiation;
    Platform::GameObject* object = instance.Get();
    if (object == nullptr)
    {
        co_return;
    }
    // The address does not tell which kind of effect it holds, so the instance's transform decides
    // the pool. Only the screen branch deactivates the object; the other hands it over as
    // instantiated.
    if (IsScreenEffect(*object))
    {
        object->SetActive(false);
        PoolManager::Instance().MakePool(path, CenterLayer(), *object, kEffectPoolSize);
    }
    else
    {
        EffectPoolManager::Instance().MakePool(path, object, kEffectPoolSize);
    }
}

} // namespace Vantrel::Engine
