/*
 * Loads a kind's effects and sounds side by side and finishes once the loads it waits for are
 * done. Effect tasks stay in a map by id, so overlapping calls on one object share them, while
 * sounds rely on the sound manager's own check. Effect ids without a usable table row are passed
 * over.
 */
#include "levelobjects/registry/InteractionAssetPreload.h"

#include "data/tables/DataManager.h"
#include "data/tables/EffectData.h"
#include "framework/core/VT.h"
#include "framework/sound/SoundManager.h"
#include "platform/async/WhenAll.h"
#include "platform/content/ContentKey.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/GameObject.h"

#include <stdexcept>

namespace Vantrel::Engine::LevelObjects
{

Platform::Task<void> InteractionAssetPreload::LoadInteractionEffect(std::string effectPath)
{
    auto handle = Platform::Content::ContentSystem::Require().InstantiateAsync(
        Platform::Content::ContentKey(effectPath));
    auto task = handle.GetTask();
    Platform::Ref<Platform::GameObject> instance = co_await task;
    // Without an effect-pool manager the effect is still instantiated, but no pool is made.
    if (Core::IEffectPoolManager* pools = Core::VT::EffectPoolManager())
    {
        pools->MakePool(effectPath, instance.Get(), 2);
    }
}

Platform::Task<void> InteractionAssetPreload::Preload(std::vector<std::int32_t> effectIds,
                                                      std::vector<std::int32_t> soundIds, std::string record)
{
    std::vector<Platform::Task<void>> waits;
    const auto& effects = Data::DataManager::Instance().EffectData();
    for (std::int32_t id : effectIds)
    {
        const auto* row = id >= 1 ? effects.Find(id) : nullptr;
        if (row == nullptr || !*row)
        {
            continue;
        }
        auto found = _effects.find(id);
        if (found == _effects.end())
        {
            // The task is stored before anything waits on it, so a second request for the id, even
            // a repeat within effectIds, finds it and adds a wait rather than a load.
            found = _effects.emplace(id, LoadInteractionEffect((*row)->EffectPath)).first;
        }
        waits.push_back(found->second);
    }
    if (Core::SoundManager::HasInstance())
    {
        auto& sounds = Core::SoundManager::Instance();
        for (std::int32_t id : soundIds)
        {
            // The sound manager reserves a sound as its load starts, so no pass loads it twice.
            if (id > 0 && sounds.CheckSoundLoading(id))
            {
                waits.push_back(sounds.LoadSoundInfos(id));
            }
        }
    }
    if (waits.empty())
    {
        co_return;
    }
    auto all = Platform::WhenAll(std::move(waits));
    try
    {
        co_await all;
    }
    catch (const std::exception& error)
    {
        // The original text follows the record's name, so the message tells both which record
        // asked and what failed.
        throw std::runtime_error(record + ": an effect or sound of the kind did not load: " + error.what());
    }
}

} // namespace Vantrel::Engine::LevelObjects
