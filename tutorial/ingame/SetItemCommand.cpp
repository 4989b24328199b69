/*
 * Writes an item into the local runner's first slot and, in a separate preload, requests the
 * item's effects. LoadEffects starts one LoadEffectChain per listed effect, and each chain loads
 * effect objects by record and builds screen effect pools by path. The tasks are gathered and
 * awaited together under the one token of the command's pending wait. Execute neither starts nor
 * awaits that work: it fills the slot from the table record and completes.
 */
#include "tutorial/ingame/SetItemCommand.h"

#include "data/tables/DataManager.h"
#include "data/tables/EffectData.h"
#include "data/tables/EffectUIData.h"
#include "data/tables/ItemData.h"
#include "framework/core/IAssetManager.h"
#include "framework/core/INetworkObjectPoolManager.h"
#include "framework/core/VT.h"
#include "framework/debug/DebugPrint.h"
#include "framework/ui/UIManager.h"
#include "hero/VTHeroController.h"
#include "match/core/session/pools/PoolManager.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/Waits.h"
#include "platform/async/WhenAll.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/GameObject.h"
#include "tutorial/ingame/InGameLocalPlayer.h"

#include <memory>

namespace Vantrel::Engine::Tutorial::InGame
{

namespace
{

// Ids of 0 or below mean no effect and skip the lookup, which is what ends the chain walks. The
// table returns a pointer to an owning pointer, so a missing row and an empty one both come out as
// null.
const Data::EffectData* FindEffect(int id)
{
    if (id <= 0)
    {
        return nullptr;
    }
    const auto* found = Data::DataManager::Instance().EffectData().Find(id);
    return found != nullptr ? found->get() : nullptr;
}

const Data::EffectUIData* FindScreenEffect(int id)
{
    if (id <= 0)
    {
        return nullptr;
    }
    const auto* found = Data::DataManager::Instance().EffectUIData().Find(id);
    return found != nullptr ? found->get() : nullptr;
}

// An effect's own path comes before its branches, but its screen effects are added only after both
// branches return. For effect 1 with hit effect 2 and end effect 3, the effect paths run 1, 2, 3
// and the screen paths 2, 3, 1. Repeated paths are kept.
void Walk(int id, std::vector<std::string>& effectPaths, std::vector<std::string>& screenEffectPaths)
{
    const Data::EffectData* effect = FindEffect(id);
    if (effect == nullptr)
    {
        return;
    }
    effectPaths.push_back(effect->EffectPath);
    Walk(effect->HitEffectId, effectPaths, screenEffectPaths);
    Walk(effect->EndEffectId, effectPaths, screenEffectPaths);
    for (const int screenId : {effect->StartUIEffectId, effect->HitUIEffectId, effect->EndUIEffectId})
    {
        if (const Data::EffectUIData* screen = FindScreenEffect(screenId))
        {
            screenEffectPaths.push_back(screen->Path);
        }
    }
}

bool IsPooled(const std::string& effectPath)
{
    Core::INetworkObjectPoolManager* pool = Core::VT::NetworkObjectPoolManager();
    std::vector<Platform::GameObject*> objects;
    return pool != nullptr && pool->TryGetPool(effectPath, objects);
}

// The effect's object template through the asset manager, once it has tried.
Platform::Task<void> LoadEffectObject(const Data::EffectData* effect, Platform::CancellationToken token)
{
    Core::IAssetManager* assets = Core::VT::AssetManager();
    // With no asset manager nothing could signal the end of a load, and a pooled effect needs
    // none, so both cases finish here.
    if (assets == nullptr || IsPooled(effect->EffectPath))
    {
        co_return;
    }
    // Shared with the callback because the callback may run after a cancelled wait has ended this
    // coroutine and its locals.
    auto done = std::make_shared<bool>(false);
    assets->LoadEffect(effect, [done] { *done = true; });
    // The manager does not call back for an effect it already has.
    Platform::Task<void> loaded =
        Platform::WaitUntil([done, path = effect->EffectPath] { return *done || IsPooled(path); }, token);
    co_await loaded;
}

// A pool of the screen effect under the screen manager's centre layer.
Platform::Task<void> PoolScreenEffect(std::string path, Platform::CancellationToken token)
{
    Platform::Content::ContentSystem* content = Platform::Content::ContentSystem::Current();
    if (content == nullptr)
    {
        co_return;
    }
    auto handle = content->InstantiateAsync(Platform::Content::ContentKey(path));
    // The result is read only once the handle reports done; a cancelled wait throws before
    // reaching it.
    Platform::Task<void> instantiated = Platform::WaitUntil([handle] { return handle.IsDone(); }, token);
    co_await instantiated;
    Platform::GameObject* instance = handle.Result().Get();
    if (instance == nullptr)
    {
        Core::DebugPrint::LogWarning(SetItemCommand::kLogTag, "effectReference is null : " + path);
        co_return;
    }
    // This instance becomes the source object of the pool, so it is switched off before it is
    // handed over.
    instance->SetActive(false);
    Core::UIManager* screens = Core::UIManager::Current();
    // Without a screen manager or a centre layer the pool is still made, with a null layer.
    Platform::GameObject* layer = screens != nullptr && screens->HasUILayer(Core::UILayerType::Center)
                                      ? &screens->GetUILayer(Core::UILayerType::Center).gameObject()
                                      : nullptr;
    PoolManager::Instance().MakePool(path, layer, *instance, SetItemCommand::kScreenEffectPoolSize);
}

} // namespace

// Gives access to the file-local walk. The output vectors are appended to, not cleared, so a
// caller can gather several chains into one pair.
void SetItemCommand::CollectEffectChain(int firstEffectId, std::vector<std::string>& effectPaths,
                                        std::vector<std::string>& screenEffectPaths)
{
    Walk(firstEffectId, effectPaths, screenEffectPaths);
}

// Goes over the chain twice: the first pass yields screen effect paths, the second yields the
// records that the effect loads need.
Platform::Task<void> SetItemCommand::LoadEffectChain(int firstEffectId, Platform::CancellationToken token)
{
    std::vector<std::string> effectPaths;
    std::vector<std::string> screenEffectPaths;
    CollectEffectChain(firstEffectId, effectPaths, screenEffectPaths);
    std::vector<Platform::Task<void>> loads;
    // The chain again, for its records: the asset manager loads by record.
    std::vector<int> pending{firstEffectId};
    while (!pending.empty())
    {
        const int id = pending.back();
        pending.pop_back();
        if (const Data::EffectData* effect = FindEffect(id))
        {
            loads.push_back(LoadEffectObject(effect, token));
            // The last id pushed is the first popped, so the end effect goes in before the hit
            // effect to keep the hit branch first. From effect 1 with hit 2 and end 3, the stack
            // holds 3, 2 and effect 2 loads next.
            pending.push_back(effect->EndEffectId);
            pending.push_back(effect->HitEffectId);
        }
    }
    for (const std::string& path : screenEffectPaths)
    {
        if (!PoolManager::Instance().Exist(path))
        {
            loads.push_back(PoolScreenEffect(path, token));
        }
    }
    Platform::Task<void> all = Platform::WhenAll(std::move(loads));
    co_await all;
}

Platform::Task<void> SetItemCommand::LoadEffects(Platform::CancellationToken token)
{
    const Data::ItemData* item = Data::DataManager::Instance().GetItem(_itemId);
    if (item == nullptr)
    {
        Core::DebugPrint::LogWarning(kLogTag, "Can't find item data with id : " + std::to_string(_itemId));
        co_return;
    }
    std::vector<Platform::Task<void>> loads;
    bool complete = true;
    for (const int effectId : item->EffectIds)
    {
        const Data::EffectData* effect = FindEffect(effectId);
        if (effect == nullptr)
        {
            Core::DebugPrint::LogWarning(kLogTag,
                                         "Can't find effect data with id : " + std::to_string(effectId) +
                                             ", failed to load effects of item : " + std::to_string(_itemId));
            complete = false;
            // An unknown effect stops the scan, but chains already started are still awaited and
            // only the success message is withheld. With effects 5, 99, 7 and no row for 99, only
            // the chain of 5 is loaded.
            break;
        }
        // A pooled first effect stands for its whole chain: its hit, end and screen effects are
        // not looked at.
        if (IsPooled(effect->EffectPath))
        {
            continue;
        }
        loads.push_back(LoadEffectChain(effectId, token));
    }
    try
    {
        Platform::Task<void> all = Platform::WhenAll(std::move(loads));
        co_await all;
    }
    catch (const Platform::OperationCanceledException&)
    {
        // Cancellation ends the preload quietly, without the success message.
        co_return;
    }
    if (complete)
    {
        Core::DebugPrint::Log(kLogTag, "All effects loaded successfully.");
    }
}

void SetItemCommand::Execute()
{
    TutorialCommand::Execute();
    const Data::ItemData* item = Data::DataManager::Instance().GetItem(_itemId);
    VTHeroController* hero = InGameLocalPlayer::Hero();
    // The item is checked before the runner, so when both are missing only the item is logged.
    // Either error still falls through to completion, so a bad id does not leave the command open.
    if (item == nullptr)
    {
        Core::DebugPrint::LogError(kLogTag, "Can't find item with id '" + std::to_string(_itemId) + "'");
    }
    else if (hero == nullptr)
    {
        Core::DebugPrint::LogError(kLogTag, "Can't find local player's hero controller.");
    }
    else
    {
        const Item::NetworkedItemSlot slot(_state, _itemId, _itemLevel, item->ItemCount, item->ItemCount,
                                           false);
        // Set needs an existing entry, so an empty list gets its first one through Add. Running
        // the command again replaces slot 0 instead of adding a second item.
        if (hero->ItemSlots.Count() == 0)
        {
            hero->ItemSlots.Add(slot);
        }
        else
        {
            hero->ItemSlots.Set(0, slot);
        }
    }
    SetCompleted(true);
}

} // namespace Vantrel::Engine::Tutorial::InGame
