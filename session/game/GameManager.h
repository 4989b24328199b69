#pragma once

#include "match/core/session/game/IGameManager.h"
#include "match/core/session/records/NetworkRoomInfo.h"
#include "match/core/session/records/PlayerInfoNetworkStruct.h"
#include "match/core/ui/hud/RoundTimerUIEvent.h"
#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Ref.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/NetworkDictionary.h"
#include "platform/net/Networked.h"
#include "platform/net/Rpc.h"
#include "platform/net/TickTimer.h"
#include "platform/toolkit/EventListener.h"
#include "session/game/GameShutdownReasons.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <string>

namespace Vantrel::Engine
{

// The networked match manager of one session: the room, every participant's description, the peers'
// agreement that everyone has loaded, the round timer and winner, the time-attack clock, and the end of the
// session on request. Its state authority (host, dedicated server or single-player peer) writes it.
class GameManager final : public Platform::Cloneable<GameManager, Platform::Net::NetworkBehaviour>,
                          public Platform::EventListener<UI::RoundTimerUIEvent>,
                          public IGameManager
{
public:
    using PlayerRef = Platform::Net::PlayerRef;
    using RpcSources = Platform::Net::RpcSources;
    using RpcTargets = Platform::Net::RpcTargets;
    using Clock = IGameManager::Clock;

    static constexpr Platform::Net::ShutdownReason ShutdownReason_GameAlreadyRunning =
        Engine::ShutdownReason_GameAlreadyRunning;
    static constexpr Platform::Net::ShutdownReason ShutdownReason_ReturnToLobby =
        Engine::ShutdownReason_ReturnToLobby;
    // Loaded players whose user id starts with this are bots and never counted.
    static constexpr const char* BotUidPrefix = "bot-";

    Platform::Net::Networked<NetworkRoomInfo> RoomInfo{this, "RoomInfo", &GameManager::OnRoomInfoChanged};
    // One entry per participant, players and bots, keyed by slot 0.. in registration order.
    Platform::Net::NetworkDictionary<std::int32_t, PlayerInfoNetworkStruct, 6> AllPlayerInfo{this,
                                                                                             "AllPlayerInfo"};
    Platform::Net::Networked<std::int32_t> networkedWinningPlayerIndex{this, "networkedWinningPlayerIndex"};
    Platform::Net::Networked<Platform::Net::TickTimer> _roundTimer{this, "_roundTimer"};
    Platform::Net::NetworkDictionary<PlayerRef, std::int32_t, 10> winTracker{this, "winTracker"};

    Platform::Net::Rpc<RpcSources::All, RpcTargets::StateAuthority, std::string> RPC_ReportLoaded{
        this, "RPC_ReportLoaded", &GameManager::OnReportLoaded};
    Platform::Net::Rpc<RpcSources::StateAuthority, RpcTargets::All> RPC_OnAllPlayerReady{
        this, "RPC_OnAllPlayerReady", &GameManager::OnAllPlayerReadyCall};
    Platform::Net::Rpc<RpcSources::StateAuthority, RpcTargets::All> RPC_OnMatchMaking{
        this, "RPC_OnMatchMaking", &GameManager::OnMatchMakingCall};
    Platform::Net::Rpc<RpcSources::All, RpcTargets::All> RPC_OnMatchCancel{this, "RPC_OnMatchCancel",
                                                                           &GameManager::OnMatchCancelCall};
    Platform::Net::Rpc<RpcSources::StateAuthority, RpcTargets::All, PlayerRef, std::string>
        RPC_SyncExitPlayerInLoading{this, "RPC_SyncExitPlayerInLoading",
                                    &GameManager::OnSyncExitPlayerInLoading};

    GameManager() = default;
    GameManager(const GameManager& other)
        : Cloneable(other), Platform::EventListener<UI::RoundTimerUIEvent>(), IGameManager()
    {
    }

    // The live manager, or null.
    static GameManager* Instance();
    // The player id with the most round wins (the first enumerated among equals); -1 when nobody has won.
    static std::int32_t GameWinningPlayerIndex();

    const std::map<PlayerRef, std::string>& LoadedPlayers() const override { return _loadedPlayers; }
    // State authority: a participant that counts as loaded without reporting it (a bot), or none at all.
    void SetPlayerLoaded(PlayerRef player, const std::string& uid) { _loadedPlayers[player] = uid; }
    void ClearLoadedPlayers() { _loadedPlayers.clear(); }
    // This peer has loaded the scene (after the loading barrier): reports it to the state authority.
    void OnLocalLoaded();
    void SetMap(const std::string& mapCreatorId, const std::string& mapName);
    // Ends the session: nothing when the runner is missing or already shut down.
    void Restart(Platform::Net::ShutdownReason reason);
    float GetTimeAttackScore() const override;
    void ResetStats();

    // Seconds of the running time-attack round, as the round timer last read the time-attack clock.
    float RoundElapsedTime = 0.0f;
    Clock::time_point RoundStartTime{};
    Clock::time_point MatchStartTime{};
    Clock::time_point MatchEndTime{};

    // IGameManager
    Platform::Net::NetworkBehaviour& Behaviour() override { return *this; }
    const Platform::Net::NetworkBehaviour& Behaviour() const override { return *this; }
    NetworkRoomInfo Room() const override { return RoomInfo.Get(); }
    std::size_t PlayerInfoCount() const override { return AllPlayerInfo.Count(); }
    PlayerInfoNetworkStruct PlayerInfoAt(std::size_t index) const override
    {
        return AllPlayerInfo.ValueAt(index);
    }
    Clock::time_point MatchStart() const override { return MatchStartTime; }
    Clock::time_point MatchEnd() const override { return MatchEndTime; }
    void SetMatchEnd(Clock::time_point at) override { MatchEndTime = at; }
    void SetRoundStart(Clock::time_point at) override { RoundStartTime = at; }
    void SyncLeaverInLoading(PlayerRef player, const std::string& uid) override;

    void Spawned() override;
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override;
    void FixedUpdateNetwork() override;
    void StateAuthorityChanged() override;
    void OnEvent(const UI::RoundTimerUIEvent& event) override;

protected:
    std::int32_t LiveRoundWinner() const override;
    void SetLiveRoundWinner(std::int32_t playerId) override;

private:
    bool IsLive() const;
    void OnRoomInfoChanged(const NetworkRoomInfo& previous);
    void OnAllPlayersReady();
    Platform::Task<void> AnnounceAllPlayersReady();
    Platform::Task<void> ReportLoaded();
    void OnReportLoaded(const std::string& uid, const Platform::Net::RpcInfo& info);
    void OnAllPlayerReadyCall();
    void OnMatchMakingCall(const Platform::Net::RpcInfo& info);
    void OnMatchCancelCall();
    void OnSyncExitPlayerInLoading(const PlayerRef& player, const std::string& uid);
    std::int32_t CurrentTick() const;

    std::map<PlayerRef, std::string> _loadedPlayers;
    bool _allPlayersReady = false;
    std::string _mapName;
    std::int32_t _timeAttackStartTick = 0;
};

} // namespace Vantrel::Engine
