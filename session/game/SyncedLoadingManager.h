#pragma once

#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Ref.h"
#include "platform/net/INetworkRunnerCallbacks.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/Networked.h"
#include "platform/net/Rpc.h"

#include <cstdint>
#include <set>

namespace Vantrel::Engine
{

// The loading barrier of a networked scene: each peer reports to the state authority once it has loaded, and
// the state authority publishes whether every human player of the session has. A dedicated server that holds
// its match's reserved players also waits for every one of them to join and report, until its wait ends
// ("-load-wait-seconds", 30 by default, after its own load): then it disconnects the players present that
// have not reported and opens the barrier for those that have; while none has, it keeps waiting.
//
// The state authority numbers the scene switches and publishes with the flag the number of the switch it was
// decided for, so that no peer passes a new switch on the previous switch's value.
class SyncedLoadingManager final
    : public Platform::Cloneable<SyncedLoadingManager, Platform::Net::NetworkBehaviour>,
      public Platform::Net::INetworkRunnerCallbacks
{
public:
    using PlayerRef = Platform::Net::PlayerRef;

    static constexpr float TimeoutSeconds = 30.0f;
    // The dedicated server's wait for its players: "-load-wait-seconds" when it reads as a number of seconds
    // of at least 0, else TimeoutSeconds.
    static float WaitSecondsFromCommandLine();

    Platform::Net::Networked<bool> _allSynced{this, "_allSynced"};
    // The scene switch (counted by the state authority) that _allSynced was decided for.
    Platform::Net::Networked<std::int32_t> _syncedSwitch{this, "_syncedSwitch"};

    Platform::Net::Rpc<Platform::Net::RpcSources::All, Platform::Net::RpcTargets::StateAuthority, PlayerRef>
        RPC_ReportToServer{this, "RPC_ReportToServer", &SyncedLoadingManager::OnReportToServer};

    SyncedLoadingManager() = default;
    SyncedLoadingManager(const SyncedLoadingManager& other) : Cloneable(other), INetworkRunnerCallbacks() {}

    static SyncedLoadingManager* Instance();

    // False while the component is not a valid networked object; otherwise whether every human player has
    // reported for the current scene switch.
    bool AllSynced() const;
    // At the start of every scene switch, on every peer.
    void Reset();
    // This peer has loaded the scene.
    void OnLocalLoaded();

    void Spawned() override;
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override;
    void OnPlayerLeft(Platform::Net::NetworkRunner& runner, PlayerRef player) override;

    const std::set<PlayerRef>& SpawnedPlayerRefs() const { return _spawnedPlayerRefs; }

protected:
    void Awake() override;

private:
    static Platform::Ref<SyncedLoadingManager>& InstanceRef();
    bool IsLive() const;
    Platform::Task<void> ReportToServer();
    Platform::Task<void> CheckTimeout();
    void OnReportToServer(const PlayerRef& player, const Platform::Net::RpcInfo& info);
    void Evaluate();

    std::set<PlayerRef> _spawnedPlayerRefs;
    Platform::Ref<Platform::Net::NetworkRunner> _registeredWith;
    std::int32_t _switchCount = 0;
    // State authority: the wait for the reserved players of this switch has ended.
    bool _waitEnded = false;
    // A peer that follows the state authority ignores a true flag of the switch it saw when it reset.
    bool _ignoreStale = false;
    std::int32_t _staleSwitch = 0;
};

} // namespace Vantrel::Engine
