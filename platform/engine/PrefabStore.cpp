/*
 * Keeps one entry per address, made of a builder and, for prefabs loaded from a description, the
 * description itself. Both kinds are instantiated through the same Build, which checks assets,
 * runs the builder while the world is held, and adjusts the root before the hold ends. Instantiate
 * and BuildDormant differ only in the arguments they pass to it.
 */
#include "platform/engine/PrefabStore.h"

#include "platform/engine/AssetResolution.h"
#include "platform/engine/DataPrefab.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace Vantrel::Platform
{

void PrefabStore::Register(std::string address, Builder builder)
{
    if (!builder)
    {
        Debug::LogError("PrefabRegistry: empty builder for '" + address + "'");
        return;
    }
    // The whole entry is replaced, so a code builder registered over a loaded description also
    // clears its Data, and FindData then returns null for that address.
    auto [it, inserted] = _builders.insert_or_assign(std::move(address), Entry{std::move(builder), nullptr});
    if (!inserted)
    {
        Debug::LogWarning("PrefabRegistry: the builder of '" + it->first + "' was replaced");
    }
}

void PrefabStore::Register(std::shared_ptr<const DataPrefab> prefab)
{
    if (prefab == nullptr)
    {
        Debug::LogError("PrefabRegistry: no prefab given");
        return;
    }
    const DataPrefab* plan = prefab.get();
    // The builder captures a plain pointer; the Data member of the same entry owns the description
    // and keeps it valid. The two must therefore be stored, copied and dropped together.
    Builder builder = [plan]() -> GameObject& { return plan->Build(); };
    std::string address = prefab->Address();
    Register(address, std::move(builder));
    // Register has just stored the entry with null Data, so the find succeeds and the description
    // is attached afterwards. Attaching it earlier would be overwritten.
    _builders.find(address)->second.Data = std::move(prefab);
}

std::shared_ptr<const DataPrefab> PrefabStore::FindData(std::string_view address) const
{
    const auto it = _builders.find(address);
    return it == _builders.end() ? nullptr : it->second.Data;
}

// Collects the descriptions in address order and skips entries registered with a code builder
// alone.
std::vector<std::shared_ptr<const DataPrefab>> PrefabStore::DataPrefabs() const
{
    std::vector<std::shared_ptr<const DataPrefab>> prefabs;
    for (const auto& [address, entry] : _builders)
    {
        if (entry.Data != nullptr)
        {
            prefabs.push_back(entry.Data);
        }
    }
    return prefabs;
}

bool PrefabStore::Unregister(std::string_view address)
{
    auto it = _builders.find(address);
    if (it == _builders.end())
    {
        return false;
    }
    _builders.erase(it);
    return true;
}

bool PrefabStore::Contains(std::string_view address) const
{
    return _builders.find(address) != _builders.end();
}

GameObject* PrefabStore::Instantiate(std::string_view address, Transform* parent, bool worldPositionStays)
{
    return Build(address, parent, worldPositionStays, false);
}

GameObject* PrefabStore::BuildDormant(std::string_view address)
{
    return Build(address, nullptr, false, true);
}

// Shared path of both public calls. An unknown address or a missing asset returns null before the
// world is held; an exception during building ends the hold and is passed on to the caller.
GameObject* PrefabStore::Build(std::string_view address, Transform* parent, bool worldPositionStays,
                               bool dormant)
{
    auto it = _builders.find(address);
    if (it == _builders.end())
    {
        Debug::LogError("PrefabRegistry: no prefab is registered under '" + std::string(address) + "'");
        return nullptr;
    }
    // Copied: the builder may register prefabs; the loaded description is kept alive while it builds.
    const Entry entry = it->second;
    if (entry.Data != nullptr)
    {
        // Building never waits for a download: what the instance takes must be loaded already.
        const auto missing = AssetResolution::Missing(*entry.Data, Engine::Require().Services());
        if (!missing.empty())
        {
            Debug::LogError(
                "PrefabRegistry: cannot instantiate '" + std::string(address) +
                "' now: " + AssetResolution::Describe(missing) + (missing.size() == 1 ? " is" : " are") +
                " not loaded (instantiate it through the content system, which loads them first)");
            return nullptr;
        }
    }
    World& world = World::Current();
    // The hold delays waking until the tree is complete, named and placed. Each BeginHold needs
    // its EndHold, on the normal path and in the catch block alike.
    world.BeginHold();
    GameObject* root = nullptr;
    try
    {
        root = &entry.Build();
        root->SetName(root->Name() + "(Clone)");
        if (dormant)
        {
            // This has to happen before EndHold, since an active root would wake there.
            root->SetActive(false);
        }
        if (parent != nullptr)
        {
            root->Transform().SetParent(parent, worldPositionStays);
        }
    }
    catch (...)
    {
        // Nothing half-built is left behind.
        if (root != nullptr)
        {
            // Destroy only marks the object for removal at the end of the frame, so the root is
            // deactivated first to keep it from waking when the hold ends.
            root->SetActive(false);
            Object::Destroy(root);
        }
        world.EndHold();
        throw;
    }
    world.EndHold();
    return root;
}

} // namespace Vantrel::Platform
