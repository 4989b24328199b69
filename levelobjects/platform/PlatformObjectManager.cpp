/*
 * Keeps an ordered list of ride platforms, whose places in the vector are the indexes that travel
 * between peers. The public calls hand an RPC and its private handler to Invoke, and the handlers
 * then act on the platforms. An index is resolved against each peer's own list, so peers have to
 * register platforms in the same order for it to mean the same platform. Match events end in the
 * same calls: a round result or the death of all players resets the listed platforms, and a single
 * death is passed to each of them.
 */
#include "levelobjects/platform/PlatformObjectManager.h"

#include "framework/debug/DebugPrint.h"
#include "levelobjects/platform/PlatformObject.h"
#include "platform/net/NetworkRunner.h"

#include <algorithm>
#include <string>

namespace Vantrel::Engine
{

void PlatformObjectManager::Register(LevelObjects::IRidablePlatform& platform)
{
    // The cast gives null for a ridable platform that is not a PlatformObject, and such a platform
    // is left out of the list without a log line.
    if (auto* object = dynamic_cast<PlatformObject*>(&platform))
    {
        Register(*object);
    }
}

void PlatformObjectManager::Register(PlatformObject& platform)
{
    // Identity is the object's address. Without this check a second registration would fill two
    // slots and overwrite the platform's first index with the later one.
    const bool known =
        std::any_of(_platformObjects.begin(), _platformObjects.end(),
                    [&](const Platform::Ref<PlatformObject>& p) { return p.Get() == &platform; });
    if (known)
    {
        return;
    }
    // The size before the append is the slot the platform is about to take: with two platforms
    // listed, the third gets index 2.
    platform.SetPlatformIndex(static_cast<int>(_platformObjects.size()));
    _platformObjects.emplace_back(&platform);
}

void PlatformObjectManager::Remove(PlatformObject& platform)
{
    std::erase_if(_platformObjects,
                  [&](const Platform::Ref<PlatformObject>& p) { return p.Get() == &platform; });
    // Erasing closes the gap, so the stored indexes have to follow the new places: when index 1 of
    // 0, 1 and 2 goes, the last platform changes from 2 to 1.
    for (std::size_t i = 0; i < _platformObjects.size(); ++i)
    {
        if (PlatformObject* p = _platformObjects[i].Get())
        {
            p->SetPlatformIndex(static_cast<int>(i));
        }
    }
}

void PlatformObjectManager::Clear()
{
    _platformObjects.clear();
}

PlatformObject* PlatformObjectManager::At(std::int32_t index) const
{
    // Null comes back both for an index outside the list and for a slot whose reference yields
    // null, so callers need one check for the two cases.
    if (index < 0 || static_cast<std::size_t>(index) >= _platformObjects.size())
    {
        return nullptr;
    }
    return _platformObjects[static_cast<std::size_t>(index)].Get();
}

void PlatformObjectManager::Initialize()
{
    Invoke(RPC_OnInitialize, &PlatformObjectManager::OnInitialize);
}

void PlatformObjectManager::AddPlayer(std::int32_t index, PlayerRef player)
{
    // Only the range is tested here, against the caller's list. The handler looks the index up
    // again, because it runs against the list of the peer that receives the call.
    if (index < 0 || static_cast<std::size_t>(index) >= _platformObjects.size())
    {
        Core::DebugPrint::LogWarning("PlatformObjectManager", "No platform " + std::to_string(index));
        return;
    }
    Invoke(RPC_OnAddPlayer, &PlatformObjectManager::OnAddPlayer, index, player);
}

void PlatformObjectManager::RemovePlayer(std::int32_t index, PlayerRef player)
{
    if (index < 0 || static_cast<std::size_t>(index) >= _platformObjects.size())
    {
        Core::DebugPrint::LogWarning("PlatformObjectManager", "No platform " + std::to_string(index));
        return;
    }
    Invoke(RPC_OnRemovePlayer, &PlatformObjectManager::OnRemovePlayer, index, player);
}

void PlatformObjectManager::ClearDeadPlayer(PlayerRef player)
{
    Invoke(RPC_OnClearDeadPlayer, &PlatformObjectManager::OnClearDeadPlayer, player);
}

void PlatformObjectManager::OnInitialize()
{
    for (const auto& platform : _platformObjects)
    {
        if (PlatformObject* p = platform.Get())
        {
            p->ResetPlatform();
        }
    }
}

void PlatformObjectManager::OnAddPlayer(std::int32_t index, PlayerRef player)
{
    if (PlatformObject* platform = At(index))
    {
        platform->SetPlayerParent(player);
    }
    else
    {
        Core::DebugPrint::LogWarning("PlatformObjectManager", "No platform " + std::to_string(index));
    }
}

void PlatformObjectManager::OnRemovePlayer(std::int32_t index, PlayerRef player)
{
    if (PlatformObject* platform = At(index))
    {
        platform->RemovePlayerParent(player);
    }
    else
    {
        Core::DebugPrint::LogWarning("PlatformObjectManager", "No platform " + std::to_string(index));
    }
}

void PlatformObjectManager::OnClearDeadPlayer(PlayerRef player)
{
    for (const auto& platform : _platformObjects)
    {
        if (PlatformObject* p = platform.Get())
        {
            p->ClearDeadPlayer(player);
        }
    }
}

void PlatformObjectManager::OnPhaseEntered(GamePhase phase)
{
    if (phase == GamePhase::RoundResult)
    {
        Initialize();
    }
}

void PlatformObjectManager::OnAllDead()
{
    Initialize();
}

void PlatformObjectManager::OnPlayerDead(PlayerRef player)
{
    ClearDeadPlayer(player);
}

} // namespace Vantrel::Engine
