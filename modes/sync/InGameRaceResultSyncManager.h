#pragma once

#include "match/core/modes/InGameRaceResultSyncEvent.h"
#include "modes/sync/GameResultResponse.h"
#include "modes/sync/RaceResultBook.h"
#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Ref.h"
#include "platform/net/INetworkRunnerCallbacks.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/Rpc.h"
#include "platform/toolkit/EventListener.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace Vantrel::Engine
{

// Hands every peer the race results: at the end of a match and for each runner that drops out before the
// last round. A dedicated server takes the rewards from the orchestrator's answer to its match report
// (retrying a failed report with bounded back-off; a final report that still fails sends zero results,
// reports Failed and quits); a host sends zero rewards and, in a single-player time attack, posts the time.
// The full result screen opens only once the game-result phase's cut-scene delay is over. After the final
// results a dedicated server waits for its players to leave, at most QuitWaitSeconds, then quits.
class InGameRaceResultSyncManager final
    : public Platform::Cloneable<InGameRaceResultSyncManager, Platform::Net::NetworkBehaviour>,
      public Platform::Net::INetworkRunnerCallbacks,
      public Platform::EventListener<InGameRaceResultSyncEvent>
{
public:
    using PlayerRef = Platform::Net::PlayerRef;
    using RpcSources = Platform::Net::RpcSources;
    using RpcTargets = Platform::Net::RpcTargets;

    static constexpr int ReportAttempts = 4;
    static constexpr float FirstRetrySeconds = 1.0f;
    static constexpr float DefaultQuitWaitSeconds = 120.0f;

    Platform::Net::Rpc<RpcSources::StateAuthority, RpcTargets::All, std::vector<GameResultResponse>, bool>
        RPC_ReceiveGameResult{this, "RPC_ReceiveGameResult",
                              &InGameRaceResultSyncManager::OnReceiveGameResult};
    Platform::Net::Rpc<RpcSources::All, RpcTargets::StateAuthority, PlayerRef> RPC_Ready{
        this, "RPC_Ready", &InGameRaceResultSyncManager::OnReady};
    Platform::Net::Rpc<RpcSources::StateAuthority, RpcTargets::All> RPC_Sync{
        this, "RPC_Sync", &InGameRaceResultSyncManager::OnSync};

    InGameRaceResultSyncManager() = default;
    InGameRaceResultSyncManager(const InGameRaceResultSyncManager& other)
        : Cloneable(other), INetworkRunnerCallbacks(), Platform::EventListener<InGameRaceResultSyncEvent>()
    {
    }

    static constexpr const char* QuitWaitOption = "-quit-wait-seconds";

    // The bound of the dedicated server's wait for its players to leave, in seconds of real time: taken
    // from the command line's QuitWaitOption when the manager spawns, else DefaultQuitWaitSeconds.
    void SetQuitWaitSeconds(float seconds) { _quitWaitSeconds = seconds; }
    // The option's value when it is a finite number of at least 0; the default otherwise (a value that is
    // no such number is logged as a warning).
    static float QuitWaitSecondsFromCommandLine();
    float QuitWaitSeconds() const { return _quitWaitSeconds; }

    const RaceResultBook& Book() const { return _book; }
    const std::set<std::int32_t>& SpawnedPlayerRefs() const { return _spawnedPlayerRefs; }
    bool IsGameResultEnd() const { return _isGameResultEnd; }
    // The result this peer last took as its own (none when it had none), and how many result calls arrived.
    const GameResultResponse& LastOwnResult() const { return _lastOwnResult; }
    int ResultsReceived() const { return _resultsReceived; }
    bool QuitWaitStarted() const { return _quitWaitStarted; }

    void Spawned() override;
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override;
    void OnPlayerLeft(Platform::Net::NetworkRunner& runner, PlayerRef player) override;
    void OnEvent(const InGameRaceResultSyncEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsLive() const;
    Platform::Task<void> ReceiveGameResultDedi(std::vector<std::string> uids, bool isRetire);
    void ReceiveGameResult(const std::vector<PlayerRef>& playerRefs, bool isRetire);
    Platform::Task<void> PostSingleModeRecord();
    Platform::Task<void> QuitWhenAllPlayersLeave();
    Platform::Task<void> Ready();
    Platform::Task<void> ShowResultUI();
    void OnReceiveGameResult(const std::vector<GameResultResponse>& results, bool isRetire);
    void OnReady(const PlayerRef& playerRef, const Platform::Net::RpcInfo& info);
    void OnSync();
    void SyncIfAllReady();

    RaceResultBook _book;
    std::set<std::int32_t> _spawnedPlayerRefs;
    bool _isGameResultEnd = false;
    bool _quitWaitStarted = false;
    float _quitWaitSeconds = DefaultQuitWaitSeconds;
    GameResultResponse _lastOwnResult;
    int _resultsReceived = 0;
};

} // namespace Vantrel::Engine
