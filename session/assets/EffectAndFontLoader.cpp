/*
 * Finds or instantiates an effect's template and hands it, switched off, to one of two pools; it
 * also fills the fallback tables of the loaded fonts. The effect loads first look for a known
 * template through GetEffectPrefabAndNetworkPool and otherwise await the instantiator, whose
 * callback passes the new object to MakePoolFor. The runner set by Initialize decides whether a
 * network pool can be found, so it has to be set before networked effects are loaded. The owner
 * may be gone after an await, so a Ref to it is tested before members are used again.
 */
#include "session/assets/EffectAndFontLoader.h"

#include "data/tables/DataManager.h"
#include "data/tables/EffectData.h"
#include "framework/core/VT.h"
#include "framework/tools/UtilsFailure.h"
#include "platform/async/Waits.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/Debug.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "session/assets/ContentInstantiator.h"
#include "session/assets/INetworkEffectPool.h"
#include "session/assets/NetworkErrorPopup.h"

#include <exception>

namespace Vantrel::Engine
{
namespace
{

using Handle = ContentInstantiator::Handle;
using Platform::Content::ContentKey;
using Platform::Content::ContentSystem;

} // namespace

EffectAndFontLoader::EffectAndFontLoader(Platform::Behaviour& owner, ContentInstantiator& instantiator)
    : _owner(owner), _instantiator(instantiator)
{
}

void EffectAndFontLoader::Initialize(Platform::Net::NetworkRunner* runner)
{
    _runner = Platform::Ref<Platform::Net::NetworkRunner>(runner);
}

void EffectAndFontLoader::ClearFallbackFonts()
{
    // The platform fonts read these tables when drawing, so emptying them takes effect without
    // rebuilding a font. The fonts themselves stay in _fontAssets.
    for (const auto& font : _fontAssets)
    {
        font->FallbackFontTable.clear();
    }
}

// The two halves are looked up separately: the pool can be set while the object is null, and the
// object can come from the effect pool manager while the pool is the runner's. A null object means
// that no template is known for the path.
std::pair<Platform::GameObject*, INetworkEffectPool*>
EffectAndFontLoader::GetEffectPrefabAndNetworkPool(const std::string& path)
{
    Core::IEffectPoolManager* effects = Core::VT::EffectPoolManager();
    Platform::Net::NetworkRunner* runner = _runner.Get();
    if (runner == nullptr)
    {
        return {effects != nullptr ? effects->Get(path) : nullptr, nullptr};
    }
    // The cast gives null when the runner's object provider is not an effect pool; the lookup then
    // goes on in the effect pool manager.
    auto* pool = dynamic_cast<INetworkEffectPool*>(&runner->ObjectProvider());
    Platform::GameObject* object = pool != nullptr ? pool->Get(path) : nullptr;
    if (object == nullptr && effects != nullptr)
    {
        object = effects->Get(path);
    }
    return {object, pool};
}

void EffectAndFontLoader::MakePoolFor(Platform::GameObject& object, const std::string& path)
{
    // Done before a pool is chosen, so the template is inactive on the error paths too.
    object.SetActive(false);
    // The component on the template picks the pool, not the presence of a runner: a plain effect
    // goes to the effect pool manager even during a networked session.
    if (auto* networkObject = object.GetComponent<Platform::Net::NetworkObject>())
    {
        INetworkEffectPool* pool = GetEffectPrefabAndNetworkPool(path).second;
        if (pool == nullptr)
        {
            Platform::Debug::LogError("No network object pool for the networked effect " + path +
                                      "; its template stays inactive");
            return;
        }
        pool->MakePool(path, *networkObject, 4);
        return;
    }
    if (Core::IEffectPoolManager* effects = Core::VT::EffectPoolManager())
    {
        effects->MakePool(path, &object, 2);
        return;
    }
    Platform::Debug::LogError("No effect pool manager for the effect " + path);
}

Platform::Task<void> EffectAndFontLoader::LoadEffect(std::string effectPath, std::function<void()> callback)
{
    // A template found in either place ends the load, so a path that is already pooled is not
    // instantiated a second time.
    if (GetEffectPrefabAndNetworkPool(effectPath).first != nullptr)
    {
        co_return;
    }
    Platform::Ref<Platform::Behaviour> self(&_owner);
    // Callbacks given to a co_await are named locals: g++ 12 destroys a capturing lambda temporary of a
    // co_await expression twice.
    ContentInstantiator::InstanceCallback pool = [this, self, effectPath](const Handle& handle)
    {
        Platform::GameObject* object = handle.Result().Get();
        if (object == nullptr)
        {
            Platform::Debug::Log("Effect prefab does not exists");
            return;
        }
        // The instantiation can finish after the owning component is gone, and MakePoolFor works
        // on this loader's members.
        if (self)
        {
            MakePoolFor(*object, effectPath);
        }
    };
    co_await _instantiator.InstantiateAddress(effectPath, pool);
    if (callback)
    {
        callback();
    }
}

Platform::Task<void> EffectAndFontLoader::LoadEffectAsync(const Engine::Data::EffectData* effectData,
                                                          std::function<void()> callback)
{
    if (effectData == nullptr)
    {
        Platform::Debug::Log("Effect data does not exists");
        co_return;
    }
    // The path is copied into LoadEffect's by-value parameter, so effectData is not read again
    // once that call is made.
    co_await LoadEffect(effectData->EffectPath, std::move(callback));
}

Platform::Task<void> EffectAndFontLoader::LoadAnimationEffect(std::string effectAssetPath)
{
    // Unlike LoadEffect, a known template is sent through MakePoolFor again. A networked template
    // known only to the effect pool manager thereby reaches the runner's pool once a runner is
    // set.
    if (Platform::GameObject* object = GetEffectPrefabAndNetworkPool(effectAssetPath).first)
    {
        MakePoolFor(*object, effectAssetPath);
        co_return;
    }
    Platform::Ref<Platform::Behaviour> self(&_owner);
    ContentInstantiator::InstanceCallback pool = [this, self, effectAssetPath](const Handle& handle)
    {
        Platform::GameObject* object = handle.Result().Get();
        if (object != nullptr && self)
        {
            MakePoolFor(*object, effectAssetPath);
        }
    };
    co_await _instantiator.InstantiateAddress(effectAssetPath, pool);
}

// Loads one effect at a time, each followed by its hit and end effects. Those are followed one
// level deep only: for id 7 with HitEffectId 12 and EndEffectId 0, effects 7 and 12 are loaded,
// but not the hit effect of 12.
Platform::Task<void> EffectAndFontLoader::LoadEffects(std::vector<int> effectIds)
{
    Platform::Ref<Platform::Behaviour> self(&_owner);
    for (int id : effectIds)
    {
        const auto& table = Data::DataManager::Instance().EffectData();
        const auto data = table[id];
        co_await LoadAnimationEffect(data->EffectPath);
        if (!self)
        {
            co_return;
        }
        // Ids start at 1 here; zero or a negative number means that there is no such effect.
        if (data->HitEffectId >= 1)
        {
            const std::string path =
                Data::DataManager::Instance().EffectData()[data->HitEffectId]->EffectPath;
            co_await LoadAnimationEffect(path);
        }
        if (!self)
        {
            co_return;
        }
        if (data->EndEffectId >= 1)
        {
            const std::string path =
                Data::DataManager::Instance().EffectData()[data->EndEffectId]->EffectPath;
            co_await LoadAnimationEffect(path);
        }
        if (!self)
        {
            co_return;
        }
    }
}

Platform::Task<void> EffectAndFontLoader::LoadFont()
{
    Platform::Ref<Platform::Behaviour> self(&_owner);
    std::exception_ptr failure;
    try
    {
        ContentSystem& content = ContentSystem::Require();
        auto fonts = content.LoadAssetsAsync<FontAsset>(ContentKey(std::string(kFontLabel)));
        // Both loads are started before the wait, so they overlap. The predicate needs both to be
        // done, so a failure of one is handled only after the other has ended.
        auto customs = content.LoadAssetsAsync<FontAsset>(ContentKey(std::string(kCustomFontLabel)));
        // A named predicate: g++ 12 destroys a capturing temporary of a co_await expression twice.
        std::function<bool()> loaded = [fonts, customs] { return fonts.IsDone() && customs.IsDone(); };
        co_await Platform::WaitUntil(loaded);
        if (!self)
        {
            co_return;
        }
        if (fonts.Failed())
        {
            // Rethrown inside the try so that a failed load and an exception from starting one end
            // in the same log entry and popup.
            std::rethrow_exception(fonts.OperationException());
        }
        if (customs.Failed())
        {
            std::rethrow_exception(customs.OperationException());
        }
        for (const auto& font : fonts.Result())
        {
            // Emptied first, so that the table ends up holding just the custom fonts, in their
            // loaded order. With 2 fonts and 3 custom fonts, each of the 2 tables gets the same 3
            // shared entries.
            font->FallbackFontTable.clear();
            _fontAssets.push_back(font);
            for (const auto& custom : customs.Result())
            {
                font->FallbackFontTable.push_back(custom);
            }
        }
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    // The failure ends here and is not passed on, so a caller that awaits LoadFont sees a normal
    // return.
    if (failure)
    {
        Platform::Debug::LogError("LoadFont: " + Tools::Utils::DescribeFailure(failure));
        ShowNetworkErrorPopup();
    }
}

} // namespace Vantrel::Engine
