#include "session/game/SyncedLoadingManager.h"

#include "framework/tools/NetworkExtensions.h"
#include "match/core/session/SessionRole.h"
#include "match/core/session/players/PlayerManager.h"
#include "platform/async/Waits.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"

#include <vector>

namespace Vantrel::Engine
{

using Platform::Debug;

namespace
{

std::vector<IPlayer*> HumanPlayers()
{
    std::vector<IPlayer*> humans;
    for (IPlayer* player : PlayerManager::ActivePlayers())
    {
        if (!player->IsBot())
        {
            humans.push_back(player);
        }
    }
    return humans;
}

} // namespace

Platform::Ref<SyncedLoadingManager>& SyncedLoadingManager::InstanceRef()
{
    static Platform::Ref<SyncedLoadingManager> instance;
    return instance;
}

SyncedLoadingManager* SyncedLoadingManager::Instance()
{
    SyncedLoadingManager* manager = InstanceRef().Get();
    return manager != nullptr && !manager->gameObject().IsDestroyRequested() ? manager : nullptr;
}

void SyncedLoadingManager::Awake()
{
    InstanceRef() = this;
}

bool SyncedLoadingManager::IsLive() const
{
    return Tools::NetworkExtensions::IsValidBehaviour(this) && HasState();
}

void SyncedLoadingManager::Spawned()
{
    InstanceRef() = this;
    Runner()->AddCallbacks(*this);
    _registeredWith = Runner();
    if (HasStateAuthority())
    {
        _switchCount = _syncedSwitch;
    }
}

void SyncedLoadingManager::Despawned(Platform::Net::NetworkRunner& runner, bool)
{
    runner.RemoveCallbacks(*this);
    _registeredWith = nullptr;
}

bool SyncedLoadingManager::AllSynced() const
{
    if (!IsLive() || !_allSynced.Get())
    {
        return false;
    }
    return !(_ignoreStale && _syncedSwitch.Get() == _staleSwitch);
}

void SyncedLoadingManager::Reset()
{
    _spawnedPlayerRefs.clear();
    if (!IsLive())
    {
        _ignoreStale = false;
        return;
    }
    if (HasStateAuthority())
    {
        ++_switchCount;
        _allSynced = false;
        _syncedSwitch = _switchCount;
        _ignoreStale = false;
        return;
    }
    // The flag still shows the previous switch; a true value of it must not open this one.
    _ignoreStale = _allSynced.Get();
    _staleSwitch = _syncedSwitch.Get();
}

void SyncedLoadingManager::OnLocalLoaded()
{
    if (SessionRole::IsDedicatedServer(Runner()))
    {
        CheckTimeout().Forget();
    }
    else
    {
        ReportToServer().Forget();
    }
}

Platform::Task<void> SyncedLoadingManager::ReportToServer()
{
    Platform::Ref<SyncedLoadingManager> self(this);
    Platform::Task<void> live =
        Platform::WaitUntil([self] { return self.Get() == nullptr || self->IsLive(); });
    co_await live;
    if (self.Get() != nullptr)
    {
        self->RPC_ReportToServer(self->Runner()->LocalPlayer());
    }
}

void SyncedLoadingManager::OnReportToServer(const PlayerRef&, const Platform::Net::RpcInfo& info)
{
    // The reporting player is the call's sender, never a value the sender wrote.
    const PlayerRef sender = info.Source;
    if (sender.IsNone())
    {
        return;
    }
    _spawnedPlayerRefs.insert(sender);
    Evaluate();
}

void SyncedLoadingManager::Evaluate()
{
    const std::vector<IPlayer*> humans = HumanPlayers();
    Debug::Log("Synced loading progress: " + std::to_string(_spawnedPlayerRefs.size()) + " / " +
               std::to_string(humans.size()));
    bool all = true;
    for (const IPlayer* player : humans)
    {
        if (!_spawnedPlayerRefs.contains(player->PlayerRef()))
        {
            Debug::Log("Waiting for " + player->PlayerRef().ToString());
            all = false;
        }
    }
    Debug::Log(std::string("_allSynced = ") + (all ? "True" : "False"));
    _allSynced = all;
    _syncedSwitch = _switchCount;
}

void SyncedLoadingManager::OnPlayerLeft(Platform::Net::NetworkRunner&, PlayerRef player)
{
    if (!IsLive() || !HasStateAuthority())
    {
        return;
    }
    _spawnedPlayerRefs.erase(player);
    Evaluate();
}

Platform::Task<void> SyncedLoadingManager::CheckTimeout()
{
    Platform::Ref<SyncedLoadingManager> self(this);
    Platform::Task<void> live =
        Platform::WaitUntil([self] { return self.Get() == nullptr || self->IsLive(); });
    co_await live;
    if (self.Get() == nullptr)
    {
        co_return;
    }
    const std::int32_t switchAtLoad = _switchCount;
    co_await Platform::Delay(TimeoutSeconds);
    if (self.Get() == nullptr || !self->IsLive() || self->_switchCount != switchAtLoad)
    {
        co_return;
    }
    const std::vector<IPlayer*> humans = HumanPlayers();
    if (humans.size() == 1)
    {
        Debug::Log("Timeout but single player, ignoring");
        co_return;
    }
    Debug::Log("Timeout, disconnecting players");
    for (const IPlayer* player : humans)
    {
        if (!_spawnedPlayerRefs.contains(player->PlayerRef()))
        {
            Debug::LogError("Player " + player->PlayerRef().ToString() + " failed to load in time");
            Runner()->Disconnect(player->PlayerRef());
        }
    }
    Debug::Log("_allSynced = true");
    _allSynced = true;
    _syncedSwitch = _switchCount;
}

} // namespace Vantrel::Engine
