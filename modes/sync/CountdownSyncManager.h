#pragma once

#include "match/core/modes/sync/CountdownSyncEvent.h"
#include "match/core/ui/hud/TimerCountDownUI.h"
#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"
#include "platform/net/INetworkRunnerCallbacks.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/Networked.h"
#include "platform/net/Rpc.h"
#include "platform/net/TickTimer.h"
#include "platform/toolkit/EventListener.h"

#include <cstdint>
#include <set>

namespace Vantrel::Core
{
class IGamePhaseManager;
}

namespace Vantrel::Engine
{

// The countdown barrier of a round: every peer reports ready, the state authority waits for every human
// player (never for bots), then sets one networked countdown timer and tells every peer to start; the change
// to Running carries that timer, so the race starts everywhere at the tick the countdown ends.
//
// A ready report counts for the peer that sent it (the call's source), never for a player its argument
// names; an argument that differs from the sender is refused and logged. No human holds the others for
// long: one that has not reported ReadyWaitSeconds after the countdown phase began is logged, disconnected
// and treated as gone, and the countdown starts for the others.
class CountdownSyncManager final
    : public Platform::Cloneable<CountdownSyncManager, Platform::Net::NetworkBehaviour>,
      public Platform::Net::INetworkRunnerCallbacks,
      public Platform::EventListener<CountdownSyncEvent>
{
public:
    using PlayerRef = Platform::Net::PlayerRef;
    static constexpr const char* LogTag = "CountdownSyncManager";
    static constexpr float SyncBuffer = 0.9f;
    // How long the state authority waits for a human's ready report (scaled game time).
    static constexpr float ReadyWaitSeconds = 30.0f;

    Platform::Net::Networked<Platform::Net::TickTimer> _countdownTimer{this, "_countdownTimer"};

    Platform::Net::Rpc<Platform::Net::RpcSources::All, Platform::Net::RpcTargets::StateAuthority, PlayerRef>
        RPC_CountdownReady{this, "RPC_CountdownReady", &CountdownSyncManager::OnCountdownReady};
    Platform::Net::Rpc<Platform::Net::RpcSources::StateAuthority, Platform::Net::RpcTargets::All>
        RPC_CountdownSync{this, "RPC_CountdownSync", &CountdownSyncManager::OnCountdownSync};

    CountdownSyncManager() = default;
    CountdownSyncManager(const CountdownSyncManager& other)
        : Cloneable(other), INetworkRunnerCallbacks(), Platform::EventListener<CountdownSyncEvent>()
    {
    }

    // The count-down screen used (not owned): the one set, else the loaded screen serving this peer, else the
    // timer-only one.
    void SetCountDownUI(UI::IInGameCountDownUI* ui) { _inGameCountDownUI = ui; }
    UI::IInGameCountDownUI& CountDownUI() const;
    // The count-down display ended: a server clears the round winner.
    void GameStart();

    const std::set<std::int32_t>& SpawnedPlayerRefs() const { return _spawnedPlayerRefs; }
    int CountdownsStarted() const { return _countdownsStarted; }

    void Spawned() override;
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override;
    void OnPlayerLeft(Platform::Net::NetworkRunner& runner, PlayerRef player) override;
    void OnEvent(const CountdownSyncEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsLive() const;
    // The phase manager of the same match object, else the locator's.
    Core::IGamePhaseManager* Phases() const;
    Platform::Task<void> CountdownReady();
    Platform::Task<void> StartCountDown();
    void OnCountdownReady(const PlayerRef& playerRef, const Platform::Net::RpcInfo& info);
    void OnCountdownSync();
    void CountDownSync();
    void StartSharedCountdown();
    // State authority: once the wait for this countdown's reports is over, gives up on the humans missing.
    Platform::Task<void> GiveUpOnUnready(int countdownsAtStart);

    UI::TimerCountDownUI _timerUI;
    UI::IInGameCountDownUI* _inGameCountDownUI = nullptr;
    std::set<std::int32_t> _spawnedPlayerRefs;
    Platform::Ref<Platform::Net::NetworkRunner> _registeredWith;
    int _countdownsStarted = 0;
};

} // namespace Vantrel::Engine
