/*
 * Keeps one shared stat storage per player in an optional map that is absent until Initialize or
 * the first registration. Lookups go through Share, and a missing registry or player gives null.
 */
#include "match/core/modes/StatsManager.h"

#include <stdexcept>

namespace Vantrel::Engine
{

void StatsManager::Initialize()
{
    _storages.emplace();
}

StatsStorage* StatsManager::Get(PlayerRef playerRef) const
{
    // The raw pointer keeps nothing alive; it lasts only while the registry or another holder
    // shares the storage.
    return Share(playerRef).get();
}

std::shared_ptr<StatsStorage> StatsManager::Share(PlayerRef playerRef) const
{
    if (!_storages)
    {
        return nullptr;
    }
    // Uses find because operator[] would insert a null entry for an unknown player.
    const auto it = _storages->find(playerRef);
    return it == _storages->end() ? nullptr : it->second;
}

void StatsManager::UpdateStats(PlayerRef playerRef) const
{
    StatsStorage* storage = Get(playerRef);
    if (storage == nullptr)
    {
        throw std::out_of_range("StatsManager: no stats storage for " + playerRef.ToString());
    }
    storage->UpdateStats();
}

void StatsManager::Add(PlayerRef playerRef, std::shared_ptr<StatsStorage> storage)
{
    if (storage == nullptr)
    {
        if (_storages)
        {
            _storages->erase(playerRef);
        }
        return;
    }
    Register(playerRef, std::move(storage));
}

float StatsManager::GetStat(PlayerRef playerRef, StatType statType) const
{
    const StatsStorage* storage = Get(playerRef);
    return storage != nullptr ? storage->GetValue(statType) : 0.0f;
}

void StatsManager::Clear()
{
    if (_storages)
    {
        // Empties the map but keeps it, so IsInitialized stays true.
        _storages->clear();
    }
}

void StatsManager::Register(PlayerRef playerRef, std::shared_ptr<StatsStorage> storage)
{
    if (!_storages)
    {
        _storages.emplace();
    }
    (*_storages)[playerRef] = std::move(storage);
}

} // namespace Vantrel::Engine
