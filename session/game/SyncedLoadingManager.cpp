/*
 * Holds a scene switch closed until the match's human players have loaded. Clients report their
 * load by RPC; the state authority collects the senders in _spawnedPlayerRefs, and Evaluate
 * publishes the verdict in _allSynced together with the number of the switch it belongs to. Reset
 * must run for each new switch, before its reports come in, since it empties that set. On a
 * dedicated server CheckTimeout limits the wait.
 */
#include "session/game/SyncedLoadingManager.h"

#include "framework/tools/CommandLineUtils.h"
#include "framework/tools/NetworkExtensions.h"
#include "match/core/backend/IOrchestratorServiceClient.h"
#include "match/core/session/SessionRole.h"
#include "match/core/session/players/PlayerManager.h"
#include "platform/async/Waits.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "session/game/GameManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace Vantrel::Engine
{

using Platform::Debug;

namespace
{

// The user ids of the match's reserved players, on a dedicated server that holds them (none elsewhere).
std::vector<std::string> ReservedUids(const Platform::Net::NetworkRunner* runner)
{
    // The list stays empty on a host or single-player peer, so Evaluate then demands no further
    // arrivals beyond the active players.
    std::vector<std::string> uids;
    const IOrchestratorServiceClient* orchestrator = IOrchestratorServiceClient::Instance();
    const auto* reserved = orchestrator != nullptr ? orchestrator->Players() : nullptr;
    if (!SessionRole::IsDedicatedServer(runner) || reserved == nullptr)
    {
        return uids;
    }
    for (const commons::PlayerEntry& entry : *reserved)
    {
        if (entry.userid().rfind(GameManager::BotUidPrefix, 0) != 0)
        {
            uids.push_back(entry.userid());
        }
    }
    return uids;
}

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
    // An object already marked for destruction is reported as null, so callers do not start work
    // on a manager about to vanish.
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
        // The authority continues from the networked number, so the next Reset yields a value that
        // the peers have not yet seen.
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
    // A true flag that still carries the number noted in Reset belongs to the previous switch.
    // Once a new number arrives, the flag counts again.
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
        // The authority gives the switch a new number and closes the barrier in the same step.
        // Going from 4 to 5, a client that reset while it still saw true with 4 stays closed until
        // 5 arrives, and from then on follows the flag.
        ++_switchCount;
        _waitEnded = false;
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
    // A dedicated server has no player of its own to report, so it starts the time limit instead.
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
    // A set is used so that a repeated report from one player counts once.
    _spawnedPlayerRefs.insert(sender);
    Evaluate();
}

// Recomputes the verdict from scratch after each report or departure. The first test covers active
// players who have not reported, the second reserved players who have not arrived.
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
    if (!_waitEnded)
    {
        // The reserved players who have not come yet are waited for as well. Every player let in holds an
        // expected user id of its own (the server refuses any other at the door), so counting them will do.
        const std::size_t reserved = ReservedUids(Runner()).size();
        const std::size_t loaded = static_cast<std::size_t>(std::count_if(
            humans.begin(), humans.end(),
            [this](const IPlayer* player) { return _spawnedPlayerRefs.contains(player->PlayerRef()); }));
        // With 4 reserved and 3 active players, all reported, loaded is 3 and the barrier stays
        // closed for the fourth. Once _waitEnded is set, this count is skipped.
        if (loaded < reserved)
        {
            Debug::Log("Waiting for " + std::to_string(reserved - loaded) + " more of the " +
                       std::to_string(reserved) + " expected players");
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
    // The departed player may have been the one still awaited, so the verdict is computed again at
    // once.
    _spawnedPlayerRefs.erase(player);
    Evaluate();
}

float SyncedLoadingManager::WaitSecondsFromCommandLine()
{
    std::string given;
    if (!Core::CommandLineUtils::TryGetArg(given, {"-load-wait-seconds"}))
    {
        return TimeoutSeconds;
    }
    float seconds = 0.0f;
    const char* end = given.data() + given.size();
    const auto [at, error] = std::from_chars(given.data(), end, seconds);
    // The whole text must be a finite number of at least 0. "45" gives 45 and "0" means no wait,
    // while "45s" (text left over), "-1" and "inf" fall back to TimeoutSeconds.
    if (given.empty() || error != std::errc() || at != end || !std::isfinite(seconds) || seconds < 0.0f)
    {
        return TimeoutSeconds;
    }
    return seconds;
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
    // The number is noted before the delay so that an old wait cannot act on a newer switch. If it
    // was 3 here and Reset has made it 4 by the end of the delay, this run ends without
    // disconnecting anyone.
    const std::int32_t switchAtLoad = _switchCount;
    const float waitSeconds = WaitSecondsFromCommandLine();
    co_await Platform::Delay(waitSeconds);
    if (self.Get() == nullptr || !self->IsLive() || self->_switchCount != switchAtLoad)
    {
        co_return;
    }
    const std::vector<IPlayer*> humans = HumanPlayers();
    _waitEnded = true;
    const bool anyLoaded = std::any_of(humans.begin(), humans.end(),
                                       [this](const IPlayer* player)
                                       { return _spawnedPlayerRefs.contains(player->PlayerRef()); });
    if (!anyLoaded)
    {
        // The first player to load opens the barrier then; the others are no longer waited for.
        Debug::Log(humans.size() == 1 ? "Timeout but single player, ignoring"
                                      : "Timeout but no player has loaded, waiting on");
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
    // The flag is set directly, because Evaluate would keep the barrier closed for as long as a
    // player just disconnected is still listed as active.
    _allSynced = true;
    _syncedSwitch = _switchCount;
}

} // namespace Vantrel::Engine
