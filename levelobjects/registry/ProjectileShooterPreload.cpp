/*
 * Loads what projectile shooters need before they are placed: a body material, a panel material
 * and a short chain of effects for each distinct projectile id. Preload checks the ids against the
 * shooter table, starts the loads together and waits for them; LoadMaterial files its results in
 * two maps keyed by projectile id. BodyMaterial and PanelMaterial only read those maps, so they
 * give a result once Preload has finished. The material handles are held until the object is
 * destroyed.
 */
#include "levelobjects/registry/ProjectileShooterPreload.h"

#include "data/tables/DataManager.h"
#include "data/tables/EffectData.h"
#include "data/tables/ProjectileShooterData.h"
#include "levelobjects/registry/MaterialAssetTraits.h"
#include "match/core/session/assets/IEffectAssets.h"
#include "platform/async/WhenAll.h"
#include "platform/content/ContentKey.h"
#include "platform/content/ContentSystem.h"
#include "platform/render/Material.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Vantrel::Engine::LevelObjects
{

namespace
{

// Find yields a pointer to an owning pointer, and either one can be null; both cases come back as
// a plain null.
const Data::EffectData* EffectRow(std::int32_t id)
{
    const auto* row = Data::DataManager::Instance().EffectData().Find(id);
    return row != nullptr && *row ? row->get() : nullptr;
}

// Not a coroutine itself: without an asset manager it throws at the call, not when the task is
// awaited. LoadEffectChain therefore makes the call inside its try block.
Platform::Task<void> LoadThroughAssetManager(const Data::EffectData& effect)
{
    IEffectAssets* assets = IEffectAssets::Find();
    if (assets == nullptr)
    {
        throw std::runtime_error("there is no asset manager to load effect " + std::to_string(effect.ID));
    }
    return assets->LoadEffectAsync(&effect, {});
}

} // namespace

// The material loads stay held for the scene's life; they are given back with the preload.
struct ProjectileShooterPreload::Loaded
{
    std::vector<Platform::Content::ContentHandle<std::shared_ptr<Platform::Material>>> handles;
};

ProjectileShooterPreload::ProjectileShooterPreload() : ProjectileShooterPreload(LoadThroughAssetManager) {}

// Takes the effect loader as a parameter, so effects can be loaded without IEffectAssets. _loaded
// is allocated here in every case, which lets LoadMaterial and the destructor use it unchecked.
ProjectileShooterPreload::ProjectileShooterPreload(EffectLoad loadEffect)
    : _loadEffect(std::move(loadEffect)), _loaded(std::make_unique<Loaded>())
{
}

ProjectileShooterPreload::~ProjectileShooterPreload()
{
    for (const auto& handle : _loaded->handles)
    {
        handle.Release();
    }
}

Platform::Task<void> ProjectileShooterPreload::Preload(
    const UserLevelEditor::SaveList<UserLevelEditor::UserProjectileShooterSave>& saves)
{
    if (!saves)
    {
        co_return;
    }
    // Every id is looked up before any load starts.
    struct Start
    {
        std::int32_t id;
        const Data::ProjectileShooterData* row;
        std::string record;
    };
    // Collecting first means an unknown id throws before any load of this call has begun.
    std::vector<Start> starts;
    const auto& shooters = Data::DataManager::Instance().ProjectileShooterData();
    for (std::size_t i = 0; i < saves->size(); ++i)
    {
        const std::int32_t id = (*saves)[i].ProjectileID;
        // An id is skipped if an earlier call took it or an earlier record of this list did.
        // Records with the ids 7, 7, 9 give two starts, named after records 0 and 2, and so six
        // loads.
        if (std::find(_ids.begin(), _ids.end(), id) != _ids.end() ||
            std::any_of(starts.begin(), starts.end(), [id](const Start& start) { return start.id == id; }))
        {
            continue;
        }
        const std::string record = "ProjectileShooterSaves[" + std::to_string(i) + "]";
        const auto* found = shooters.Find(id);
        if (found == nullptr || !*found)
        {
            throw std::invalid_argument(record + ": projectile " + std::to_string(id) +
                                        " is not in the shooter table");
        }
        starts.push_back(Start{id, found->get(), record});
    }
    std::vector<Platform::Task<void>> loads;
    for (const Start& start : starts)
    {
        // Noted as the loads are created, so a later Preload call does not request the same id
        // again.
        _ids.push_back(start.id);
        loads.push_back(LoadMaterial(start.row->MaterialBodyPath, start.id, true, start.record));
        loads.push_back(LoadMaterial(start.row->MaterialPanelPath, start.id, false, start.record));
        loads.push_back(LoadEffectChain(start.row->EffectID, start.record));
    }
    if (loads.empty())
    {
        co_return;
    }
    auto all = Platform::WhenAll(std::move(loads));
    co_await all;
}

// The strings are taken by value because the coroutine still needs them for its error text after
// it has been suspended. The body flag picks both the wording of that text and the map that
// receives the material.
Platform::Task<void> ProjectileShooterPreload::LoadMaterial(std::string address, std::int32_t projectileId,
                                                            bool body, std::string record)
{
    auto handle = Platform::Content::ContentSystem::Require().LoadAssetAsync<Platform::Material>(
        Platform::Content::ContentKey(address));
    // Stored before the wait, so the destructor releases the handle even when the load fails.
    _loaded->handles.push_back(handle);
    auto task = handle.GetTask();
    std::shared_ptr<Platform::Material> material;
    try
    {
        material = co_await task;
    }
    catch (const std::exception& error)
    {
        throw std::runtime_error(record + ": the " + (body ? "body" : "panel") + " material \"" + address +
                                 "\" did not load: " + error.what());
    }
    (body ? _bodies : _panels)[projectileId] = std::move(material);
}

// An effect id without a row is no error here: the chain ends with nothing loaded, whereas an
// unknown projectile id makes Preload throw.
Platform::Task<void> ProjectileShooterPreload::LoadEffectChain(std::int32_t effectId, std::string record)
{
    const Data::EffectData* effect = EffectRow(effectId);
    if (effect == nullptr)
    {
        co_return;
    }
    // The shooter's effect, then its hit and its end effect, each in turn.
    std::vector<const Data::EffectData*> chain = {effect};
    // Ids below 1 mean there is no such effect, and ids without a row are passed over. Effect 12
    // with hit effect 30 and end effect 0 gives the chain 12, 30. The links of effect 30 itself
    // are not followed.
    for (const std::int32_t next : {effect->HitEffectId, effect->EndEffectId})
    {
        if (const Data::EffectData* row = next >= 1 ? EffectRow(next) : nullptr)
        {
            chain.push_back(row);
        }
    }
    for (const Data::EffectData* row : chain)
    {
        try
        {
            // Each load is awaited before the next begins, so a failure leaves the rest of this
            // chain unloaded.
            auto load = _loadEffect(*row);
            co_await load;
        }
        catch (const std::exception& error)
        {
            throw std::runtime_error(record + ": effect " + std::to_string(row->ID) +
                                     " did not load: " + error.what());
        }
    }
}

// Null means that no body material has been filed under this id; nothing is loaded on demand.
std::shared_ptr<Platform::Material> ProjectileShooterPreload::BodyMaterial(std::int32_t projectileId) const
{
    auto found = _bodies.find(projectileId);
    return found == _bodies.end() ? nullptr : found->second;
}

std::shared_ptr<Platform::Material> ProjectileShooterPreload::PanelMaterial(std::int32_t projectileId) const
{
    auto found = _panels.find(projectileId);
    return found == _panels.end() ? nullptr : found->second;
}

} // namespace Vantrel::Engine::LevelObjects
